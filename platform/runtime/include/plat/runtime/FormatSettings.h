#pragma once

#include <string>
#include <string_view>

namespace plat {

// How numbers are turned into text for the user. Read once at start-up from
// the user's regional settings; the conversions only ever read it.
struct TFormatSettings {
    // UTF-8, one to three characters (the most a regional setting may hold);
    // never empty and never a digit, so a printed number stays readable.
    std::string DecimalSeparator = ".";
};

// The settings every conversion without explicit settings uses.
extern TFormatSettings FormatSettings;

// Builds settings from a decimal symbol as the host read it. An empty symbol
// means "could not be read" and gives ".". Throws std::invalid_argument,
// saying what is wrong, for a symbol that is not valid UTF-8, holds a digit or
// a control character, or is longer than three characters.
TFormatSettings MakeFormatSettings(std::string_view decimalSymbol);

// Fills the global FormatSettings at start-up. A symbol MakeFormatSettings
// refuses is treated like one that could not be read: the separator becomes
// "." and the result is false, so the caller can report it. Never throws.
bool InitFormatSettings(std::string_view decimalSymbol);

} // namespace plat
