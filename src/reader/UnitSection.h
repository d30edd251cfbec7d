#pragma once

#include <cstdint>

/// The declaration section of a unit that the main loop of its reader last entered.
enum TUnitSection : uint8_t { scNone = 0, scType = 1, scConst = 2, scVar = 3 };
