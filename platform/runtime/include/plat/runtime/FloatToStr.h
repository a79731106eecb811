#pragma once

#include <string>

#include "plat/runtime/FormatSettings.h"

namespace plat {

// General format with 15 significant digits: the exact binary value rounded
// correctly to at most 15 digits, trailing zeros dropped. Plain notation while
// the value written as 0.ddd x 10^E has E from -3 to 15 ("0.0001",
// "999999999999999"), otherwise one digit before the separator and an
// exponent without sign when positive and without leading zeros ("1E20",
// "9.99999974737875E-5"). Zero of either sign gives "0"; NaN and the
// infinities give "NAN", "INF" and "-INF". No thousands separators.
//
// A 32-bit float is formatted through static_cast<double>, which keeps its
// exact value: 12.3f gives "12.3000001907349".
std::string FloatToStr(double value, const TFormatSettings& settings);

// The same with the global FormatSettings.
std::string FloatToStr(double value);

} // namespace plat
