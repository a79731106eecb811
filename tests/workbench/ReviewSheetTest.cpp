// The review sheet as the real program writes it: its size, each state's tile showing that
// state in the book given (a fixture whose button changes colour on hover and press), the
// labels, and the README's picture made again equal to the one committed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "ProgramRun.h"
#include "ReviewSheet.h"
#include "ShowcaseDriver.h"
#include "StyleFiles.h"
#include "plat/graphics/Bitmap.h"

namespace showcase::testing {
namespace {

// The fixture's colours as pixels: each must match the text in fixtureBook, where 0xFF50A0E0 is
// spelt xFF50A0E0.
constexpr std::uint32_t kBackground = 0xFF204060, kFace = 0xFF3070A0, kOver = 0xFF50A0E0, kDown = 0xFF102040;
constexpr int kTileWidth = 640, kTileHeight = 480;  // the whole window, menu bar included

// The flat book, its button lighter while the pointer is over it and covered by a dark
// face while it is held.
std::string fixtureBook() {
    // Built by inserting into flatBook's text, so the searches below depend on its exact
    // indentation and order.
    std::string book = flatBook("xFF204060", "xFF3070A0");
    const std::string over = R"(      object TColorAnimation
        Duration = 0.100000000000000000
        PropertyName = 'Fill.Color'
        StartValue = xFF3070A0
        StopValue = xFF50A0E0
        Trigger = 'IsMouseOver=true'
        TriggerInverse = 'IsMouseOver=false'
      end
)";
    const std::string held = R"(    object TRectangle
      Align = alContents
      Opacity = 0.000000000000000000
      Fill.Color = xFF102040
      Stroke.Kind = bkNone
      object TFloatAnimation
        Duration = 0.100000000000000000
        PropertyName = 'Opacity'
        StartValue = 0.000000000000000000
        StopValue = 1.000000000000000000
        Trigger = 'IsPressed=true'
        TriggerInverse = 'IsPressed=false'
      end
    end
)";
    // Inside the button's background rectangle, before its end; then a face above it.
    const std::size_t face = book.find("Fill.Color = xFF3070A0");
    // The first four-space "end" after the button's colour closes its background rectangle, so the
    // animation becomes that rectangle's child. The insertion lies behind `face`, which therefore
    // stays valid for the next search.
    book.insert(book.find("    end\n", face), over);
    // Placed before the text object, the dark face is drawn over the background but under the
    // caption. At opacity 1 it hides the hover colour too, which is why a pressed button can be
    // compared with kDown exactly.
    book.insert(book.find("    object TText", face), held);
    return book;
}

// A file that cannot be opened gives an empty byte vector here, not an exception, so tests assert
// the returned pointer before they use it.
std::shared_ptr<plat::gfx::Bitmap> readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return plat::gfx::Bitmap::fromPng(bytes);
}

// Runs with the caller's own privileges: a TemporaryFolder admits only its owner, so a program
// switched to "nobody" could not write its sheet there.
ProgramRun sheet(const std::vector<std::string>& more) {
    std::vector<std::string> argv{SHOWCASE_PATH};
    argv.insert(argv.end(), more.begin(), more.end());
    return runProgram(argv);
}

// The values are positions on the sheet, counted row by row, so the order must follow the sheet's.
// With three columns, DropDown = 6 is column 0 of row 2. kTiles comes last and gives the count.
enum Tile { Rest, Hover, Pressed, Focused, Checked, Selected, DropDown, Scrolled, Turned, kTiles };

// The program runs once for the whole suite, and the tests only read the resulting picture. Each
// test also gets its own driver, whose window is never operated: it only supplies the positions at
// which the picture is sampled.
class ReviewSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<TemporaryFolder>();
        writeFile(folder->path() / "fixture.style", fixtureBook());
        // The result is stored, not asserted, so that the first test can report the exit code
        // together with the program's error text.
        run = sheet({"--sheet", (folder->path() / "sheet.png").string(), "--style", (folder->path() / "fixture.style").string()});
        picture = readPng(folder->path() / "sheet.png");
    }
    static void TearDownTestSuite() {
        // Statics would otherwise live until the process ends; resetting them here removes the
        // folder as soon as the suite is done.
        picture.reset();
        folder.reset();
    }

    // What the tile of `state` shows at a client point of the window (below its menu bar).
    std::uint32_t at(Tile state, plat::gfx::PointF client) const {
        using L = SheetLayout;
        // For example, Selected = 5 gives column 2 and row 1 when there are three columns.
        const int column = state % L::kColumns, row = state / L::kColumns;
        const int x = L::kMargin + column * (kTileWidth + L::kMargin);
        // A row is a label, a tile and a margin high. The last kLabel steps over this row's own
        // label, so y is the tile's top edge.
        const int y = L::kMargin + L::kHeader + row * (L::kLabel + kTileHeight + L::kMargin) + L::kLabel;
        const plat::gfx::PointF w = driver.form().ClientToWindow(client);
        // The tile holds the whole window, so the client point is first converted to window
        // coordinates, which adds the menu bar's height.
        return picture->pixel(x + static_cast<int>(w.x), y + static_cast<int>(w.y));
    }
    // Where on the window things are, from the same window at rest.
    plat::gfx::PointF leftOf(const plat::TControl& c, float inset = 6) const {
        // Measures from the control's left edge at mid-height; a small inset lands on the face
        // beside a centred caption and not on its letters.
        const plat::gfx::PointF centre = driver.centreOf(c);
        return {centre.x - c.Width() / 2 + inset, centre.y};
    }

    static inline std::unique_ptr<TemporaryFolder> folder;
    static inline ProgramRun run;
    static inline std::shared_ptr<plat::gfx::Bitmap> picture;
    ShowcaseDriver driver;
};

TEST_F(ReviewSheetTest, NineLabelledTilesThreeByThree) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(picture);
    using L = SheetLayout;
    // Three tiles have four margins across: one at each side and two between. Downwards, the top
    // margin stands before the header and each row brings its own margin below it.
    EXPECT_EQ(picture->width(), 3 * kTileWidth + 4 * L::kMargin);
    EXPECT_EQ(picture->height(), L::kMargin + L::kHeader + 3 * (L::kLabel + kTileHeight + L::kMargin));
    for (int t = 0; t < kTiles; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(at(Tile(t), {600, 200}), kBackground) << "the book's background";
        // The label above the tile: dark text on the white sheet.
        const int x = L::kMargin + (t % 3) * (kTileWidth + L::kMargin);
        const int y = L::kMargin + L::kHeader + (t / 3) * (L::kLabel + kTileHeight + L::kMargin);
        // Counts pixels whose lowest byte, the blue channel, is under 0x80. White has 0xFF there
        // and adds nothing, so more than 20 hits in the first 200 columns means that something
        // dark was drawn.
        int ink = 0;
        for (int dy = 0; dy < L::kLabel; ++dy)
            for (int dx = 0; dx < 200; ++dx) ink += (picture->pixel(x + dx, y + dy) & 0xFF) < 0x80;
        EXPECT_GT(ink, 20) << "no label";
    }
}

TEST_F(ReviewSheetTest, EachTileShowsItsState) {
    ASSERT_TRUE(picture);
    const TForm1& f = driver.form();
    const plat::gfx::PointF button = leftOf(*f.Button1);
    EXPECT_EQ(at(Rest, button), kFace);
    EXPECT_EQ(at(Hover, button), kOver);
    EXPECT_EQ(at(Pressed, button), kDown);
    // Focus must leave the button's face alone, which also shows that the hover and press of the
    // earlier tiles have not carried over.
    EXPECT_EQ(at(Focused, button), kFace);

    // Each state changes the window where it should, compared with the window at rest.
    struct Change {
        Tile tile;
        plat::gfx::PointF where;
        const char* what;
    };
    // The rectangles below are in window coordinates and go through WindowToClient, because at()
    // expects client points; centreOf already gives client points.
    const plat::gfx::PointF edit = driver.centreOf(*f.Edit1);
    const plat::gfx::RectF combo = f.ComboBox1->AbsoluteRect();
    const plat::gfx::RectF list = f.ListBox1->AbsoluteRect();
    const plat::gfx::RectF panel = f.Panel1->AbsoluteRect();
    // The fixture styles only the background and the buttons, so there is no known colour to
    // expect at these places. Each is compared with the same point in the Rest tile, and any
    // difference passes.
    for (const Change& c : {
             // Half the height above the centre is the box's top edge; two more pixels put the
             // point just outside it.
             Change{Focused, {edit.x, edit.y - f.Edit1->Height() / 2 - 2}, "the glow above the edit box"},
             Change{Checked, leftOf(*f.CheckBox2, 8), "CheckBox2's box"},
             Change{Selected, leftOf(*f.ListBoxItem5, 30), "the chosen row"},
             Change{DropDown, f.WindowToClient({combo.left + 30, combo.bottom + 12}), "the list below the combo box"},
             Change{Scrolled, f.WindowToClient({list.right - 5, (list.top + list.bottom) / 2}), "the list's bar"},
             Change{Turned, f.WindowToClient({panel.right - 4, panel.top + 4}), "the panel's turned corner"},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(at(c.tile, c.where), at(Rest, c.where));
    }
}

// The comparison is exact, pixel by pixel, so any change to the style, the window or the drawing
// that shows on the sheet requires the committed picture to be made again.
TEST(ReviewSheet, TheReadmePictureIsTheSheetOfAquaGraphite) {
    const TemporaryFolder folder;
    const std::filesystem::path made = folder.path() / "showcase.png";
    const ProgramRun run = sheet({"--sheet", made.string(), "--style", SOURCE_DIR "/ui/styles/AquaGraphite.style"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto fresh = readPng(made), committed = readPng(SOURCE_DIR "/docs/showcase.png");
    ASSERT_TRUE(fresh && committed);
    // Equal sizes are asserted first because the loop reads both pictures with the coordinates of
    // the fresh one.
    ASSERT_EQ(fresh->width(), committed->width());
    ASSERT_EQ(fresh->height(), committed->height());
    long differing = 0;
    for (int y = 0; y < fresh->height(); ++y)
        for (int x = 0; x < fresh->width(); ++x) differing += fresh->pixel(x, y) != committed->pixel(x, y);
    EXPECT_EQ(differing, 0) << "docs/showcase.png is out of date: make it again as the README says";
}

TEST(ReviewSheet, AtAScaleTheSheetHasThatManyPixelsAndARefusedTextWritesNone) {
    const TemporaryFolder folder;
    const ProgramRun scaled = sheet({"--sheet", (folder.path() / "half.png").string(), "--scale", "0.5"});
    ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
    const auto half = readPng(folder.path() / "half.png");
    ASSERT_TRUE(half);
    // Margins shrink along with the tiles: half of 1920 plus four margins is 960 plus two.
    EXPECT_EQ(half->width(), (3 * kTileWidth + 4 * SheetLayout::kMargin) / 2);

    writeFile(folder.path() / "broken.style", "object TLayout\n  object TNoSuchShape\n  end\nend\n");
    const ProgramRun refused = sheet({"--sheet", (folder.path() / "no.png").string(), "--style",
                                      (folder.path() / "broken.style").string()});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("was refused: line 2: unknown class TNoSuchShape"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no.png"));

    // The folder "none" is never created, so opening the output fails and the system's own reason
    // must reach standard error.
    const ProgramRun unwritable = sheet({"--sheet", (folder.path() / "none" / "s.png").string()});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err.find("cannot write the sheet"), std::string::npos) << unwritable.err;
    EXPECT_NE(unwritable.err.find("No such file or directory"), std::string::npos) << unwritable.err;
}

}  // namespace
}  // namespace showcase::testing
