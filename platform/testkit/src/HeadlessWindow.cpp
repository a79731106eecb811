/*
 * Runs one form on its own host: queued input reaches the form in pump(), time moves in advance(),
 * and both end by painting what is pending.
 */
#include "plat/testkit/HeadlessWindow.h"

#include "plat/controls/Registration.h"

namespace plat::testkit {

HeadlessWindow::HeadlessWindow() {
    registerControlClasses();
    form = std::make_unique<TForm>(nullptr, WindowServices{&host, &animations, {}, &styles});
}

// The window goes before the host, the clock and the styling it uses.
HeadlessWindow::~HeadlessWindow() { form.reset(); }

void HeadlessWindow::show() {
    form->Show();
    pump();
}

void HeadlessWindow::pump() {
    host::Event e;
    while (host.waitEvent(e, std::nullopt)) form->HandleEvent(e);
    form->PaintPending();
}

void HeadlessWindow::advance(double seconds) {
    host.advance(seconds);
    // The host's clock has already moved, so the animations tick at the new time.
    animations.tick(host.now());
    form->PaintPending();
}

std::uint32_t HeadlessWindow::pixel(int x, int y) const { return host.frame(form->WindowHandle()).pixel(x, y); }

}  // namespace plat::testkit
