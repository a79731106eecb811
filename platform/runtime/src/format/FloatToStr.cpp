#include "plat/runtime/FloatToStr.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plat {

namespace {

constexpr int kSignificantDigits = 15;
// Values written as 0.ddd x 10^E with E in this range print without exponent.
constexpr int kPlainMinExponent = -3;
constexpr int kPlainMaxExponent = 15;

// The value rounded to kSignificantDigits, as digits and a decimal exponent
// such that value = 0.digits x 10^exponent.
struct RoundedDecimal {
    char digits[kSignificantDigits];
    int count = 0;    // trailing zeros already dropped; at least 1
    int exponent = 0;
};

// std::to_chars rounds the exact binary value correctly and ignores the
// locale, which is the whole reason for going through it; everything else is
// plain work on its digit string "d.<14 digits>e[+-]xx". The carry of a
// round-up (9.999999999999996 -> "1.00000000000000e+01") is already done.
RoundedDecimal roundToSignificant(double magnitude)
{
    // 32 bytes hold any finite double in this form ("d." + 14 digits +
    // "e-324"), so the conversion cannot run out of room.
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, magnitude,
                                          std::chars_format::scientific,
                                          kSignificantDigits - 1).ptr;

    RoundedDecimal out;
    out.digits[0] = text[0];
    for (int i = 1; i < kSignificantDigits; ++i) out.digits[i] = text[i + 1];
    out.count = kSignificantDigits;
    while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;

    const char* p = text + kSignificantDigits + 2; // just after 'e'
    const bool negative = *p == '-';
    int power = 0;
    for (++p; p != end; ++p) power = power * 10 + (*p - '0');
    out.exponent = (negative ? -power : power) + 1;
    return out;
}

void appendPlain(std::string& out, const RoundedDecimal& d, const std::string& separator)
{
    if (d.exponent <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out.append(d.digits, static_cast<std::size_t>(d.count));
        return;
    }
    if (d.count <= d.exponent) {
        out.append(d.digits, static_cast<std::size_t>(d.count));
        out.append(static_cast<std::size_t>(d.exponent - d.count), '0');
        return;
    }
    out.append(d.digits, static_cast<std::size_t>(d.exponent));
    out += separator;
    out.append(d.digits + d.exponent, static_cast<std::size_t>(d.count - d.exponent));
}

void appendScientific(std::string& out, const RoundedDecimal& d, const std::string& separator)
{
    out += d.digits[0];
    if (d.count > 1) {
        out += separator;
        out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    out += 'E';
    const int power = d.exponent - 1;
    if (power < 0) out += '-';
    char text[8]; // |power| is at most 324
    out.append(text, std::to_chars(text, text + sizeof text, std::abs(power)).ptr);
}

} // namespace

std::string FloatToStr(double value, const TFormatSettings& settings)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0"; // also -0: a sign on zero would only confuse

    const RoundedDecimal rounded = roundToSignificant(std::fabs(value));
    std::string out;
    out.reserve(24 + settings.DecimalSeparator.size());
    if (value < 0) out += '-';
    if (rounded.exponent >= kPlainMinExponent && rounded.exponent <= kPlainMaxExponent)
        appendPlain(out, rounded, settings.DecimalSeparator);
    else
        appendScientific(out, rounded, settings.DecimalSeparator);
    return out;
}

std::string FloatToStr(double value)
{
    return FloatToStr(value, FormatSettings);
}

} // namespace plat
