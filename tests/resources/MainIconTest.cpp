/*
 * Tests the Windows icon group in three passes: its directory and image headers against a fixed
 * table, then its 32-bit pixels and its 8-bit pixels against the embedded PNG of the same side.
 * Group entries hold only a description and an id, so the fixture follows each id to an icon
 * resource and decodes the bitmap found there. The pixel tests first require the full number of
 * images, because their loops would pass without comparing anything on an empty list.
 */
#include "CompiledResources.h"
#include "ByteReader.h"
#include "IconBitmap.h"
#include "PngImage.h"

#include "embedded_app_icon.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

struct ExpectedImage {
    int side;
    int bits;
};

// Order is part of the check: entry i of the group is compared with row i here, so the 8-bit
// images have to come first, from 48 down to 16.
constexpr ExpectedImage kImages[] = {{48, 8},  {32, 8},  {24, 8},  {16, 8}, {256, 32},
                                     {48, 32}, {32, 32}, {24, 32}, {16, 32}};

// One directory record with its side bytes already widened, so 256 is stored as 256 and not as 0.
// The id is the ordinal of the icon resource that holds the pixels.
struct GroupEntry {
    int width, height, planes, bits;
    std::uint32_t bytes;
    std::uint16_t id;
};

// Turns the directory into entries in stored order. The size has to match exactly, so trailing
// bytes are refused as well as missing ones: nine entries need 6 + 14 * 9 = 132 bytes.
std::vector<GroupEntry> readIconGroup(std::span<const std::uint8_t> data) {
    const ByteReader r(data, "icon group");
    if (r.u16(0) != 0 || r.u16(2) != 1) r.fail("is not an icon directory");
    const std::uint16_t count = r.u16(4);
    constexpr std::size_t kEntry = 14;
    if (data.size() != 6 + kEntry * count) r.fail("size does not match its " + std::to_string(count) + " entries");
    std::vector<GroupEntry> out;
    for (std::size_t i = 0, at = 6; i < count; ++i, at += kEntry) {
        // One byte per side; 0 means 256.
        const auto side = [&](std::size_t o) { return r.u8(o) == 0 ? 256 : int{r.u8(o)}; };
        // Offsets 2 and 3 of the record, the colour count and a reserved byte, are passed over;
        // the depth is taken from the 16-bit field at offset 6.
        out.push_back({side(at), side(at + 1), r.u16(at + 4), r.u16(at + 6), r.u32(at + 8), r.u16(at + 12)});
    }
    return out;
}

class MainIcon : public CompiledResources {
protected:
    struct Image {
        GroupEntry entry;
        IconBitmap bitmap;
    };

    // The group's images resolved to their bitmaps, in group order.
    static std::vector<Image> images() {
        // A null group ends in an empty list, which the callers turn into a failure by comparing
        // the size with kImages.
        const ResEntry* group = only(ResType::GroupIcon, ResId{{}, u"MAINICON"});
        if (!group) return {};
        std::vector<Image> out;
        for (const GroupEntry& e : readIconGroup(group->data)) {
            const ResEntry* icon = only(ResType::Icon, ResId{e.id, {}});
            // One unresolved image discards the whole list, so a shortened one is never handed to
            // the pixel tests.
            if (!icon) return {};
            out.push_back({e, decodeIconBitmap(icon->data)});
        }
        return out;
    }

    // Throws when the icon is absent, so a comparison never runs against an image of zero pixels.
    static PngImage linuxIcon(int side) {
        const std::string_view bytes = embedded_app_icon("icon-" + std::to_string(side) + ".png");
        if (bytes.empty()) throw std::runtime_error("no embedded PNG for " + std::to_string(side) + " pixels");
        return decodePng(bytes);
    }
};

TEST_F(MainIcon, GroupListsNineBitmapImagesInShellOrder) {
    const ResEntry* group = only(ResType::GroupIcon, ResId{{}, u"MAINICON"});
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->language, kLangEnglishUs);
    EXPECT_EQ(entriesOfType(resources(), ResType::GroupIcon).size(), 1u) << "only MAINICON is an icon group";

    const std::vector<GroupEntry> entries = readIconGroup(group->data);
    ASSERT_EQ(entries.size(), std::size(kImages));
    // Counts icon resources in the whole compiled file, so an additional image that the group does
    // not list raises the total past nine.
    EXPECT_EQ(entriesOfType(resources(), ResType::Icon).size(), std::size(kImages)) << "icon images outside the group";

    // Indexing kImages by i relies on the ASSERT above having made both lists equally long.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GroupEntry& e = entries[i];
        const ExpectedImage& want = kImages[i];
        SCOPED_TRACE("image " + std::to_string(i + 1) + ": " + std::to_string(want.side) + " px, " +
                     std::to_string(want.bits) + " bit");
        EXPECT_EQ(e.width, want.side);
        EXPECT_EQ(e.height, want.side);
        EXPECT_EQ(e.planes, 1);
        EXPECT_EQ(e.bits, want.bits);

        const ResEntry* icon = only(ResType::Icon, ResId{e.id, {}});
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->language, kLangEnglishUs);
        EXPECT_EQ(icon->data.size(), e.bytes) << "group entry gives a different image size";
        // Has to come before the header checks: a PNG starts with its own signature, and the
        // fields read below would mean nothing in it.
        ASSERT_FALSE(looksLikePng(icon->data)) << "stored as PNG, not as a bitmap";

        const ByteReader header(icon->data, "icon header");
        EXPECT_EQ(header.u32(0), 40u) << "not a BITMAPINFOHEADER";
        // Colour rows and mask rows are counted together, so a 48 pixel icon stores a height of
        // 96.
        EXPECT_EQ(header.i32(8), 2 * want.side) << "height must count the XOR bitmap and the AND mask";

        const IconBitmap bitmap = decodeIconBitmap(icon->data);
        EXPECT_EQ(bitmap.width, want.side);
        EXPECT_EQ(bitmap.height, want.side);
        EXPECT_EQ(bitmap.bitsPerPixel, want.bits);
        // One byte can index 256 colours, and the palette is expected to be stored in full.
        if (want.bits == 8) {
            EXPECT_EQ(bitmap.paletteEntries, 256u);
        }
        EXPECT_TRUE(std::count(bitmap.masked.begin(), bitmap.masked.end(), false) > 0) << "nothing is drawn";
    }
}

// Windows and Linux must show the same picture, and a bitmap stored upside
// down or with its mask shifted would still pass the header checks above.
TEST_F(MainIcon, TrueColourImagesMatchTheLinuxIcons) {
    const auto all = images();
    ASSERT_EQ(all.size(), std::size(kImages));
    for (const Image& image : all) {
        // Sides 48 to 16 occur at both depths; the palette versions have looser limits and a test
        // of their own.
        if (image.bitmap.bitsPerPixel != 32) continue;
        const int side = image.bitmap.width;
        SCOPED_TRACE(std::to_string(side) + " px, 32 bit");
        const PngImage png = linuxIcon(side);
        ASSERT_EQ(png.width, side);
        ASSERT_EQ(png.height, side);

        int alphaOff = 0, colourOff = 0, maskWrong = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Pixel& p = image.bitmap.at(x, y);
                // Pixels lie row after row in one vector: at side 16, x = 3 and y = 2 is element 2
                // * 16 + 3 = 35.
                const Pixel& q = png.premultiplied[static_cast<std::size_t>(y) * side + x];
                alphaOff = std::max(alphaOff, std::abs(p.a - q.a));
                // Brings the bitmap's straight colour to the PNG's premultiplied scale, rounding
                // to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Comparing on this
                // scale keeps faint pixels, whose straight colour is coarse, from dominating the
                // result.
                const auto pre = [&](int c) { return (c * p.a + 127) / 255; };
                colourOff = std::max({colourOff, std::abs(pre(p.r) - q.r), std::abs(pre(p.g) - q.g),
                                      std::abs(pre(p.b) - q.b)});
                // Readers that ignore alpha fall back on the mask.
                if (image.bitmap.maskedAt(x, y) != (p.a == 0)) ++maskWrong;
            }
        }
        // Alpha is compared as stored and has to be equal; colour has been through the rounding
        // above, so each channel may be off by up to 2.
        EXPECT_EQ(alphaOff, 0);
        EXPECT_LE(colourOff, 2);
        EXPECT_EQ(maskWrong, 0) << "AND mask disagrees with the alpha channel";
    }
}

// Palette images have no alpha: the mask must cut the same outline, hidden
// pixels must be black so the XOR step leaves the screen alone, and the
// palette must stay close to the true colours.
TEST_F(MainIcon, PaletteImagesKeepTheOutlineAndColours) {
    const auto all = images();
    ASSERT_EQ(all.size(), std::size(kImages));
    for (const Image& image : all) {
        if (image.bitmap.bitsPerPixel != 8) continue;
        const int side = image.bitmap.width;
        SCOPED_TRACE(std::to_string(side) + " px, 8 bit");
        const PngImage png = linuxIcon(side);
        ASSERT_EQ(png.width, side);

        int outlineWrong = 0, hiddenNotBlack = 0, shown = 0, worst = 0;
        long totalError = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Pixel& p = image.bitmap.at(x, y);
                const Pixel& q = png.straight[static_cast<std::size_t>(y) * side + x];
                const bool hidden = image.bitmap.maskedAt(x, y);
                // A one-bit mask cannot show a soft edge, so alpha from 65 to 191 may fall either
                // way. Only 192 and above must be shown, and 64 and below hidden.
                if ((q.a >= 192 && hidden) || (q.a <= 64 && !hidden)) ++outlineWrong;
                // Hidden pixels are tested for black alone and stay out of the colour statistics,
                // which would otherwise compare them with colours nobody sees.
                if (hidden) {
                    if (p.r || p.g || p.b) ++hiddenNotBlack;
                    continue;
                }
                ++shown;
                // The three channel differences are added, so (10, 20, 30) against (12, 17, 30)
                // counts as 5. Both limits below apply to this sum, not to a single channel.
                const int error = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                totalError += error;
                worst = std::max(worst, error);
            }
        }
        EXPECT_EQ(outlineWrong, 0);
        EXPECT_EQ(hiddenNotBlack, 0);
        // Protects the division that follows and also fails an image that is masked out entirely.
        ASSERT_GT(shown, 0);
        EXPECT_LE(static_cast<double>(totalError) / shown, 6.0) << "mean colour error per pixel";
        EXPECT_LE(worst, 60) << "worst colour error";
    }
}

}  // namespace
