// A style author's loop in the real window: the time from saving the style file (the write
// begun) to the window showing the new colour, read back from a private X server; and the
// real program's start, from exec to its first painted frame, with and without --style.
//     workbench_bench [--program=PATH]   (default: the program built beside this one)

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "xkit/ChildProcess.h"
#include "xkit/XDisplay.h"
#include "xkit/XvfbServer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string program = SHOWCASE_PATH;
constexpr const char* kCaption = "Form1 (Showcase example)";

std::string book(const char* background) {
    return std::string("object TLayout\n  Align = alClient\n  object TRectangle\n    StyleName = 'backgroundstyle'\n"
                       "    Fill.Color = ") +
           background + "\n    Stroke.Kind = bkNone\n  end\nend\n";
}

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

struct Session {
    std::filesystem::path folder;
    std::unique_ptr<xkit::XvfbServer> server;
    std::unique_ptr<xkit::XDisplay> display;
    std::unique_ptr<xkit::ChildProcess> showcase;
    xkit::XWindowId window{};

    explicit Session(const std::vector<std::string>& arguments, const std::string& title) {
        server = std::make_unique<xkit::XvfbServer>();
        display = std::make_unique<xkit::XDisplay>(server->display());
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        showcase = std::make_unique<xkit::ChildProcess>(
            argv, std::vector<std::pair<std::string, std::string>>{{"DISPLAY", server->display()}});
        const std::optional<xkit::XWindowId> found = display->waitForWindow(title, 20);
        if (!found) throw std::runtime_error("no window titled " + title);
        window = *found;
    }
    // A background pixel right of the panel.
    std::uint32_t background() { return display->clientPixels(window, 600, 220, 1, 1).at(0, 0); }
    bool waitFor(std::uint32_t colour, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end)
            if (background() == colour) return true;
        return false;
    }
};

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "reload-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder");
    return pattern;
}

// A whole stored book (about 4,400 lines with its pictures' data), its background flat.
std::string fullBook(const char* background) {
    std::ifstream in(SOURCE_DIR "/ui/styles/AquaGraphite.style", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t at = text.find("Fill.Color = xFF252525", text.find("'backgroundstyle'"));
    if (at == std::string::npos) throw std::runtime_error("AquaGraphite.style has changed its background");
    return text.replace(at + 13, 9, background);
}

// Arg 0: a plain write of a small text; 1: a safe-save of it (a file beside it renamed over
// it); 2: a plain write of a whole stored book.
void BM_SaveToNewFrameInTheRealWindow(benchmark::State& state) {
    const std::filesystem::path folder = freshFolder(), file = folder / "reload.style";
    const auto text = state.range(0) == 2 ? fullBook : book;
    write(file, text("xFF204060"));
    {
        Session session({"--style", file.string()}, std::string(kCaption) + " \u2013 reload.style");
        if (!session.waitFor(0xFF204060, 20)) state.SkipWithError("the window never wore the file");
        const char* colours[] = {"xFF206040", "xFF204060"};
        const std::uint32_t values[] = {0xFF206040, 0xFF204060};
        int next = 0;
        for (auto _ : state) {
            const auto saved = Clock::now();
            if (state.range(0) != 1) {
                write(file, text(colours[next]));
            } else {
                write(folder / "reload.style.new", text(colours[next]));
                std::filesystem::rename(folder / "reload.style.new", file);
            }
            if (!session.waitFor(values[next], 5)) {
                state.SkipWithError("the save never showed");
                break;
            }
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - saved).count());
            next ^= 1;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveToNewFrameInTheRealWindow)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// Exec to the first frame on the screen: the window found and its background painted.
// Arg 0: no options; 1: --style with a small text.
void BM_ExecToFirstFrame(benchmark::State& state) {
    const std::filesystem::path folder = freshFolder(), file = folder / "start.style";
    write(file, book("xFF204060"));
    xkit::XvfbServer server;
    xkit::XDisplay display(server.display());
    const bool styled = state.range(0) == 1;
    const std::string title = styled ? std::string(kCaption) + " \u2013 start.style" : kCaption;
    for (auto _ : state) {
        const auto started = Clock::now();
        std::vector<std::string> argv{program};
        if (styled) argv.insert(argv.end(), {"--style", file.string()});
        xkit::ChildProcess showcase(argv, {{"DISPLAY", server.display()}});
        std::optional<xkit::XWindowId> window;
        while (!window && Clock::now() - started < std::chrono::seconds(20)) window = display.findWindow(title);
        bool painted = false;
        while (window && !painted && Clock::now() - started < std::chrono::seconds(20)) {
            // The background right of the panel: black until the first frame arrives.
            const std::uint32_t p = display.clientPixels(*window, 600, 220, 1, 1).at(0, 0);
            painted = (p & 0xFFFFFF) != 0;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        if (!painted) {
            state.SkipWithError("no first frame");
            break;
        }
        state.SetIterationTime(seconds);
        showcase.kill(SIGKILL);
        showcase.wait(5);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExecToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--program=", 10) == 0) program = argv[i] + 10;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
