/*
 * Pins down which decimal symbols can serve as a number format's separator and what becomes of the
 * rest. The table tests call MakeFormatSettings directly, which returns the settings or throws
 * std::invalid_argument naming the reason. The fixture tests go through InitFormatSettings, which
 * reports a refusal by returning false and writes to the global plat::FormatSettings, so the
 * fixture puts that global back after each test.
 */
#include "plat/runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using plat::MakeFormatSettings;

TEST(MakeFormatSettings, KeepsAUsableSymbolAndFallsBackToPointWhenUnread)
{
    EXPECT_EQ(MakeFormatSettings("").DecimalSeparator, ".");
    EXPECT_EQ(MakeFormatSettings(",").DecimalSeparator, ",");
    EXPECT_EQ(MakeFormatSettings("\u066B").DecimalSeparator, "\u066B");
    // Three characters of two bytes each: the limit counts characters.
    EXPECT_EQ(MakeFormatSettings("\u00B7\u00B7\u00B7").DecimalSeparator, "\u00B7\u00B7\u00B7");
}

TEST(MakeFormatSettings, RefusesUnusableSymbolsSayingWhy)
{
    struct Bad {
        std::string_view symbol;
        const char* reason;
    };
    // The sv suffix keeps the literal's length, so "\0"sv is one NUL character; read as a plain C
    // string it would be empty, and the empty symbol is accepted.
    const Bad cases[] = {
        {"\xC3"sv, "not valid UTF-8"},             // truncated sequence
        {"\x80"sv, "not valid UTF-8"},             // stray continuation byte
        {"\xC0\xAE"sv, "not valid UTF-8"},         // overlong "."
        {"\xED\xA0\x80"sv, "not valid UTF-8"},     // surrogate
        {"\xF4\x90\x80\x80"sv, "not valid UTF-8"}, // beyond U+10FFFF
        {"5"sv, "digit"},
        {",0"sv, "digit"},
        {"\t"sv, "control character"},
        {"\0"sv, "control character"},
        {"\xC2\x85"sv, "control character"},       // NEL
        {"...."sv, "longer than three characters"},
    };
    for (const Bad& bad : cases) {
        try {
            (void)MakeFormatSettings(bad.symbol);
            ADD_FAILURE() << "accepted a symbol that should be " << bad.reason;
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("decimal symbol"), std::string::npos) << message;
            EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
        }
    }
}

class InitFormatSettings : public ::testing::Test {
protected:
    void TearDown() override { plat::FormatSettings = saved_; }

private:
    // Copied while the fixture is constructed, before the test body can change the global.
    plat::TFormatSettings saved_ = plat::FormatSettings;
};

TEST_F(InitFormatSettings, StoresAUsableSymbolGlobally)
{
    EXPECT_TRUE(plat::InitFormatSettings("\u066B"));
    EXPECT_EQ(plat::FormatSettings.DecimalSeparator, "\u066B");
}

TEST_F(InitFormatSettings, TreatsARefusedSymbolAsUnreadable)
{
    // Starts from a comma, so the point expected below must come from the refused call and cannot
    // be left over from the default.
    ASSERT_TRUE(plat::InitFormatSettings(","));
    EXPECT_FALSE(plat::InitFormatSettings("\xFF"));
    EXPECT_EQ(plat::FormatSettings.DecimalSeparator, ".");
}

} // namespace
