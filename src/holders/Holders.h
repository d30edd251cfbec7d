#pragma once

// What a user of the help model needs.
#include "holders/BuildContext.h"
#include "holders/HelpConst.h"
#include "holders/HelpItem.h"
#include "holders/HelpMethod.h"
#include "holders/HelpProject.h"
#include "holders/HelpProperty.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/HelpVar.h"
#include "holders/Options.h"
#include "holders/Templates.h"
