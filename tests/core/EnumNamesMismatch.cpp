// Must not build: a name table with a name too few (or, with NAMES_TOO_MANY, one too many)
// for its enumeration. The test passes when the compiler says why.

#include "plat/core/EnumInfo.h"

namespace plat {
enum class TThreeWays : unsigned char { twOne, twTwo, twThree };
#ifdef NAMES_TOO_MANY
PLAT_ENUM_NAMES(TThreeWays, "twOne", "twTwo", "twThree", "twFour");
#else
PLAT_ENUM_NAMES(TThreeWays, "twOne", "twTwo");
#endif
}  // namespace plat

int main() { return static_cast<int>(plat::EnumTraits<plat::TThreeWays>::info().names.size()); }
