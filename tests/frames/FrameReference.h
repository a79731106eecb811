#pragma once
// Comparing a frame with its committed reference picture in references/.

#include <string>

#include "FrameImage.h"

namespace showcase::testing {

// With SHOWCASE_UPDATE_REFERENCES set, writes the frame as the new reference instead. A
// failing comparison leaves <name>.actual.png and <name>.diff.png beside the reference.
void expectMatchesReference(const Image& actual, const std::string& name);

}  // namespace showcase::testing
