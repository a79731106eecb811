/*
 * Judges a frame by its reference PNG and words the outcome for the test. A missing reference, a
 * different size and differing pixels are checked in that order, and the first that applies
 * decides the message.
 */
#include "plat/testkit/ReferenceCheck.h"

#include <cstdlib>

namespace plat::testkit {

ReferenceCheck checkReference(const Image& actual, const std::string& stem) {
    const std::string path = stem + ".png";
    // Only the variable's presence counts: set to 0, it still overwrites the reference.
    if (std::getenv("SHOWCASE_UPDATE_REFERENCES")) {
        if (writePng(actual, path)) return {true, {}};
        return {false, "cannot write " + path};
    }
    const std::optional<Image> expected = readPng(path);
    if (!expected) {
        writePng(actual, stem + ".actual.png");
        return {false, "no reference " + path + " (the frame is at " + stem +
                           ".actual.png; set SHOWCASE_UPDATE_REFERENCES=1 to accept it)"};
    }
    const Comparison c = compare(actual, *expected);
    // Must come before the pixel count, which is 0 for pictures of different sizes and would pass
    // as a match.
    if (!c.sameSize) {
        writePng(actual, stem + ".actual.png");
        return {false, "frame " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", reference " +
                           std::to_string(expected->width) + "x" + std::to_string(expected->height)};
    }
    if (c.differing == 0) return {true, {}};
    writePng(actual, stem + ".actual.png");
    writePng(c.difference, stem + ".diff.png");
    return {false, std::to_string(c.differing) + " pixels differ (worst channel by " + std::to_string(c.worstChannel) +
                       "); see " + stem + ".diff.png"};
}

}  // namespace plat::testkit
