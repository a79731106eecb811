// Pictures in styles: sub-images cut pieces of a sheet found by name in the same text, and
// rectangle animations switch the piece with the control's state.

#include <gtest/gtest.h>

#include <cairo.h>


#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/controls/TCustomButton.h"
#include "plat/styles/TSubImage.h"

namespace {

using namespace plat;

// These are 0xAARRGGBB words, the layout Cairo's ARGB32 uses for a pixel in native byte order, so
// they can be written to the surface and compared with read pixels as they are. Full alpha makes
// the premultiplied and the plain value the same.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// A 4 × 4 PNG in four 2 × 2 quarters: red, green (top); blue, white (bottom).
std::vector<std::uint8_t> quartersPng() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    // Cairo gives the stride in bytes and a row may be padded, so the row index is scaled by this
    // count of 32-bit pixels and not by the width.
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) px[y * stride + x] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
    // Cairo must be told that the pixels were written behind its back before it reads the surface
    // again.
    cairo_surface_mark_dirty(s);
    std::vector<std::uint8_t> bytes;
    // Cairo hands over the PNG in pieces, so each one is appended. The callback must be a plain C
    // function pointer, which a lambda can become only without captures; the vector therefore
    // travels through the closure pointer.
    cairo_surface_write_to_png_stream(
        s,
        [](void* out, const unsigned char* data, unsigned int n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(out);
            v->insert(v->end(), data, data + n);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

// The sub-image starts on the piece (2,0)-(4,2), the green quarter, and the animation runs to
// (0,2)-(2,4), the blue one. StartValue.Top and StopValue.Left are not written, so both rely on an
// unset side being 0.
std::string sheetStyle() {
    return styletest::styleText("  object TImage\n    StyleName = 'sheet.png'\n    Bitmap.PNG = " +
                                styletest::hexBlock(quartersPng(), "      ") + R"(
  end
  object TLayout
    StyleName = 'buttonstyle'
    object TSubImage
      StyleName = 'face'
      Align = alContents
      SourceLookup = 'sheet.png'
      SourceRect.Left = 2
      SourceRect.Top = 0
      SourceRect.Right = 4
      SourceRect.Bottom = 2
      object TRectAnimation
        Duration = 0.000100000000000000
        PropertyName = 'SourceRect'
        StartValue.Left = 2
        StartValue.Right = 4
        StartValue.Bottom = 2
        StopValue.Top = 2
        StopValue.Right = 2
        StopValue.Bottom = 4
        Trigger = 'IsMouseOver=true'
        TriggerInverse = 'IsMouseOver=false'
      end
    end
  end
)");
}

class Pictures : public styletest::TestWindow {};

TEST_F(Pictures, ASubImageShowsItsPieceOfTheSheetAndStatesSwitchThePiece) {
    auto book = styletest::bookFrom(sheetStyle());
    ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
    for (const LoadFault& f : book->Skipped()) ADD_FAILURE() << f.describe();
    form->SetStyleBook(book.get());
    auto* button = add<TButton>(10, 10, 20, 20);
    show();
    // The button covers 10 to 30 in both directions, so (20, 20) is its middle, far from the edges
    // where scaling could mix colours.
    EXPECT_EQ(pixel(20, 20), kGreen);

    auto* face = button->FindStylePart<TSubImage>("face");
    ASSERT_NE(face, nullptr);
    const auto* original = dynamic_cast<const TSubImage*>(book->FindStyle("buttonstyle")->FindStyleResource("face"));
    EXPECT_EQ(face->Source(), original->Source()) << "copies share the sheet";

    button->SetIsMouseOver(true);
    // The animation lasts 0.0001 s; a step of 0.001 s is ten times that, so the piece has fully
    // switched when the pixel is read.
    advance(0.001);
    EXPECT_EQ(pixel(20, 20), kBlue);
    button->SetIsMouseOver(false);
    advance(0.001);
    EXPECT_EQ(pixel(20, 20), kGreen);
    // The book is local to this test while the form belongs to the fixture, so the form has to let
    // go of the book before it is destroyed.
    form->SetStyleBook(nullptr);
}

TEST_F(Pictures, APictureThatDoesNotDecodeIsSkippedWithItsLine) {
    auto book = styletest::bookFrom(styletest::styleText(R"(  object TImage
    StyleName = 'broken.png'
    Bitmap.PNG = {
      0011223344}
  end
)"));
    ASSERT_FALSE(book->LastError());
    ASSERT_EQ(book->Skipped().size(), 1u);
    EXPECT_EQ(book->Skipped()[0].line, 7);
}

}  // namespace
