/*
 * Checks a frame against the PNG stored under its name in REFERENCE_DIR, or overwrites that PNG
 * when the environment asks for it. Small drawing differences are absorbed by two limits, one per
 * channel and one on the number of pixels. Pictures for inspection are written before the
 * assertions, because a fatal one returns at once.
 */
#include "FrameReference.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace showcase::testing {

namespace {

constexpr int kChannelTolerance = 8;
constexpr long kPixelsAllowedToDiffer = 40;

std::string referencePath(const std::string& name) { return std::string(REFERENCE_DIR) + "/" + name + ".png"; }

}  // namespace

void expectMatchesReference(const Image& actual, const std::string& name) {
    const std::string path = referencePath(name);
    // Only the variable's presence counts, so even a value of 0 rewrites the references.
    if (std::getenv("SHOWCASE_UPDATE_REFERENCES")) {
        ASSERT_TRUE(writePng(actual, path)) << "cannot write " << path;
        return;
    }
    const std::optional<Image> expected = readPng(path);
    const std::string stem = std::string(REFERENCE_DIR) + "/" + name;
    if (!expected) {
        writePng(actual, stem + ".actual.png");
        FAIL() << "no reference " << path << " (the frame is at " << stem
               << ".actual.png; set SHOWCASE_UPDATE_REFERENCES=1 to accept it)";
    }
    const Comparison c = compare(actual, *expected, kChannelTolerance);
    if (!c.sameSize || c.differing > kPixelsAllowedToDiffer) {
        writePng(actual, stem + ".actual.png");
        if (c.sameSize) writePng(c.difference, stem + ".diff.png");
    }
    // Must come before the pixel count, which is 0 for frames of different size and would pass.
    ASSERT_TRUE(c.sameSize) << "frame " << actual.width << "x" << actual.height << ", reference " << expected->width
                            << "x" << expected->height;
    EXPECT_LE(c.differing, kPixelsAllowedToDiffer) << c.differing << " pixels differ (worst channel by "
                                                   << c.worstChannel << "); see " << stem << ".diff.png";
}

}  // namespace showcase::testing
