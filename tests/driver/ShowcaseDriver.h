#pragma once
// Starts the real application on the headless host, builds TForm1 from its embedded
// definition, and gives tests the window, its components and real input in client
// coordinates (the controls' area below the menu bar).

#include <string>
#include <vector>

#include "Unit1.h"
#include "plat/host/HeadlessHost.h"
#include "plat/runtime/TApplication.h"

namespace showcase::testing {

class ShowcaseDriver {
public:
    // `scale`: the display's, as the headless host shows the window (frames in physical pixels).
    explicit ShowcaseDriver(double scale = 1);
    ~ShowcaseDriver();

    TForm1& form() const { return *Form1; }
    plat::host::HeadlessHost& host() const { return *host_; }
    plat::host::WindowId window() const { return form().WindowHandle(); }
    float menuHeight() const { return static_cast<float>(form().MenuBarHeight()); }

    // Pointer input at client coordinates; each call dispatches what it queued and paints.
    void click(float x, float y);
    void press(float x, float y);
    void release(float x, float y);
    void move(float x, float y);
    void wheel(float x, float y, int delta);
    void key(plat::host::Key key, plat::host::Modifiers modifiers = 0);
    void type(const std::string& utf8);
    // The centre of a control in client coordinates, as drawn.
    plat::gfx::PointF centreOf(const plat::TControl& control) const;
    void clickOn(const plat::TControl& control);
    // Input at window coordinates (the menu bar is at the top).
    void clickWindow(float x, float y);
    // Dispatches what is queued, paints, and lets running transitions finish.
    void pump();

    // What the definition and the style books skipped or refused, one line each.
    std::vector<std::string> diagnostics() const;

    // Message boxes shown so far, answered with OK as soon as they open.
    const std::vector<std::string>& messages() const { return messages_; }
    // Lets go of the record, for sessions too long to keep every box they saw.
    void forgetMessages() { messages_.clear(); }

private:
    plat::host::HeadlessHost* host_ = nullptr;
    std::vector<std::string> messages_;
};

}  // namespace showcase::testing
