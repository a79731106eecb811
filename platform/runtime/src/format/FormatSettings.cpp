#include "plat/runtime/FormatSettings.h"

#include <cstddef>
#include <stdexcept>

namespace plat {

TFormatSettings FormatSettings;

namespace {

constexpr std::size_t kMaxSeparatorChars = 3;

[[noreturn]] void refuse(std::string_view symbol, const char* reason)
{
    // The symbol may be broken UTF-8, so it is quoted byte by byte in hex
    // rather than pasted into the message.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string bytes;
    for (const char c : symbol) {
        const auto byte = static_cast<unsigned char>(c);
        if (!bytes.empty()) bytes += ' ';
        bytes += hex[byte >> 4];
        bytes += hex[byte & 0x0F];
    }
    throw std::invalid_argument("decimal symbol [" + bytes + "] refused: " + reason);
}

// Decodes one UTF-8 sequence starting at symbol[at], advancing at past it.
// Returns false for anything a strict decoder must refuse: stray
// continuation bytes, truncated sequences, overlong forms, surrogates and
// values beyond U+10FFFF.
bool decodeUtf8(std::string_view symbol, std::size_t& at, char32_t& out)
{
    const auto lead = static_cast<unsigned char>(symbol[at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        ++at;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) { length = 2; minimum = 0x80; out = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; minimum = 0x800; out = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; minimum = 0x10000; out = lead & 0x07; }
    else return false;

    if (symbol.size() - at < length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(symbol[at + i]);
        if ((next & 0xC0) != 0x80) return false;
        out = (out << 6) | (next & 0x3F);
    }
    if (out < minimum || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return false;
    at += length;
    return true;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace

TFormatSettings MakeFormatSettings(std::string_view decimalSymbol)
{
    TFormatSettings settings;
    if (decimalSymbol.empty()) return settings;

    std::size_t chars = 0;
    for (std::size_t at = 0; at < decimalSymbol.size(); ++chars) {
        char32_t c = 0;
        if (!decodeUtf8(decimalSymbol, at, c)) refuse(decimalSymbol, "not valid UTF-8");
        if (c >= U'0' && c <= U'9') refuse(decimalSymbol, "contains a digit");
        if (isControl(c)) refuse(decimalSymbol, "contains a control character");
    }
    if (chars > kMaxSeparatorChars) refuse(decimalSymbol, "longer than three characters");

    settings.DecimalSeparator.assign(decimalSymbol);
    return settings;
}

bool InitFormatSettings(std::string_view decimalSymbol)
{
    try {
        FormatSettings = MakeFormatSettings(decimalSymbol);
        return true;
    } catch (const std::invalid_argument&) {
        FormatSettings = TFormatSettings{};
        return false;
    }
}

} // namespace plat
