// Pictures of the real window in each look, made on the headless host:
//     stylebook_preview <folder> [--readme <file>] [--scale <display scale>]
// writes one frame per switcher button (none.png, AquaGraphite.png, ...) and, for each
// book, the states a user can bring about (hover, pressed, focused, checked, a chosen
// row, the list scrolled, the drop-down open), and showcase-looks.png, the default look
// beside three of the books. With --readme that picture is also written to <file>
// (docs/showcase.png is the README's).
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ShowcaseDriver.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TListBoxItem.h"
#include "plat/controls/TScrollBar.h"

namespace {

using showcase::testing::ShowcaseDriver;

cairo_surface_t* surfaceOf(const plat::host::HeadlessFrame& frame) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(frame.pixels.data() + static_cast<std::size_t>(y) * frame.width, frame.width,
                    reinterpret_cast<std::uint32_t*>(data + y * stride));
    cairo_surface_mark_dirty(s);
    return s;
}

// The default look and three books, two by two on white.
bool writeSheet(const std::vector<cairo_surface_t*>& shots, const std::filesystem::path& file) {
    const int w = cairo_image_surface_get_width(shots[0]), h = cairo_image_surface_get_height(shots[0]);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * w + 8, 2 * h + 8);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const int picks[] = {0, 1, 3, 6};
    for (int i = 0; i < 4; ++i) {
        cairo_set_source_surface(cr, shots[picks[i]], (i % 2) * (w + 8), (i / 2) * (h + 8));
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    const char* readme = nullptr;
    double scale = 1;
    bool usage = argc < 2 || argc % 2 != 0;
    for (int i = 2; !usage && i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--readme") == 0) readme = argv[i + 1];
        else if (std::strcmp(argv[i], "--scale") == 0) usage = !(std::sscanf(argv[i + 1], "%lf", &scale) == 1 && scale >= 1 && scale <= 4);
        else usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: stylebook_preview <folder> [--readme <file>] [--scale 1..4]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    ShowcaseDriver driver(scale);
    showcase::TForm1& f = driver.form();
    struct Look {
        const char* name;
        plat::TStyleBook* book;
        plat::TRadioButton* button;
    };
    const std::vector<Look> looks{{"none", nullptr, f.RadioButton10},         {"AquaGraphite", f.StyleBook1, f.RadioButton4},
                                  {"Blend", f.StyleBook2, f.RadioButton5},      {"Dark", f.StyleBook3, f.RadioButton6},
                                  {"GoldenGraphite", f.StyleBook4, f.RadioButton7},
                                  {"RubyGraphite", f.StyleBook5, f.RadioButton8},
                                  {"Transparent", f.StyleBook6, f.RadioButton9}};
    for (const Look& look : looks)
        if (look.book && look.book->IsEmpty()) {
            std::fprintf(stderr, "%s: the book was refused\n", look.name);
            return 1;
        }
    const auto write = [&](const Look& look, const char* state) {
        cairo_surface_t* shot = surfaceOf(driver.host().frame(driver.window()));
        cairo_surface_write_to_png(shot, (folder / (std::string(look.name) + state + ".png")).c_str());
        cairo_surface_destroy(shot);
    };
    // Each state is brought about and pictured, then undone, so the next starts from the
    // look at rest. Away from every control, so no hover shows.
    const auto rest = [&] { driver.move(630, 440); };
    struct State {
        const char* suffix;
        std::function<void()> show, undo;
    };
    // A list with more rows than fit, its bar dragged down a little.
    std::vector<plat::TListBoxItem*> extraRows;
    const std::vector<State> states{
        {"-hover", [&] { const auto at = driver.centreOf(*f.Button1); driver.move(at.x, at.y); }, rest},
        {"-pointed",
         [&] {
             const auto at = driver.centreOf(*f.CheckBox2);
             driver.move(at.x - 30, at.y);
         },
         rest},
        {"-pointed-track", [&] { const auto at = driver.centreOf(*f.TrackBar1); driver.move(at.x - 42, at.y); }, rest},
        {"-pointed-combo", [&] { const auto at = driver.centreOf(*f.ComboBox1); driver.move(at.x, at.y); }, rest},
        {"-pressed", [&] { const auto at = driver.centreOf(*f.Button1); driver.press(at.x, at.y); },
         [&] { driver.release(630, 440); }},
        {"-focused", [&] { driver.clickOn(*f.Edit1); rest(); }, [] {}},
        {"-tabbed", [&] { driver.clickOn(*f.Edit1); driver.key(plat::host::Key::Tab, plat::host::kShift); rest(); },
         [] {}},
        {"-checked", [&] { driver.clickOn(*f.CheckBox2); driver.clickOn(*f.RadioButton2); driver.clickOn(*f.SpeedButton1); rest(); },
         [&] { driver.clickOn(*f.CheckBox2); driver.clickOn(*f.RadioButton1); driver.clickOn(*f.SpeedButton1); rest(); }},
        {"-selected", [&] { driver.clickOn(*f.ListBoxItem5); const auto at = driver.centreOf(*f.ListBoxItem6); driver.move(at.x, at.y); },
         rest},
        {"-scrolled",
         [&] {
             for (int i = 0; i < 6; ++i) {
                 auto* row = new plat::TListBoxItem(&f);
                 row->SetText("Row " + std::to_string(i + 1));
                 row->SetParent(f.ListBox1);
                 extraRows.push_back(row);
             }
             driver.pump();
             if (plat::TScrollBar* bar = f.ListBox1->ScrollBar()) {
                 const auto box = bar->AbsoluteRect();
                 const float x = (box.left + box.right) / 2, y = box.bottom - driver.menuHeight() - 6;
                 driver.move(x, y);
                 driver.click(x, y);
                 driver.click(x, y);
             }
         },
         [&] {
             for (plat::TListBoxItem* row : extraRows) delete row;
             extraRows.clear();
             rest();
         }},
        {"-dropdown",
         [&] {
             driver.clickOn(*f.ComboBox1);
             const auto combo = f.ComboBox1->AbsoluteRect();
             driver.move(combo.left + 20, combo.bottom - driver.menuHeight() + 28);
         },
         [&] { driver.key(plat::host::Key::Escape); rest(); }},
    };
    // First every look at rest, as the window starts, then the states of each book (which
    // leave their mark on the label and the list).
    std::vector<cairo_surface_t*> shots;
    for (const Look& look : looks) {
        driver.clickOn(*look.button);
        rest();
        shots.push_back(surfaceOf(driver.host().frame(driver.window())));
        cairo_surface_write_to_png(shots.back(), (folder / (std::string(look.name) + ".png")).c_str());
    }
    for (const Look& look : looks) {
        if (!look.book) continue;
        driver.clickOn(*look.button);
        for (const State& s : states) {
            s.show();
            write(look, s.suffix);
            s.undo();
        }
    }
    bool ok = writeSheet(shots, folder / "showcase-looks.png");
    if (readme) ok = writeSheet(shots, readme) && ok;
    for (auto* s : shots) cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "stylebook_preview: a picture could not be written\n");
    return ok ? 0 : 1;
}
