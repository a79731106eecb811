#pragma once
// What the probe program shows, so the tests that look at its windows know what to expect.
#include <cstdint>

namespace probe {

inline constexpr const char* kMainTitle = "xkit probe";
inline constexpr const char* kDialogTitle = "xkit probe dialog";
inline constexpr int kMainWidth = 320, kMainHeight = 240;
inline constexpr int kDialogWidth = 160, kDialogHeight = 90;
inline constexpr int kIconSmall = 16, kIconLarge = 48;
inline constexpr std::uint32_t kMainColour = 0xFF3366CC;
inline constexpr std::uint32_t kResizedColour = 0xFFCC6633;
inline constexpr std::uint32_t kDialogColour = 0xFF22AA44;

}  // namespace probe
