#pragma once
// A bare window on a headless host of its own, without an application: for tests of
// controls, looks and animations that need a real window's painting, states and clock but
// no program around them. The window, its host, its animation clock and its styling are
// members, for a test to reach as it needs.

#include <cstdint>
#include <memory>

#include "plat/host/HeadlessHost.h"
#include "plat/scene/AnimationClock.h"
#include "plat/styles/StyleContext.h"
#include "plat/window/TForm.h"

namespace plat::testkit {

class HeadlessWindow {
public:
    HeadlessWindow();
    ~HeadlessWindow();

    // A control of the window, made and placed at window-client coordinates.
    template <class T>
    T* add(float x, float y, float w, float h, TControl* parent = nullptr) {
        auto* c = new T(form.get());
        c->SetParent(parent ? parent : form.get());
        c->SetBounds(x, y, w, h);
        return c;
    }

    void show();
    // Delivers queued input and paints what it changed.
    void pump();
    // Moves the virtual clock and the animations with it, then paints.
    void advance(double seconds);
    std::uint32_t pixel(int x, int y) const;

    host::HeadlessHost host;
    AnimationClock animations;
    styles::StyleContext styles;
    std::unique_ptr<TForm> form;
};

}  // namespace plat::testkit
