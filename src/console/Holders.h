#pragma once

// What a user of the help model needs.
#include "writer/BuildContext.h"
#include "model/HelpConst.h"
#include "model/HelpItem.h"
#include "model/HelpMethod.h"
#include "console/HelpProject.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/Options.h"
#include "writer/Templates.h"
