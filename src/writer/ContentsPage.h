#pragma once

#include "platform/LineList.h"

class TBuildContext;

/// The contents topic as both formats write it: "Contents" with its "##UnitList##" made of
/// one filled "UnitJump" per registered unit, in registry order.
TLineList ContentsPage(TBuildContext& Build);
