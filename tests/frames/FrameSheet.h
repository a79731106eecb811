#pragma once
// Parts of frames put side by side, for one reference picture of a control in many looks.

#include <vector>

#include "FrameImage.h"

namespace showcase::testing {

// The part of `image` from (left, top), `width` by `height` pixels; outside the image, black.
Image crop(const Image& image, int left, int top, int width, int height);
// Pictures of one size side by side, `perRow` to a row, into one picture to compare.
Image sheet(const std::vector<Image>& pictures, int perRow);

}  // namespace showcase::testing
