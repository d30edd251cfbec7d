#pragma once

#include "platform/TextStore.h"

class THelpItem;

/// The description of an item of any kind (its FDescription), empty for a kind that has
/// none.
TTextRef DescriptionOf(THelpItem& Item);
