// The recogniser against strokes as hands draw them: straight and slanted, fast with a few
// samples and slow with hundreds, shaky, and the shapes that must never count as a left stroke.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "plat/controls/StrokeRecogniser.h"

namespace {

using plat::StrokeSample;
using plat::TGestureID;

// `samples` points of the curve f(u), u from 0 to 1, spread evenly over `seconds`.
std::vector<StrokeSample> drawn(int samples, double seconds, const std::function<plat::gfx::PointF(float)>& f) {
    std::vector<StrokeSample> out;
    for (int i = 0; i < samples; ++i) {
        // A single sample sits at u = 0, because the division would be 0 / 0.
        const float u = samples == 1 ? 0 : static_cast<float>(i) / static_cast<float>(samples - 1);
        out.push_back({f(u), seconds * u});
    }
    return out;
}

// A straight stroke from (x, y), `length` long, heading `degrees` from the leftward direction
// (positive: towards the bottom), with a shake of `shake` pixels across it.
std::vector<StrokeSample> line(float x, float y, float length, float degrees, int samples, double seconds,
                               float shake = 0) {
    // Since y grows downwards, 90 degrees gives a line straight down and -90 one straight up. A
    // negative length at 0 degrees runs left to right.
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return drawn(samples, seconds, [=](float u) {
        const float wobble = shake * std::sin(u * 97.0f);  // high-frequency, not a curve
        // The stroke heads along (-cos a, sin a) and the shake is added along (sin a, cos a),
        // which is at right angles to it. The shake therefore bends the line sideways without
        // changing how far along it a sample lies.
        return plat::gfx::PointF{x - length * u * std::cos(a) + wobble * std::sin(a),
                                 y + length * u * std::sin(a) + wobble * std::cos(a)};
    });
}

struct Case {
    std::string name;
    std::vector<StrokeSample> stroke;
    bool isLeft;
};

// Built anew on each call. The strokes differ from the plain left line in one respect at a time,
// such as speed, slant, length or shape, so a failing name points to the limit that moved.
std::vector<Case> cases() {
    using P = plat::gfx::PointF;
    const float pi = std::numbers::pi_v<float>;
    return {
        // Right to left, as users draw it.
        {"Across two buttons, a third of a second, a dozen samples", line(400, 200, 110, 0, 12, 0.33), true},
        {"Half the window, quickly", line(600, 100, 320, 0, 8, 0.15), true},
        {"Slowly, with hundreds of samples", line(500, 300, 150, 0, 400, 4.0), true},
        {"Slanting down a little", line(500, 300, 200, 10, 20, 0.4), true},
        {"Slanting up a little", line(500, 300, 200, -12, 20, 0.4), true},
        {"Shaky hand", line(450, 250, 180, 3, 120, 1.0, 3), true},
        {"Only two samples", line(300, 50, 150, 0, 2, 0.05), true},
        {"Starting at the window's corner", line(639, 0, 300, 4, 30, 0.5), true},
        // Anything else.
        {"Left to right", line(100, 200, -200, 0, 20, 0.4), false},
        {"Straight down", line(200, 100, 200, 90, 20, 0.4), false},
        {"Straight up", line(200, 300, 200, -90, 20, 0.4), false},
        {"Steep diagonal", line(400, 100, 200, 45, 20, 0.4), false},
        {"Short flick", line(300, 200, 20, 0, 5, 0.05), false},
        {"Tap", drawn(3, 0.08, [](float u) { return P{300 + u, 200}; }), false},
        {"A single point", drawn(1, 0, [](float) { return P{300, 200}; }), false},
        {"Zigzag (a scratch-out)", drawn(40, 0.8, [](float u) {
             // The height swings between 200 and 280 three times. Both ends lie at y 280 and 200
             // px apart, exactly like a good left stroke, so only the samples in between can rule
             // it out.
             return P{400 - 200 * u, 200 + 80 * std::fabs(std::fmod(u * 6, 2.0f) - 1)};
         }), false},
        {"Circle", drawn(60, 1.0, [pi](float u) {
             // The last sample falls back on the first, so there is no overall direction to go by.
             return P{300 + 80 * std::cos(2 * pi * u), 200 + 80 * std::sin(2 * pi * u)};
         }), false},
        {"There and back", drawn(40, 0.8, [](float u) { return P{400 - 200 * (1 - std::fabs(2 * u - 1)), 200}; }),
         false},
        {"Hook at the end", drawn(40, 0.8, [](float u) {
             // Runs 120 px left to x 280 and then 80 px down. Most of the samples fit a left
             // stroke, and the tail has to spoil it.
             return u < 0.6f ? P{400 - 200 * u, 200} : P{280, 200 + 200 * (u - 0.6f)};
         }), false},
    };
}

TEST(StrokeRecogniser, TellsTheLeftStrokeFromEverythingElse) {
    const TGestureID registered[] = {plat::sgiLeft};
    for (const Case& c : cases()) {
        const TGestureID got = plat::RecogniseStroke(c.stroke, registered);
        EXPECT_EQ(got, c.isLeft ? plat::sgiLeft : plat::sgiNoGesture) << c.name;
    }
}

TEST(StrokeRecogniser, OnlyRegisteredGesturesAreRecognised) {
    const auto stroke = line(400, 200, 200, 0, 20, 0.4);
    // The stroke is a clean left one throughout this test, so the list of registered gestures
    // alone decides the result.
    EXPECT_EQ(plat::RecogniseStroke(stroke, {}), plat::sgiNoGesture);
    const TGestureID right[] = {static_cast<TGestureID>(2)};  // sgiRight
    EXPECT_EQ(plat::RecogniseStroke(stroke, right), plat::sgiNoGesture);
    // The match is second in the list, so a first entry that fails must not end the search.
    const TGestureID both[] = {static_cast<TGestureID>(2), plat::sgiLeft};
    EXPECT_EQ(plat::RecogniseStroke(stroke, both), plat::sgiLeft);
    // An identifier without a row in the table never matches.
    const TGestureID unknown[] = {static_cast<TGestureID>(999), plat::sgiNoGesture};
    EXPECT_EQ(plat::RecogniseStroke(stroke, unknown), plat::sgiNoGesture);
}

TEST(StrokeRecogniser, TheLeftRowIsTheStandardOne) {
    // The row runs from x 200 to x 0, which is right to left, and one way means that the reverse
    // line does not count. A change to these numbers shifts what the window accepts as a left
    // stroke.
    const plat::GestureTemplate* left = plat::FindStandardGesture(plat::sgiLeft);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->points.size(), 2u);
    EXPECT_EQ(left->points[0], (plat::gfx::PointF{200, 0}));
    EXPECT_EQ(left->points[1], (plat::gfx::PointF{0, 0}));
    EXPECT_EQ(left->direction, plat::TemplateDirection::OneWay);
    EXPECT_EQ(left->deviation, 30);
    EXPECT_EQ(left->errorMargin, 20);
    EXPECT_EQ(plat::FindStandardGesture(plat::sgiNoGesture), nullptr);
}

// Each row's own shape, drawn at another size and place, is that gesture and no other.
TEST(StrokeRecogniser, EveryRowOfTheTableIsItsOwnGesture) {
    const auto rows = plat::StandardGestureTemplates();
    ASSERT_FALSE(rows.empty());
    for (const plat::GestureTemplate& row : rows) {
        std::vector<StrokeSample> stroke;
        for (std::size_t i = 0; i + 1 < row.points.size(); ++i) {
            const plat::gfx::PointF a = row.points[i], b = row.points[i + 1];
            // Ten samples a segment, starting at its first corner and stopping short of the next,
            // so that a corner shared by two segments is not entered twice. The very last corner
            // is added after the loops.
            for (int k = 0; k < 10; ++k) {
                const float u = static_cast<float>(k) / 10;
                // Scaled by 0.7 and moved by (100, 50), so a template x of 200 is drawn at 240. A
                // recogniser that compared raw positions would fail here.
                stroke.push_back({{100 + 0.7f * (a.x + (b.x - a.x) * u), 50 + 0.7f * (a.y + (b.y - a.y) * u)},
                                  0.02 * static_cast<double>(stroke.size())});
            }
        }
        // The fixed time of 1.0 comes after the other samples as long as a row has at most five
        // segments, whose 50 samples end at 0.98.
        stroke.push_back({{100 + 0.7f * row.points.back().x, 50 + 0.7f * row.points.back().y}, 1.0});
        // Rows are told apart by address, so the check would still hold if two rows carried the
        // same id. A new row that is too close to an existing one fails here, under both ids.
        for (const plat::GestureTemplate& other : rows)
            EXPECT_EQ(plat::StrokeMatches(stroke, other), &other == &row) << row.id << " drawn, " << other.id << " asked";
    }
}

TEST(StrokeRecogniser, ANewRowIsAGesture) {
    // A row drawn either way round: the same line backwards matches it too.
    const plat::GestureTemplate either{42, {{0, 0}, {0, 200}}, plat::TemplateDirection::BothWays, 30, 20};
    EXPECT_TRUE(plat::StrokeMatches(line(200, 100, 200, 90, 20, 0.4), either));
    EXPECT_TRUE(plat::StrokeMatches(line(200, 300, 200, -90, 20, 0.4), either));
    EXPECT_FALSE(plat::StrokeMatches(line(400, 200, 200, 0, 20, 0.4), either));
}

TEST(StrokeRecogniser, BrokenSamplesAreNoGesture) {
    auto stroke = line(400, 200, 200, 0, 20, 0.4);
    // One bad coordinate among 20 good samples. Comparisons with NaN are false, so a limit written
    // as "too far off" would let it through unless such values are refused outright.
    stroke[7].point.y = std::nanf("");
    const TGestureID registered[] = {plat::sgiLeft};
    EXPECT_EQ(plat::RecogniseStroke(stroke, registered), plat::sgiNoGesture);
    // Replaces the NaN in the same sample, so infinity is tested alone.
    stroke[7].point.y = std::numeric_limits<float>::infinity();
    EXPECT_EQ(plat::RecogniseStroke(stroke, registered), plat::sgiNoGesture);
}

}  // namespace
