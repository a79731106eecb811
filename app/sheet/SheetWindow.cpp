#include "SheetWindow.h"

#include "plat/runtime/TApplication.h"

namespace showcase {

namespace {
// Transitions end within a second; a look that animates for ever is pictured after ten.
constexpr int kMostFrames = 600;
}  // namespace

void SheetWindow::pump() {
    plat::Application->ProcessMessages();
    const plat::AnimationClock& animations = plat::Application->Animations();
    for (int frame = 0; animations.hasRunning() && frame < kMostFrames; ++frame) {
        host_.advance(plat::AnimationClock::kFrameInterval);
        plat::Application->ProcessMessages();
    }
}

void SheetWindow::move(float x, float y) {
    host_.mouseMove(form_.WindowHandle(), x, y + menu());
    pump();
}

void SheetWindow::press(float x, float y) {
    host_.mouseMove(form_.WindowHandle(), x, y + menu());
    host_.mouseDown(form_.WindowHandle(), x, y + menu());
    pump();
}

void SheetWindow::release(float x, float y) {
    host_.mouseUp(form_.WindowHandle(), x, y + menu());
    pump();
}

void SheetWindow::click(float x, float y) {
    host_.click(form_.WindowHandle(), x, y + menu());
    pump();
}

void SheetWindow::key(plat::host::Key k) {
    host_.keyDown(form_.WindowHandle(), k);
    host_.keyUp(form_.WindowHandle(), k);
    pump();
}

plat::gfx::PointF SheetWindow::centreOf(const plat::TControl& control) const {
    const plat::gfx::PointF p = control.LocalToAbsolute({control.Width() / 2, control.Height() / 2});
    return {p.x, p.y - menu()};
}

void SheetWindow::clickOn(const plat::TControl& control) {
    const plat::gfx::PointF p = centreOf(control);
    click(p.x, p.y);
}

void SheetWindow::rest() {
    // Right of the panel, between the speed buttons' bar and the status bar: nothing there.
    move(600, 200);
    form_.SetFocused(nullptr);
    pump();
}

}  // namespace showcase
