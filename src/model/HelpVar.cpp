/*
 * Constructs a variable from its owner alone; THelpUnit::AddVar names it afterwards.
 */
#include "model/HelpVar.h"

#include "model/HelpUnit.h"

THelpVar::THelpVar(TComponent* AOwner) : THelpItem(AOwner) {}
