#pragma once
// Our roles and states in AT-SPI's numbers and names (at-spi2-core's AtspiRole and
// AtspiStateType, which are part of the protocol and never renumbered).

#include <array>
#include <cstdint>

#include "plat/host/Access.h"

namespace plat::host::atspi {

inline constexpr std::uint32_t kRoleApplication = 75;

std::uint32_t roleNumber(AccessRole role);
const char* roleName(AccessRole role);
// The two words of GetState: bit n of the set is AT-SPI state n.
std::array<std::uint32_t, 2> stateWords(AccessStates states);
// The detail of a StateChanged event.
const char* stateName(AccessState state);

}  // namespace plat::host::atspi
