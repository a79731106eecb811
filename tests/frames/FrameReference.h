#pragma once
// Comparing a frame with its committed reference picture in references/.

#include <string>

#include "FrameImage.h"

namespace showcase::testing {

// Exactly, through the test kit: with SHOWCASE_UPDATE_REFERENCES set, writes the frame as
// the new reference instead; a failing comparison leaves <name>.actual.png and
// <name>.diff.png beside the reference.
void expectMatchesReference(const Image& actual, const std::string& name);

}  // namespace showcase::testing
