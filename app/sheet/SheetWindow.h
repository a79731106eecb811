#pragma once
// The showcase window on the headless host, worked as a user would for the review sheet:
// pointer and keys at client positions, each followed by its transitions to their end on
// the virtual clock, and the frame the screen shows.

#include "Unit1.h"
#include "plat/host/HeadlessHost.h"

namespace showcase {

class SheetWindow {
public:
    SheetWindow(plat::host::HeadlessHost& host, TForm1& form) : host_(host), form_(form) {}

    TForm1& form() const { return form_; }
    const plat::host::HeadlessFrame& frame() const { return host_.frame(form_.WindowHandle()); }

    // Client positions (the controls' area, below the menu bar).
    void move(float x, float y);
    void press(float x, float y);
    void release(float x, float y);
    void click(float x, float y);
    void key(plat::host::Key key);
    plat::gfx::PointF centreOf(const plat::TControl& control) const;
    void clickOn(const plat::TControl& control);
    // The pointer away from every control, and no control focused.
    void rest();
    // What is queued dispatched and painted, and every transition run to its end.
    void pump();

private:
    float menu() const { return static_cast<float>(form_.MenuBarHeight()); }

    plat::host::HeadlessHost& host_;
    TForm1& form_;
};

}  // namespace showcase
