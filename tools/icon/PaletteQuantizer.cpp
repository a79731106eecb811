/*
 * Turns an RGBA picture into palette indices in two passes over its pixels. The first counts the
 * distinct colours of the kept pixels and settles on at most 255 of them, through a median cut
 * only when there are more; the second gives each kept pixel the nearest chosen entry. Both passes
 * must apply the same alpha limit: a pixel that reaches the nearest-colour search has then been
 * counted, so at least one palette entry has been chosen.
 */
#include "PaletteQuantizer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace iconmaker {

namespace {

constexpr int kFreeEntries = 255;  // entry 0 stays black for transparent pixels
// Alpha 128 is kept, 127 becomes transparent.
constexpr std::uint8_t kOpaqueFrom = 128;

struct ColourCount {
    Rgb colour;
    std::size_t count;
};

std::uint8_t channel(const Rgb& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

struct ColourBox {
    std::vector<ColourCount> colours;

    // Returns the channel with the largest spread and passes the spread itself out through range.
    // The start value of -1 lets even a spread of 0 be recorded, and the strict comparison gives
    // ties to red, then green.
    int widestAxis(int* range) const {
        int best = 0;
        *range = -1;
        for (int axis = 0; axis < 3; ++axis) {
            int lo = 255, hi = 0;
            for (const auto& c : colours) {
                lo = std::min<int>(lo, channel(c.colour, axis));
                hi = std::max<int>(hi, channel(c.colour, axis));
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = axis;
            }
        }
        return best;
    }

    // Average weighted by pixel count; adding half the total rounds to nearest. Red 10 on three
    // pixels and 21 on one gives (51 + 2) / 4 = 13. An empty box would divide by zero, so
    // medianCut keeps both halves of a split filled.
    Rgb mean() const {
        std::size_t total = 0, r = 0, g = 0, b = 0;
        for (const auto& c : colours) {
            total += c.count;
            r += c.colour.r * c.count;
            g += c.colour.g * c.count;
            b += c.colour.b * c.count;
        }
        return {static_cast<std::uint8_t>((r + total / 2) / total), static_cast<std::uint8_t>((g + total / 2) / total),
                static_cast<std::uint8_t>((b + total / 2) / total)};
    }
};

// Packs each kept colour into a 0xRRGGBB key, so pixels that differ only in alpha count as one
// colour. The map's sorted keys make the result independent of pixel order.
std::vector<ColourCount> histogram(const RgbaImage& image) {
    std::map<std::uint32_t, std::size_t> counts;
    for (const Rgba& p : image.pixels)
        if (p.a >= kOpaqueFrom) ++counts[(std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b];
    std::vector<ColourCount> out;
    out.reserve(counts.size());
    for (const auto& [key, n] : counts)
        out.push_back({{static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                        static_cast<std::uint8_t>(key)},
                       n});
    return out;
}

std::vector<Rgb> medianCut(std::vector<ColourCount> colours) {
    std::vector<ColourBox> boxes{{std::move(colours)}};
    while (static_cast<int>(boxes.size()) < kFreeEntries) {
        // Split the box whose colours spread furthest; a box of one colour cannot split.
        int bestBox = -1, bestRange = 0, bestAxis = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            // Colours in a box are distinct, so two or more of them have a range of at least 1 and
            // beat the starting bestRange of 0.
            if (boxes[i].colours.size() < 2) continue;
            int range = 0;
            const int axis = boxes[i].widestAxis(&range);
            if (range > bestRange) {
                bestRange = range;
                bestBox = i;
                bestAxis = axis;
            }
        }
        if (bestBox < 0) break;

        auto& cs = boxes[bestBox].colours;
        std::sort(cs.begin(), cs.end(), [&](const ColourCount& a, const ColourCount& b) {
            return channel(a.colour, bestAxis) < channel(b.colour, bestAxis);
        });
        std::size_t total = 0;
        for (const auto& c : cs) total += c.count;
        // Weighted median, but never an empty half.
        std::size_t seen = 0, cut = 1;
        // Stopping one short of the end leaves the upper half a colour. Counts 5, 1, 1 cut after
        // the first (10 >= 7); counts 1, 1, 5 run to the end and cut after the second.
        for (std::size_t i = 0; i + 1 < cs.size(); ++i) {
            seen += cs[i].count;
            cut = i + 1;
            if (seen * 2 >= total) break;
        }
        // cs refers into boxes, so the split has to be finished before push_back, which may
        // reallocate the vector and leave cs dangling.
        ColourBox upper{{cs.begin() + static_cast<std::ptrdiff_t>(cut), cs.end()}};
        cs.erase(cs.begin() + static_cast<std::ptrdiff_t>(cut), cs.end());
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb> palette;
    palette.reserve(boxes.size());
    for (const auto& box : boxes) palette.push_back(box.mean());
    return palette;
}

// Squared distance is enough for comparing; its maximum, 3 * 255 * 255 = 195075, fits an int.
// Alpha plays no part.
int distance2(const Rgb& a, const Rgba& b) {
    const int dr = int{a.r} - b.r, dg = int{a.g} - b.g, db = int{a.b} - b.b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedImage quantizeToPalette(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::invalid_argument("quantizeToPalette: image size does not match its pixel count");

    std::vector<ColourCount> colours = histogram(image);
    std::vector<Rgb> chosen;
    if (static_cast<int>(colours.size()) <= kFreeEntries) {
        for (const auto& c : colours) chosen.push_back(c.colour);
    } else {
        chosen = medianCut(std::move(colours));
    }

    IndexedImage out;
    out.width = image.width;
    out.height = image.height;
    // Shifted by one so that entry 0 keeps its default black; 255 colours fill entries 1 to 255.
    for (std::size_t i = 0; i < chosen.size(); ++i) out.palette[i + 1] = chosen[i];
    out.indices.resize(image.pixels.size());
    out.transparent.resize(image.pixels.size());

    // Caches the search result per colour, so the palette is scanned once for each distinct colour
    // and not for each pixel.
    std::map<std::uint32_t, std::uint8_t> nearest;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const Rgba& p = image.pixels[i];
        if (p.a < kOpaqueFrom) {
            out.transparent[i] = true;
            out.indices[i] = 0;
            continue;
        }
        const std::uint32_t key = (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
        auto it = nearest.find(key);
        if (it == nearest.end()) {
            std::uint8_t best = 1;
            int bestD = distance2(out.palette[1], p);
            for (std::size_t e = 2; e <= chosen.size(); ++e) {
                const int d = distance2(out.palette[e], p);
                // Ties keep the lower entry. An uncut palette holds the pixel's own colour at
                // distance 0, which no other entry can beat.
                if (d < bestD) {
                    bestD = d;
                    best = static_cast<std::uint8_t>(e);
                }
            }
            it = nearest.emplace(key, best).first;
        }
        out.indices[i] = it->second;
    }
    return out;
}

}  // namespace iconmaker
