// A long seeded session of a random user at the real window, held at 640 x 480, printing
// how much memory the process holds as it goes: resident pixels and pages (VmRSS), the bytes
// the heap has handed out and not had back (in use, blocks of their own included), and what
// the kept text layouts hold.
// A cache without a bound shows as "in use" climbing with the events; memory the heap keeps
// but does not use (fragmentation) shows as RSS climbing while "in use" stays.
//
//   long_session [--events=N] [--every=N] [--seed=N] [--typing] [--trim] [--no-teardown]
//                [--zoom-to=N]
//
// --typing lets the user type text as well: stray characters among the other actions, and
// every thousand events a passage of 20 to 400 characters typed over the edit box's text,
// key by key (each key an event), as someone writing would; --trim gives free heap pages back to the system
// at every report, to tell the heap's own keeping from the program's; --no-teardown ends the
// process with the window still up, so a heap profiler lists all it holds as never freed;
// --zoom-to=N first zooms the panel by the wheel, a step a notch, to N times its size and
// back, reporting at the far end and back home.

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ShowcaseDriver.h"
#include "UserSession.h"
#include "plat/graphics/Text.h"
#include "plat/runtime/TApplication.h"

namespace {

constexpr char kPassage[] = "etaoin shrdlu cmfwyp vbgkqj xz ETAOIN.,";

struct Options {
    long events = 200000;
    long every = 10000;
    std::uint32_t seed = 1;
    bool typing = false;
    bool trim = false;
    bool teardown = true;
    long zoomTo = 0;
};

bool readNumber(std::string_view arg, std::string_view name, long& out) {
    if (!arg.starts_with(name)) return false;
    const std::string digits(arg.substr(name.size()));
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 10);
    if (digits.empty() || *end != '\0' || value <= 0) {
        std::fprintf(stderr, "long_session: %.*s wants a positive whole number\n", static_cast<int>(name.size()),
                     name.data());
        std::exit(2);
    }
    out = value;
    return true;
}

Options readOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long seed = 0;
        if (readNumber(arg, "--events=", o.events) || readNumber(arg, "--every=", o.every) ||
            readNumber(arg, "--zoom-to=", o.zoomTo))
            continue;
        if (readNumber(arg, "--seed=", seed)) {
            o.seed = static_cast<std::uint32_t>(seed);
        } else if (arg == "--typing") {
            o.typing = true;
        } else if (arg == "--trim") {
            o.trim = true;
        } else if (arg == "--no-teardown") {
            o.teardown = false;
        } else {
            std::fprintf(stderr, "long_session: unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return o;
}

// A figure of /proc/self/status, in KiB: "VmRSS:" for all resident pages, "RssAnon:" for
// those that are not pages of files (code, fonts) read in.
long statusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field)) return std::strtol(line.c_str() + field.size(), nullptr, 10);
    return -1;
}

void report(long events, const Options& o) {
    if (o.trim) malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    const plat::gfx::TextCacheStats text = plat::gfx::textCacheStats();
    std::printf("%8ld events  rss %7ld KiB (anon %7ld)  in use %7zu KiB  heap kept %7zu KiB  layouts %5zu (%zu KiB of text, "
                "about %zu KiB)\n",
                events, statusKiB("VmRSS:"), statusKiB("RssAnon:"), (heap.uordblks + heap.hblkhd) / 1024, (heap.arena + heap.hblkhd) / 1024, text.kept,
                text.keptTextBytes / 1024, text.keptLayoutBytes / 1024);
    std::fflush(stdout);
}

// Wheel notches over the panel until its scale reaches `scale`, each notch drawn. The pointer
// stays on the panel's own margin by its top-left corner, the point zooming leaves in place.
void zoomPanelTo(showcase::testing::ShowcaseDriver& driver, float scale) {
    plat::TControl& panel = *driver.form().Panel1;
    const int delta = panel.Scale()->X() < scale ? 120 : -120;
    for (int notches = 0; notches < 1000; ++notches) {
        const float now = panel.Scale()->X();
        if (delta > 0 ? now >= scale - 0.05f : now <= scale + 0.05f) return;
        const plat::gfx::PointF corner = panel.LocalToAbsolute({4, 4});
        const plat::gfx::PointF client = driver.form().WindowToClient(corner);
        driver.wheel(client.x, client.y, delta);
        driver.host().takePresentedRects(driver.window());
        if (panel.Scale()->X() == now) {
            std::fprintf(stderr, "long_session: the wheel over the panel did not zoom it\n");
            std::exit(1);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = readOptions(argc, argv);
    std::printf("seed %u, %s, window 640 x 480%s\n", o.seed, o.typing ? "with typing" : "without typing",
                o.trim ? ", heap trimmed at each report" : "");
    fuzzing::UserSession session({.typing = o.typing, .resizing = false});
    showcase::testing::ShowcaseDriver& driver = session.driver();
    report(0, o);
    if (o.zoomTo > 0) {
        zoomPanelTo(driver, static_cast<float>(o.zoomTo));
        std::printf("zoomed to %g\n", static_cast<double>(driver.form().Panel1->Scale()->X()));
        report(0, o);
        zoomPanelTo(driver, 1);
        std::printf("zoomed back to %g\n", static_cast<double>(driver.form().Panel1->Scale()->X()));
        report(0, o);
    }
    std::mt19937 random(o.seed);
    std::vector<std::uint8_t> bytes(4096);
    long events = 0;
    while (events < o.events && !plat::Application->Terminated()) {
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        fuzzing::ByteStream stream(bytes);
        while (!stream.empty() && events < o.events && !plat::Application->Terminated()) {
            session.step(stream);
            // What the headless host records for tests to read is not the window's memory.
            driver.host().takePresentedRects(driver.window());
            driver.forgetMessages();
            if (++events % o.every == 0) report(events, o);
            if (o.typing && events % 1000 == 0 && !plat::Application->Terminated()) {
                // A fresh passage over the old one, as the box holds no more than a passage.
                driver.clickOn(*driver.form().Edit1);
                driver.key(plat::host::Key::A, plat::host::kControl);
                for (std::uint32_t keys = 20 + random() % 381; keys > 0 && events < o.events; --keys) {
                    driver.type(std::string(1, kPassage[random() % (sizeof kPassage - 1)]));
                    driver.host().takePresentedRects(driver.window());
                    if (++events % o.every == 0) report(events, o);
                }
            }
        }
    }
    if (events % o.every != 0) report(events, o);
    std::printf("the edit box holds %zu bytes of text\n", driver.form().Edit1->Text().size());
    if (const std::string broken = session.check(); !broken.empty()) {
        std::fprintf(stderr, "long_session: %s\n", broken.c_str());
        return 1;
    }
    if (!o.teardown) std::_Exit(0);
    return 0;
}
