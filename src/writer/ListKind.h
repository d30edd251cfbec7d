#pragma once

#include <cstdint>

/// The member lists of a type that writes its members' topics, in the order of its banner
/// and of its list topics.
enum class TListKind : uint8_t { Properties = 0, Methods = 1, Events = 2 };

inline constexpr int ListKindCount = 3;
