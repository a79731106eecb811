#pragma once
// A real window on the headless host, for tests that need painting, states and the clock.

#include <gtest/gtest.h>

#include <memory>

#include "plat/controls/Registration.h"
#include "plat/host/HeadlessHost.h"
#include "plat/window/TForm.h"

namespace styletest {

class TestWindow : public testing::Test {
protected:
    void SetUp() override {
        plat::registerControlClasses();
        form = std::make_unique<plat::TForm>(nullptr, plat::WindowServices{&host, &animations, {}, &styles});
    }
    void TearDown() override {
        form.reset();
    }

    template <class T>
    T* add(float x, float y, float w, float h, plat::TControl* parent = nullptr) {
        auto* c = new T(form.get());
        c->SetParent(parent ? parent : form.get());
        c->SetBounds(x, y, w, h);
        return c;
    }

    void show() {
        form->Show();
        pump();
    }
    // Delivers queued input and paints what it changed.
    void pump() {
        plat::host::Event e;
        while (host.waitEvent(e, std::nullopt)) form->HandleEvent(e);
        form->PaintPending();
    }
    // Moves the virtual clock and the animations with it, then paints.
    void advance(double seconds) {
        host.advance(seconds);
        animations.tick(host.now());
        form->PaintPending();
    }
    std::uint32_t pixel(int x, int y) const { return host.frame(form->WindowHandle()).pixel(x, y); }

    plat::host::HeadlessHost host;
    plat::AnimationClock animations;
    plat::styles::StyleContext styles;
    std::unique_ptr<plat::TForm> form;
};

}  // namespace styletest
