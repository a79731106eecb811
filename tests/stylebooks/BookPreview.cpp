// Pictures of the real window in each look, made on the headless host:
//     stylebook_preview <folder>
// writes one frame per switcher button (none.png, AquaGraphite.png, ...) and
// showcase-looks.png, the default look beside three of the books, for the README.
// Classes the build does not know yet are left out of the books, and it says so.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShowcaseDriver.h"
#include "StandIn.h"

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

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stylebook_preview <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    ShowcaseDriver driver;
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
    for (const Look& look : looks) {
        if (!look.book || !look.book->IsEmpty()) continue;
        // The book was refused as committed: read it again without what this build lacks.
        std::vector<std::string> left;
        const std::string text =
            books::knownClassesOnly(readFile(std::filesystem::path(STYLE_BOOKS_DIR) / (std::string(look.name) + ".style")), &left);
        if (!look.book->LoadStyleText(text)) {
            std::fprintf(stderr, "%s: %s\n", look.name, look.book->LastError()->describe().c_str());
            return 1;
        }
        std::printf("%s: %zu objects of classes not yet built left out\n", look.name, left.size());
    }
    std::vector<cairo_surface_t*> shots;
    for (const Look& look : looks) {
        driver.clickOn(*look.button);
        // Away from every control, so no hover shows.
        driver.move(630, 440);
        cairo_surface_t* shot = surfaceOf(driver.host().frame(driver.window()));
        cairo_surface_write_to_png(shot, (folder / (std::string(look.name) + ".png")).c_str());
        shots.push_back(shot);
        if (!look.book) continue;
        // The button under the pointer, then held down, then the edit box focused.
        const auto at = driver.centreOf(*f.Button1);
        driver.move(at.x, at.y);
        cairo_surface_t* hover = surfaceOf(driver.host().frame(driver.window()));
        cairo_surface_write_to_png(hover, (folder / (std::string(look.name) + "-hover.png")).c_str());
        cairo_surface_destroy(hover);
        driver.press(at.x, at.y);
        cairo_surface_t* pressed = surfaceOf(driver.host().frame(driver.window()));
        cairo_surface_write_to_png(pressed, (folder / (std::string(look.name) + "-pressed.png")).c_str());
        cairo_surface_destroy(pressed);
        driver.release(630, 440);
        // The combo box's drop-down open, its first row under the pointer.
        driver.clickOn(*f.ComboBox1);
        const auto combo = f.ComboBox1->AbsoluteRect();
        driver.move(combo.left + 20, combo.bottom - driver.menuHeight() + 28);
        cairo_surface_t* open = surfaceOf(driver.host().frame(driver.window()));
        cairo_surface_write_to_png(open, (folder / (std::string(look.name) + "-dropdown.png")).c_str());
        cairo_surface_destroy(open);
        driver.key(plat::host::Key::Escape);
    }
    // The README picture: two by two, the default look first.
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
    cairo_surface_write_to_png(sheet, (folder / "showcase-looks.png").c_str());
    cairo_surface_destroy(sheet);
    for (auto* s : shots) cairo_surface_destroy(s);
    return 0;
}
