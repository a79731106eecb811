/*
 * Runs the showcase window on a headless host, pictures it in state after state, and writes the
 * pictures as one PNG. writeReviewSheet sets up the host and the optional workbench, and takes
 * both down again whatever happens between. pictureStates builds the window, takes each entry of
 * sheetStates through show, copy and undo, and hands the collected shots to compose. Failures go
 * through fail, which prints the reason and gives the exit code.
 */
#include "ReviewSheet.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "SheetStates.h"
#include "SheetWindow.h"
#include "StyleWorkbench.h"
#include "plat/controls/TNoticeStrip.h"
#include "plat/graphics/Brush.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/PngFile.h"
#include "plat/graphics/Text.h"
#include "plat/host/DisplayScale.h"
#include "plat/runtime/TApplication.h"

namespace showcase {

namespace {

namespace host = plat::host;
namespace gfx = plat::gfx;

constexpr gfx::AlphaColor kPaper = 0xFFFFFFFF, kInk = 0xFF1F1F1F, kTileEdge = 0xFFC8C8C8;

// Holds its own copy of the pixels, because SheetWindow::frame gives only a reference to the
// host's frame while the window moves on to the next state.
struct Shot {
    std::string label;
    gfx::Surface pixels;
};

gfx::Surface copyOf(const host::HeadlessFrame& frame) {
    gfx::Surface surface(frame.width, frame.height);
    std::uint32_t* to = surface.mutablePixels();
    // The frame's rows follow each other without gaps, but the surface's stride, counted in bytes,
    // may be wider than its picture. So the rows are copied one at a time, each side with its own
    // step.
    const int rowPixels = surface.stride() / 4;
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(frame.pixels.data() + static_cast<std::size_t>(y) * frame.width, frame.width,
                    to + static_cast<std::size_t>(y) * rowPixels);
    surface.markDirty();
    return surface;
}

// Three by three under a header naming the look; each picture with its label above it.
std::unique_ptr<gfx::Canvas> compose(const std::vector<Shot>& shots, const std::string& look, double scale) {
    using L = SheetLayout;
    // The first shot sets the tile size for all, so `shots` must not be empty. Frames are in
    // device pixels, while the layout is in logical ones and the canvas is given the scale itself.
    const int tileWidth = host::logicalPixels(shots.front().pixels.width(), scale);
    const int tileHeight = host::logicalPixels(shots.front().pixels.height(), scale);
    // Rounds up, so a last row that is not full still gets its place: 9 shots make 3 rows, 10 make
    // 4.
    const int rows = (static_cast<int>(shots.size()) + L::kColumns - 1) / L::kColumns;
    const int width = L::kColumns * tileWidth + (L::kColumns + 1) * L::kMargin;
    // Each row brings its label, its tile and the margin below. With tiles 600 high and 3 rows: 16
    // + 28 + 3 * (24 + 600 + 16) = 1964.
    const int height = L::kMargin + L::kHeader + rows * (L::kLabel + tileHeight + L::kMargin);
    auto sheet = std::make_unique<gfx::Canvas>(width, height, scale);
    gfx::Canvas& canvas = *sheet;
    canvas.clear(kPaper);
    gfx::Font headerFont;
    headerFont.size = 16;
    headerFont.bold = true;
    gfx::TextOptions text;
    text.accelerators = false;
    text.trimming = gfx::TextTrimming::Character;
    const float left = L::kMargin;
    canvas.fillText({left, L::kMargin, static_cast<float>(width - L::kMargin), L::kMargin + L::kHeader - 6},
                    "Review sheet: " + look, headerFont, kInk, text);
    gfx::Font labelFont;
    labelFont.size = 13;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Fills row by row: shot 4 lands in column 1, row 1, the middle of a sheet of nine.
        const int column = static_cast<int>(i) % L::kColumns, row = static_cast<int>(i) / L::kColumns;
        const float x = static_cast<float>(L::kMargin + column * (tileWidth + L::kMargin));
        const float y = static_cast<float>(L::kMargin + L::kHeader + row * (L::kLabel + tileHeight + L::kMargin));
        canvas.fillText({x, y, x + static_cast<float>(tileWidth), y + L::kLabel}, shots[i].label, labelFont, kInk, text);
        const gfx::RectF tile{x, y + L::kLabel, x + static_cast<float>(tileWidth), y + L::kLabel + static_cast<float>(tileHeight)};
        // One unit larger than the tile on each side and painted first, so the picture drawn over
        // it leaves a thin frame.
        canvas.fillRect({tile.left - 1, tile.top - 1, tile.right + 1, tile.bottom + 1}, gfx::Brush::solid(kTileEdge));
        canvas.drawSurface(shots[i].pixels, tile);
    }
    return sheet;
}

// A box (none is expected) is answered at once, so the sheet never waits on one.
void answerBoxes(host::HeadlessHost& headless) {
    headless.setIdleHook([&headless] {
        for (host::WindowId w : headless.windows())
            if (headless.options(w).kind == host::WindowKind::Dialog && headless.isShown(w)) {
                headless.keyDown(w, host::Key::Enter);
                // One box for each call; leaving the loop here also avoids going on through the
                // windows after the key may have closed one.
                return true;
            }
        return false;
    });
}

int fail(const std::string& why) {
    std::fprintf(stderr, "showcase: %s\n", why.c_str());
    return kUsageExitCode;
}

// Takes the start in single steps where main calls Run, so that control comes back here once the
// window is shown. `workbench` is filled only when there are styles, so Books().front() and
// styles.front() exist whenever it is.
int pictureStates(const CommandLine& line, host::HeadlessHost& headless, std::optional<StyleWorkbench>& workbench) {
    plat::Application->Initialize();
    plat::Application->CreateForm(Form1);
    plat::Application->CreateForms();
    plat::Application->ShowMainForm();
    plat::Application->ProcessMessages();
    std::string look = "the default look";
    if (workbench) {
        const plat::TStyleBook& book = *workbench->Books().front();
        if (book.LastError())
            return fail("the style file '" + line.styles.front().path + "' was refused: " + book.LastError()->describe());
        // The sheet shows the look alone; what the strip would say goes to the terminal.
        for (const std::string& notice : workbench->Notices()) std::fprintf(stderr, "showcase: %s\n", notice.c_str());
        // Only after the loop above, because Notices reads its lines from the strip itself.
        workbench->Strip()->SetNotices({});
        look = book.TitleName();
    }
    SheetWindow window(headless, *Form1);
    window.rest();
    std::vector<Shot> shots;
    for (const SheetState& state : sheetStates()) {
        // All states share one window, so each is undone before the next is shown; the pixels must
        // be copied in between.
        state.show(window);
        shots.push_back({state.label, copyOf(window.frame())});
        state.undo(window);
    }
    const std::unique_ptr<gfx::Canvas> sheet = compose(shots, look, line.scale);
    if (const std::string error = gfx::writePngFile(sheet->surface(), *line.sheet); !error.empty())
        return fail("cannot write the sheet '" + *line.sheet + "': " + error);
    return 0;
}

}  // namespace

// The reference to the host is taken before ownership moves to the application, since `owned` is
// empty afterwards. The application must have its host before pictureStates initializes it.
int writeReviewSheet(const CommandLine& line) {
    auto owned = std::make_unique<host::HeadlessHost>(line.scale);
    host::HeadlessHost& headless = *owned;
    plat::Application->UseHost(std::move(owned));
    answerBoxes(headless);
    std::optional<StyleWorkbench> workbench;
    if (!line.styles.empty()) {
        workbench.emplace(line.styles);
        // Without following saves: the sheet pictures the texts as they were read with the command
        // line.
        plat::Application->OnFormsCreated([&workbench] { workbench->Attach(*Form1, false); });
    }
    int code = 0;
    try {
        code = pictureStates(line, headless, workbench);
    } catch (const std::exception& e) {
        // An exception becomes an exit code here, so the two steps below run in that case too.
        code = fail(std::string("cannot make the sheet: ") + e.what());
    }
    // The workbench keeps bare pointers to the form, its books and its strip, so it goes before
    // the application is shut down.
    workbench.reset();
    plat::Application->Shutdown();
    return code;
}

}  // namespace showcase
