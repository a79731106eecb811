// A tiny program on the SDL host for the real-window tests: a main window filled with one
// colour that runs until it is asked to close, then exits 0. With --dialog it also opens a
// dialog owned by the main window; closing the dialog only destroys the dialog. With
// --dialog-again a new dialog opens each time one is closed. With --clipboard TEXT it puts
// TEXT on the clipboard at start, with --primary TEXT in the primary selection.
//
// Every present after the first marks only the top-left pixel dirty. The host must still
// put the whole frame on the screen after a resize (the window's pixels are new then), so
// the resize test sees the new colour everywhere only if it does.

#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "ProbeWindow.h"
#include "plat/host/SdlHost.h"

using namespace plat::host;

namespace {

struct Painted {
    WindowId window = kNoWindow;
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    std::uint32_t colour = 0;

    void present(Host& host, int w, int h, std::uint32_t c) {
        width = w;
        height = h;
        colour = c;
        pixels.assign(static_cast<std::size_t>(w) * h, c);
        const IntRect corner{0, 0, 1, 1};
        host.present(window, {pixels.data(), w, h, w * 4}, std::span(&corner, 1));
    }
};

IconImage icon(int size) {
    return {size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size, 0xFF808080)};
}

}  // namespace

int main(int argc, char** argv) {
    bool withDialog = false, dialogAgain = false;
    const char* clipboard = nullptr;
    const char* primary = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dialog") == 0) {
            withDialog = true;
        } else if (std::strcmp(argv[i], "--dialog-again") == 0) {
            withDialog = dialogAgain = true;
        } else if (std::strcmp(argv[i], "--clipboard") == 0 && i + 1 < argc) {
            clipboard = argv[++i];
        } else if (std::strcmp(argv[i], "--primary") == 0 && i + 1 < argc) {
            primary = argv[++i];
        } else {
            std::fprintf(stderr, "host probe: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    try {
        SdlHost host;
        WindowOptions mainOptions;
        mainOptions.title = probe::kMainTitle;
        mainOptions.clientWidth = probe::kMainWidth;
        mainOptions.clientHeight = probe::kMainHeight;
        mainOptions.icons = {icon(probe::kIconSmall), icon(probe::kIconLarge)};
        Painted main;
        main.window = host.createWindow(mainOptions);
        host.showWindow(main.window);
        main.present(host, probe::kMainWidth, probe::kMainHeight, probe::kMainColour);

        if (clipboard) host.setClipboardText(clipboard);
        if (primary) host.setPrimarySelectionText(primary);

        Painted dialog;
        const auto openDialog = [&] {
            WindowOptions options;
            options.kind = WindowKind::Dialog;
            options.owner = main.window;
            options.title = probe::kDialogTitle;
            options.clientWidth = probe::kDialogWidth;
            options.clientHeight = probe::kDialogHeight;
            dialog.window = host.createWindow(options);
            host.showWindow(dialog.window);
            dialog.present(host, probe::kDialogWidth, probe::kDialogHeight, probe::kDialogColour);
        };
        if (withDialog) openDialog();

        Event event;
        while (host.waitEvent(event, std::nullopt)) {
            if (event.type == EventType::QuitRequested) return 0;
            Painted* target = event.window == main.window ? &main : event.window == dialog.window ? &dialog : nullptr;
            if (!target) continue;
            switch (event.type) {
                case EventType::CloseRequested:
                    if (target == &main) return 0;
                    host.destroyWindow(dialog.window);
                    dialog.window = kNoWindow;
                    if (dialogAgain) openDialog();
                    break;
                case EventType::Resized:
                    target->present(host, event.width, event.height, probe::kResizedColour);
                    break;
                case EventType::Exposed:
                    target->present(host, target->width, target->height, target->colour);
                    break;
                default: break;
            }
        }
        std::fprintf(stderr, "host probe: the event queue ended\n");
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "host probe: %s\n", error.what());
        return 1;
    }
}
