#pragma once

// The product's own texts, kept in one place.
namespace ProductInfo {
inline constexpr const char* MakerNotice = "(c) 2026 The TOLMAR Project";
inline constexpr const char* Version = "v1.00";
/// Closes every topic's credit paragraph.
inline constexpr const char* CreditText = "Built using TOLMAR from The TOLMAR Project, tolmar.example.org";
} // namespace ProductInfo
