// Numbers at the edges of the 32-bit float range in a style text: those that round to a
// float are taken, those beyond it are unfit values, skipped with their line.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "StyleTexts.h"
#include "plat/styles/TRectangle.h"

namespace {

using namespace plat;

TEST(ValueLimits, NumbersBeyondTheFloatRangeAreUnfitAndThoseWithinRoundToAFloat) {
    struct Case {
        const char* text;
        bool taken;
        float width;  // when taken
    };
    const Case cases[] = {
        {"1e39", false, 0},
        {"-1e39", false, 0},
        {"3.40282357e38", false, 0},  // past the point where rounding goes to infinity
        {"3.4028235e38", true, FLT_MAX},
        {"-3.4e38", true, -3.4e38f},
        {"1e-50", true, 0.0f},  // too small for a float: zero
        {"2.5", true, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto book = styletest::bookFrom(styletest::styleText(std::string("  object TRectangle\n    StyleName = 'r'\n") +
                                                             "    Height = 7\n    Width = " + c.text + "\n  end\n"));
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        const auto* r = dynamic_cast<const TRectangle*>(book->FindStyle("r"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Height(), 7.0f) << "the rest of the object is read";
        if (c.taken) {
            EXPECT_TRUE(book->Skipped().empty());
            EXPECT_EQ(r->Width(), c.width);
        } else {
            ASSERT_EQ(book->Skipped().size(), 1u);
            EXPECT_EQ(book->Skipped()[0].line, 8);
            EXPECT_NE(book->Skipped()[0].message.find("Width"), std::string::npos);
            EXPECT_TRUE(std::isfinite(r->Width()));
            EXPECT_EQ(r->Width(), TRectangle(nullptr).Width()) << "the width stays as it was";
        }
    }
}

}  // namespace
