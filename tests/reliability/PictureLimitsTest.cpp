// Pictures in style texts: refused when beyond what a window can afford or not a
// well-formed PNG, and decoded only when something first draws them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PngBytes.h"
#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TCustomButton.h"
#include "plat/styles/TImage.h"
#include "plat/styles/TSubImage.h"

namespace {

using namespace plat;
using reliability::greyPng;
using styletest::hexBlock;

// A picture alone in a style text; the PNG's block starts on line 7.
std::string pictureStyle(const std::vector<std::uint8_t>& png) {
    return styletest::styleText("  object TImage\n    StyleName = 'sheet.png'\n    Bitmap.PNG = " +
                                hexBlock(png, "      ") + "\n  end\n");
}

// Flips one bit in a copy, so the file keeps its length and the caller's picture stays intact for
// the other rows.
std::vector<std::uint8_t> damaged(std::vector<std::uint8_t> png, std::size_t at) {
    png[at] ^= 0x40;
    return png;
}

TEST(PictureLimits, PicturesTooLargeOrMalformedAreUnfitValuesAndTheRestOfTheTextIsRead) {
    const auto small = greyPng(4, 4, 0x80);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> png;
        bool taken;
    };
    // The area limit is 4096 x 4096 = 16777216 pixels, which 8192 x 2048 meets exactly and 4097 x
    // 4096 passes. Byte 20 lies in the header chunk's height field, after the 8-byte signature, 8
    // bytes of length and type, and the 4-byte width. The end chunk takes the last 12 bytes, so
    // size() - 16 hits the first byte of the image data's stored checksum, and end() - 12 drops
    // exactly the end chunk.
    const Case cases[] = {
        {"16384 x 16384, a few kilobytes compressed", greyPng(16384, 16384, 0), false},
        {"a side one pixel beyond the limit", greyPng(8193, 1, 0), false},
        {"an area beyond 4096 x 4096", greyPng(4097, 4096, 0), false},
        {"the largest area, in a long strip", greyPng(8192, 2048, 0), true},
        {"a small picture", small, true},
        {"a checksum wrong in the header", damaged(small, 20), false},
        {"a checksum wrong in the image data", damaged(small, small.size() - 16), false},
        {"cut before its end chunk", std::vector<std::uint8_t>(small.begin(), small.end() - 12), false},
        {"zero width", greyPng(0, 4, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto book = styletest::bookFrom(pictureStyle(c.png));
        // A refused picture costs only its own value: the text still loads without an error and
        // the TImage is still found by name.
        ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
        const auto* image = dynamic_cast<const TImage*>(book->FindStyle("sheet.png"));
        ASSERT_NE(image, nullptr);
        if (c.taken) {
            EXPECT_TRUE(book->Skipped().empty());
            EXPECT_FALSE(image->Bitmap()->IsEmpty());
        } else {
            ASSERT_EQ(book->Skipped().size(), 1u);
            // Bitmap.PNG is the third line of the object, so a line added above it in pictureStyle
            // moves this number.
            EXPECT_EQ(book->Skipped()[0].line, 7);
            EXPECT_NE(book->Skipped()[0].message.find("Bitmap.PNG"), std::string::npos) << book->Skipped()[0].message;
            EXPECT_TRUE(image->Bitmap()->IsEmpty());
        }
    }
}

class LazyPictures : public styletest::TestWindow {};

// A sheet and a button look cutting its top-left 2 x 2 piece.
std::string sheetAndButton(const std::vector<std::uint8_t>& png) {
    return styletest::styleText("  object TImage\n    StyleName = 'sheet.png'\n    Bitmap.PNG = " + hexBlock(png, "      ") +
                                R"(
  end
  object TLayout
    StyleName = 'buttonstyle'
    object TSubImage
      StyleName = 'face'
      Align = alContents
      SourceLookup = 'sheet.png'
      SourceRect.Right = 2
      SourceRect.Bottom = 2
    end
  end
)");
}

TEST_F(LazyPictures, ASheetIsDecodedWhenFirstDrawnAndOnceForAllCopies) {
    auto book = styletest::bookFrom(sheetAndButton(greyPng(2048, 2048, 0x80)));
    ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
    const auto* sheet = dynamic_cast<const TImage*>(book->FindStyle("sheet.png"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Bitmap()->Width(), 2048);
    EXPECT_EQ(sheet->Bitmap()->Height(), 2048);
    EXPECT_FALSE(sheet->Bitmap()->Picture()->isDecoded()) << "read, not decoded";

    form->SetStyleBook(book.get());
    auto* first = add<TButton>(10, 10, 20, 20);
    auto* second = add<TButton>(40, 10, 20, 20);
    EXPECT_FALSE(sheet->Bitmap()->Picture()->isDecoded()) << "wearing the look draws nothing yet";
    show();
    EXPECT_TRUE(sheet->Bitmap()->Picture()->isDecoded());
    // The points are the centres of the two buttons: 10 + 20 / 2 = 20 and 40 + 20 / 2 = 50.
    EXPECT_EQ(pixel(20, 20), 0xFF808080u);
    EXPECT_EQ(pixel(50, 20), 0xFF808080u);
    // Equal pointers show that both faces draw from one shared source, so one decode serves both.
    EXPECT_EQ(first->FindStylePart<TSubImage>("face")->Source(), second->FindStylePart<TSubImage>("face")->Source());
    // The book is a local that goes before the fixture's form, so the form must let go of it
    // first.
    form->SetStyleBook(nullptr);
}

TEST_F(LazyPictures, APictureWhoseDataDoesNotDecodeDrawsNothingAndTheWindowGoesOn) {
    // A zlib stream's first byte has 8 in its low four bits for deflate; 0xA5 has 5 there, so
    // decompression fails at once, while pngWithData still writes matching checksums.
    std::vector<std::uint8_t> garbage(64, 0xA5);
    auto book = styletest::bookFrom(sheetAndButton(reliability::pngWithData(4, 4, garbage)));
    ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
    EXPECT_TRUE(book->Skipped().empty()) << "its chunks are well formed; what they hold is seen when drawn";
    form->SetStyleBook(book.get());
    add<TButton>(10, 10, 20, 20);
    show();
    const auto* sheet = dynamic_cast<const TImage*>(book->FindStyle("sheet.png"));
    // isDecoded() is true after a failed attempt as well; the null Image() is what tells the
    // failure.
    EXPECT_TRUE(sheet->Bitmap()->Picture()->isDecoded());
    EXPECT_EQ(sheet->Bitmap()->Image(), nullptr);
    // (200, 200) lies outside the button, which ends at 30, so it gives the bare window to compare
    // with.
    EXPECT_EQ(pixel(20, 20), pixel(200, 200)) << "the button's face is left undrawn";
    form->SetStyleBook(nullptr);
}

}  // namespace
