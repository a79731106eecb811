#include "plat/runtime/FloatToStr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using plat::FloatToStr;
using plat::TFormatSettings;

struct Case {
    double value;
    const char* text;
};

void expectAll(std::initializer_list<Case> cases, const TFormatSettings& settings = {})
{
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value, settings), c.text) << "value " << c.value;
}

// Track bar positions arrive as 32-bit floats; their exact binary value is
// what shows, which is why 12.3 prints with its representation error.
TEST(FloatToStr, TrackBarFloatsPrintTheirExactValue)
{
    const float third = 100.0f / 3.0f;
    const float rightKeyStep = 45.67f + 1.0f;
    expectAll({
        {0.0f, "0"},
        {1.0f, "1"},
        {12.5f, "12.5"},
        {50.0f, "50"},
        {100.0f, "100"},
        {12.3f, "12.3000001907349"},
        {third, "33.3333320617676"},
        {45.67f, "45.6699981689453"},
        {rightKeyStep, "46.6699981689453"},
        {99.9f, "99.9000015258789"},
        {0.0002f, "0.000199999994947575"},
        {0.0001f, "9.99999974737875E-5"},
    });
}

TEST(FloatToStr, UsesTheGivenDecimalSeparatorEverywhereAndOnlyThere)
{
    expectAll({
        {45.67f, "45,6699981689453"},
        {0.0001f, "9,99999974737875E-5"},
        {0.0002, "0,0002"},
        {100.0f, "100"},
        {1e20, "1E20"},
    }, TFormatSettings{","});

    // A separator of several bytes goes in whole.
    expectAll({
        {12.5, "12\u066B5"},
        {1.5e-7, "1\u066B5E-7"},
    }, TFormatSettings{"\u066B"});
}

TEST(FloatToStr, SwitchesNotationExactlyAtTheExponentLimits)
{
    expectAll({
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {0.000012345, "1.2345E-5"},
        {100000000000000.0, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {123456789012345.6, "123456789012346"},
        {1e15, "1E15"},
        {1234567890123456.0, "1.23456789012346E15"},
    });
}

// The rounding works on the exact binary value; when it carries into a new
// leading digit, the notation follows the rounded value, not the original.
TEST(FloatToStr, RoundsTheExactValueToFifteenDigits)
{
    expectAll({
        {9.999999999999996, "10"},          // exactly 9.99999999999999644...
        {9.999999999999995, "9.99999999999999"}, // exactly 9.99999999999999467...
        {99999.99999999999, "100000"},
        {0.00009999999999999999, "0.0001"}, // lifted back into plain notation
        {999999999999999.9, "1E15"},        // pushed out of plain notation
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
    });
}

TEST(FloatToStr, ExtremeMagnitudesUseExponentWithoutPaddingOrPlusSign)
{
    expectAll({
        {1e20, "1E20"},
        {1.5e300, "1.5E300"},
        {1e-100, "1E-100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<float>::max(), "3.40282346638529E38"},
        {std::numeric_limits<float>::denorm_min(), "1.40129846432482E-45"},
    });
}

TEST(FloatToStr, NegativeValuesGetALeadingMinusButZeroNever)
{
    expectAll({
        {-0.0, "0"},
        {-12.5, "-12.5"},
        {-0.0001, "-0.0001"},
        {-1e-5, "-1E-5"},
        {-1e20, "-1E20"},
        {-9.999999999999996, "-10"},
    });
}

TEST(FloatToStr, NonFiniteValuesGetFixedWords)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FloatToStr(nan, {}), "NAN");
    EXPECT_EQ(FloatToStr(-nan, {}), "NAN");
    EXPECT_EQ(FloatToStr(inf, {}), "INF");
    EXPECT_EQ(FloatToStr(-inf, {}), "-INF");
}

// The one-argument form reads the global settings at each call, so a
// separator set at start-up reaches every later conversion.
class GlobalFormatSettings : public ::testing::Test {
protected:
    void TearDown() override { plat::FormatSettings = saved_; }

private:
    TFormatSettings saved_ = plat::FormatSettings;
};

TEST_F(GlobalFormatSettings, OneArgumentFormFollowsTheGlobalSeparator)
{
    ASSERT_TRUE(plat::InitFormatSettings(","));
    EXPECT_EQ(FloatToStr(45.67f), "45,6699981689453");

    ASSERT_TRUE(plat::InitFormatSettings(""));
    EXPECT_EQ(FloatToStr(45.67f), "45.6699981689453");
}

} // namespace
