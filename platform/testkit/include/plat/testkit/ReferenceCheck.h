#pragma once
// A frame against its committed reference picture, exactly. A missing reference fails
// (it is never made up on the spot); a failing frame leaves <stem>.actual.png, and for a
// frame of the right size <stem>.diff.png (the differing pixels in red), beside it.
// With SHOWCASE_UPDATE_REFERENCES set, the frame is written as the new reference instead.

#include <string>

#include "plat/testkit/FrameImage.h"

namespace plat::testkit {

struct ReferenceCheck {
    bool ok = false;
    std::string message;  // what failed and where the pictures are; empty when it matched
};

// `stem`: the reference's path without ".png".
ReferenceCheck checkReference(const Image& actual, const std::string& stem);

}  // namespace plat::testkit
