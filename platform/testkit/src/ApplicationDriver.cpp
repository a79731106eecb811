#include "plat/testkit/ApplicationDriver.h"

#include <memory>
#include <stdexcept>

namespace plat::testkit {

ApplicationDriver::ApplicationDriver(double scale) {
    // A fresh application for every driver, as a fresh process would have.
    if (Application->MainForm()) throw std::logic_error("one ApplicationDriver at a time");
    auto headless = std::make_unique<host::HeadlessHost>(scale);
    host_ = headless.get();
    Application->UseHost(std::move(headless));
    // A message box is answered as a user would: it is read, then OK is pressed.
    host_->setIdleHook([this] {
        for (host::WindowId w : host_->windows()) {
            const host::WindowOptions& o = host_->options(w);
            if (o.kind == host::WindowKind::Dialog && host_->isShown(w)) {
                messages_.push_back(o.accessibleText);
                host_->keyDown(w, host::Key::Enter);
                return true;
            }
        }
        return false;
    });
    Application->Initialize();
}

ApplicationDriver::~ApplicationDriver() { Application->ResetForTests(); }

void ApplicationDriver::started(TForm& form) {
    window_ = &form;
    Application->ShowMainForm();
    Application->ProcessMessages();
    // As the program does once its first frame is shown.
    Application->ReadPendingBooks();
}

// What a user sees once the action is over: transitions run to their end on the virtual clock.
void ApplicationDriver::pump() {
    Application->ProcessMessages();
    const AnimationClock& animations = Application->Animations();
    for (int frame = 0; animations.hasRunning() && frame < 600; ++frame) {
        host_->advance(AnimationClock::kFrameInterval);
        Application->ProcessMessages();
    }
}

gfx::PointF ApplicationDriver::toWindow(float x, float y) const { return window_->ClientToWindow({x, y}); }

void ApplicationDriver::click(float x, float y) {
    const gfx::PointF at = toWindow(x, y);
    host_->click(window(), at.x, at.y);
    pump();
}
void ApplicationDriver::press(float x, float y) {
    const gfx::PointF at = toWindow(x, y);
    host_->mouseMove(window(), at.x, at.y);
    host_->mouseDown(window(), at.x, at.y);
    pump();
}
void ApplicationDriver::release(float x, float y) {
    const gfx::PointF at = toWindow(x, y);
    host_->mouseUp(window(), at.x, at.y);
    pump();
}
void ApplicationDriver::move(float x, float y) {
    const gfx::PointF at = toWindow(x, y);
    host_->mouseMove(window(), at.x, at.y);
    pump();
}
void ApplicationDriver::wheel(float x, float y, int delta) {
    const gfx::PointF at = toWindow(x, y);
    host_->mouseMove(window(), at.x, at.y);
    host_->wheel(window(), at.x, at.y, delta);
    pump();
}
void ApplicationDriver::key(host::Key k, host::Modifiers modifiers) {
    host_->keyDown(window(), k, modifiers);
    host_->keyUp(window(), k, modifiers);
    pump();
}
// As on a real window: characters arrive as text only while the system's text input is on,
// which the window turns on for a focused control that reads them.
void ApplicationDriver::type(const std::string& utf8) {
    if (host_->textInputActive(window())) host_->typeText(window(), utf8);
    pump();
}
void ApplicationDriver::clickWindow(float x, float y) {
    host_->click(window(), x, y);
    pump();
}

gfx::PointF ApplicationDriver::centreOf(const TControl& control) const {
    return window_->WindowToClient(control.LocalToAbsolute({control.Width() / 2, control.Height() / 2}));
}

void ApplicationDriver::clickOn(const TControl& control) {
    const gfx::PointF p = centreOf(control);
    click(p.x, p.y);
}

}  // namespace plat::testkit
