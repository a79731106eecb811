// The range every value control holds: bounds that pull each other along, a value kept
// inside them (less the viewport, snapped to the frequency), refused bad numbers, and the
// change it reports, which decides whether a control repaints or raises its event.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plat/controls/RangeModel.h"

namespace {

using plat::RangeModel;

// NaN fails every ordered comparison, so clamping by comparison alone could let it through; the
// model has to refuse it outright.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One setter call and the Change it must report: any when something in the range moved, valueMoved
// when the value itself did, whether set directly or pulled by a bound.
struct Step {
    enum { Min, Max, Viewport, Value } what;
    float to;
    bool any, valueMoved;
};

// A fresh model gets the frequency, then the steps in order; the last four numbers are the state
// it must end in. The rows rely on the model starting at 0 to 100 with value 0.
struct Case {
    const char* name;
    float frequency;
    std::vector<Step> steps;
    float min, max, value, maxValue;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RangeModelSteps : public testing::TestWithParam<Case> {};

TEST_P(RangeModelSteps, EndsWhereTheStepsLeaveIt) {
    const Case& c = GetParam();
    RangeModel range;
    range.SetFrequency(c.frequency);
    int i = 0;
    for (const Step& s : c.steps) {
        // A failure inside the loop names its step, counted from 0, since one case may call the
        // same setter twice.
        SCOPED_TRACE(testing::Message() << "step " << i++);
        RangeModel::Change change;
        switch (s.what) {
            case Step::Min: change = range.SetMin(s.to); break;
            case Step::Max: change = range.SetMax(s.to); break;
            case Step::Viewport: change = range.SetViewportSize(s.to); break;
            case Step::Value: change = range.SetValue(s.to); break;
        }
        EXPECT_EQ(change.any, s.any);
        EXPECT_EQ(change.value, s.valueMoved);
    }
    EXPECT_EQ(range.Min(), c.min);
    EXPECT_EQ(range.Max(), c.max);
    EXPECT_EQ(range.Value(), c.value);
    EXPECT_EQ(range.MaxValue(), c.maxValue);
}

// Viewport 20 leaves 100 - 20 = 80 as the highest value, so 95 drops to 80. Viewport 500 would put
// that limit below Min, so it stops at 0 and setting 50 changes nothing. With frequency 25, 37
// snaps to 25, and 30 snaps there again, so no change is reported. From Min 10 the steps are 10,
// 35, 60, so 60 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeModelSteps,
    testing::Values(
        Case{"a value inside is taken", 0, {{Step::Value, 40, true, true}}, 0, 100, 40, 100},
        Case{"the same value again changes nothing", 0, {{Step::Value, 40, true, true}, {Step::Value, 40, false, false}}, 0, 100, 40, 100},
        Case{"a value outside is clamped", 0, {{Step::Value, 140, true, true}, {Step::Value, -5, true, true}}, 0, 100, 0, 100},
        Case{"non-finite numbers are refused",
             0,
             {{Step::Value, 30, true, true},
              {Step::Value, kNaN, false, false},
              {Step::Value, kInf, false, false},
              {Step::Min, -kInf, false, false},
              {Step::Max, kNaN, false, false},
              {Step::Viewport, kInf, false, false}},
             0, 100, 30, 100},
        Case{"a bound that leaves the value inside moves only the bound", 0, {{Step::Value, 30, true, true}, {Step::Max, 50, true, false}}, 0, 50, 30, 50},
        Case{"a bound past the value pulls it along", 0, {{Step::Value, 80, true, true}, {Step::Max, 50, true, true}}, 0, 50, 50, 50},
        Case{"Min above Max pulls Max along", 0, {{Step::Min, 150, true, true}}, 150, 150, 150, 150},
        Case{"Max below Min pulls Min along", 0, {{Step::Min, 10, true, true}, {Step::Max, 5, true, true}}, 5, 5, 5, 5},
        Case{"the viewport takes its share off the top", 0, {{Step::Value, 95, true, true}, {Step::Viewport, 20, true, true}}, 0, 100, 80, 80},
        Case{"a negative viewport counts as none", 0, {{Step::Viewport, -20, true, false}, {Step::Value, 100, true, true}}, 0, 100, 100, 100},
        Case{"a viewport larger than the range leaves Min alone", 0, {{Step::Viewport, 500, true, false}, {Step::Value, 50, false, false}}, 0, 100, 0, 0},
        Case{"values snap to the frequency", 25, {{Step::Value, 37, true, true}, {Step::Value, 30, false, false}}, 0, 100, 25, 100},
        Case{"snapping counts from Min", 25, {{Step::Min, 10, true, true}, {Step::Value, 60, true, true}}, 10, 100, 60, 100}));

TEST(RangeModel, FractionAndValueAtMapTheRangeBothWays) {
    RangeModel range;
    range.SetMin(-50);
    range.SetMax(150);
    // The value can travel 150 - (-50) - 100 = 100 units, from -50 to 50, so 0 lies halfway.
    range.SetViewportSize(100);
    range.SetValue(0);
    EXPECT_EQ(range.Fraction(), 0.5f);
    EXPECT_EQ(range.ValueAt(0.5f), 0.0f);
    EXPECT_EQ(range.ValueAt(-1), -50.0f) << "fractions are clamped";
    EXPECT_EQ(range.ValueAt(2), 50.0f);
    // An empty range stands at its start.
    range.SetViewportSize(200);
    // The viewport now equals the whole range of 200, leaving no travel to divide by; the fraction
    // is 0 and each fraction maps to Min.
    EXPECT_EQ(range.Fraction(), 0.0f);
    EXPECT_EQ(range.ValueAt(0.7f), -50.0f);
}

}  // namespace
