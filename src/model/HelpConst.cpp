/*
 * Passes the owner to THelpItem, which takes the constant's links from it.
 */
#include "model/HelpConst.h"

#include "model/HelpUnit.h"

THelpConst::THelpConst(TComponent* AOwner) : THelpItem(AOwner) {}
