#include "ShowcaseDriver.h"

#include <memory>
#include <stdexcept>

#include "plat/runtime/Diagnostics.h"


namespace showcase::testing {

using plat::Application;
namespace host = plat::host;

ShowcaseDriver::ShowcaseDriver(double scale) {
    // A fresh application object for every test, as a fresh process would have.
    if (Form1) throw std::logic_error("one ShowcaseDriver at a time");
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
    Application->CreateForm(Form1);
    Application->CreateForms();
    Application->ShowMainForm();
    Application->ProcessMessages();
    // As the program does once its first frame is shown.
    Application->ReadPendingBooks();
}

ShowcaseDriver::~ShowcaseDriver() {
    delete Form1;
    Form1 = nullptr;
    Application->ResetForTests();
}

// What a user sees once the action is over: transitions run to their end on the virtual clock.
void ShowcaseDriver::pump() {
    Application->ProcessMessages();
    const plat::AnimationClock& animations = Application->Animations();
    for (int frame = 0; animations.hasRunning() && frame < 600; ++frame) {
        host_->advance(plat::AnimationClock::kFrameInterval);
        Application->ProcessMessages();
    }
}

std::vector<std::string> ShowcaseDriver::diagnostics() const { return plat::CollectDiagnostics(form()); }

void ShowcaseDriver::click(float x, float y) {
    host_->click(window(), x, y + menuHeight());
    pump();
}
void ShowcaseDriver::press(float x, float y) {
    host_->mouseMove(window(), x, y + menuHeight());
    host_->mouseDown(window(), x, y + menuHeight());
    pump();
}
void ShowcaseDriver::release(float x, float y) {
    host_->mouseUp(window(), x, y + menuHeight());
    pump();
}
void ShowcaseDriver::move(float x, float y) {
    host_->mouseMove(window(), x, y + menuHeight(), host_->pendingEvents() ? 0 : 0);
    pump();
}
void ShowcaseDriver::wheel(float x, float y, int delta) {
    host_->mouseMove(window(), x, y + menuHeight());
    host_->wheel(window(), x, y + menuHeight(), delta);
    pump();
}
void ShowcaseDriver::key(host::Key k, host::Modifiers modifiers) {
    host_->keyDown(window(), k, modifiers);
    host_->keyUp(window(), k, modifiers);
    pump();
}
// As on a real window: characters arrive as text only while the system's text input is on,
// which the window turns on for a focused control that reads them.
void ShowcaseDriver::type(const std::string& utf8) {
    if (host_->textInputActive(window())) host_->typeText(window(), utf8);
    pump();
}
void ShowcaseDriver::clickWindow(float x, float y) {
    host_->click(window(), x, y);
    pump();
}

plat::gfx::PointF ShowcaseDriver::centreOf(const plat::TControl& control) const {
    const plat::gfx::PointF p = control.LocalToAbsolute({control.Width() / 2, control.Height() / 2});
    return {p.x, p.y - menuHeight()};
}

void ShowcaseDriver::clickOn(const plat::TControl& control) {
    const plat::gfx::PointF p = centreOf(control);
    click(p.x, p.y);
}

}  // namespace showcase::testing
