#pragma once

#include <string>

class THelpItem;

/// The topic id that jumps to Item land on, such as Constant_GEOM_MaxSize or
/// Method_GEOM_TShape_Draw; empty for an item of no documented kind.
std::string JumpId(THelpItem* Item);
