#pragma once
// Drives a program built on the library through the real application object on the
// headless host: input injected as a user gives it, at client coordinates (the controls'
// area, below the menu bar) mapped to the window as the window maps them, the run loop
// pumped on the virtual clock until transitions end, and message boxes read and answered.
// A program's own driver derives from it and starts its main window with start().

#include <string>
#include <vector>

#include "plat/host/HeadlessHost.h"
#include "plat/runtime/TApplication.h"

namespace plat::testkit {

class ApplicationDriver {
public:
    // `scale`: the display's, as the headless host shows the window (frames in physical pixels).
    explicit ApplicationDriver(double scale = 1);
    virtual ~ApplicationDriver();
    ApplicationDriver(const ApplicationDriver&) = delete;
    ApplicationDriver& operator=(const ApplicationDriver&) = delete;

    host::HeadlessHost& host() const { return *host_; }
    TForm& mainForm() const { return *window_; }
    host::WindowId window() const { return window_->WindowHandle(); }

    // Pointer input at client coordinates; each call dispatches what it queued and paints.
    void click(float x, float y);
    void press(float x, float y);
    void release(float x, float y);
    void move(float x, float y);
    void wheel(float x, float y, int delta);
    void key(host::Key key, host::Modifiers modifiers = 0);
    void type(const std::string& utf8);
    // The centre of a control in client coordinates, as drawn.
    gfx::PointF centreOf(const TControl& control) const;
    void clickOn(const TControl& control);
    // Input at window coordinates (the menu bar is at the top).
    void clickWindow(float x, float y);
    // Dispatches what is queued, paints, and lets running transitions finish.
    void pump();

    // Message boxes shown so far, answered with OK as soon as they open.
    const std::vector<std::string>& messages() const { return messages_; }
    // Lets go of the record, for sessions too long to keep every box they saw.
    void forgetMessages() { messages_.clear(); }

protected:
    // Creates the main window into `global` (the program's form variable), shows it and
    // draws its first frame.
    template <class F>
    void start(F*& global) {
        Application->CreateForm(global);
        Application->CreateForms();
        started(*global);
    }

private:
    void started(TForm& form);
    gfx::PointF toWindow(float x, float y) const;

    host::HeadlessHost* host_ = nullptr;
    TForm* window_ = nullptr;
    std::vector<std::string> messages_;
};

}  // namespace plat::testkit
