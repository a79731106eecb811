/*
 * Cuts rectangles out of frames and tiles them into one picture; crop pads with opaque black
 * instead of shrinking, so its pieces keep the uniform size that sheet takes from the first.
 */
#include "FrameSheet.h"

namespace showcase::testing {

Image crop(const Image& image, int left, int top, int width, int height) {
    Image part{width, height, {}};
    part.argb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            part.argb.push_back(x >= 0 && y >= 0 && x < image.width && y < image.height ? image.at(x, y) : 0xFF000000u);
    return part;
}

Image sheet(const std::vector<Image>& pictures, int perRow) {
    if (pictures.empty() || perRow < 1) return {};
    const int w = pictures.front().width, h = pictures.front().height;
    // Rounded up so a part-filled last row gets its space: 8 pictures at 7 per row make 14 / 7 = 2
    // rows.
    const int rows = (static_cast<int>(pictures.size()) + perRow - 1) / perRow;
    Image out{w * perRow, h * rows, {}};
    out.argb.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0xFF000000u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int ox = static_cast<int>(i) % perRow * w, oy = static_cast<int>(i) / perRow * h;
        // A larger picture is clipped to its cell, and a smaller one leaves the rest black.
        for (int y = 0; y < h && y < pictures[i].height; ++y)
            for (int x = 0; x < w && x < pictures[i].width; ++x)
                out.argb[static_cast<std::size_t>((oy + y) * out.width + ox + x)] = pictures[i].at(x, y);
    }
    return out;
}

}  // namespace showcase::testing
