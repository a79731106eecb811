// What the check box and the radio button share: a left click released over the control,
// or Enter, uses it once; the mark is the control's state, and OnChange follows a change
// but not one made while loading.

#include <gtest/gtest.h>

#include "plat/controls/TCheckableControl.h"

namespace {

using namespace plat;

// Exposes the pointer and key handlers through a real subclass, and counts uses apart from changes
// so a test can tell which of the two went wrong.
class TProbe : public TCheckableControl {
public:
    using TCheckableControl::TCheckableControl;
    int used = 0;
    int changes = 0;

protected:
    void Used() override {
        ++used;
        SetIsChecked(!IsChecked());
    }
};

class Checkable : public testing::Test {
protected:
    void SetUp() override {
        probe.SetBounds(0, 0, 80, 20);
        // The lambda captures nothing, so it reaches the counter through the sender; the cast
        // holds because the handler is set only on a TProbe.
        probe.OnChange = TNotifyEvent(nullptr, [](TObject*, TObject* sender) { ++static_cast<TProbe*>(sender)->changes; });
    }
    TProbe probe{nullptr};
};

TEST_F(Checkable, AClickReleasedOverItOrEnterUsesIt) {
    probe.MouseDown(TMouseButton::mbLeft, {}, 10, 10);
    EXPECT_TRUE(probe.IsPressed());
    probe.MouseUp(TMouseButton::mbLeft, {}, 10, 10);
    EXPECT_EQ(probe.used, 1);
    EXPECT_TRUE(probe.IsChecked());
    EXPECT_TRUE(probe.State(ControlState::Checked)) << "the mark is the state the look follows";
    EXPECT_EQ(probe.changes, 1);

    TKey key = vk::Return;
    char32_t ch = 0;
    // KeyDown clears the key it takes, so the key must be a variable, and zero afterwards shows
    // that Enter went no further.
    probe.KeyDown(key, ch, {});
    EXPECT_EQ(key, 0) << "Enter is taken";
    EXPECT_EQ(probe.used, 2);
    EXPECT_FALSE(probe.IsChecked());
    EXPECT_EQ(probe.changes, 2);
}

TEST_F(Checkable, AReleaseAwayARightClickOrALostCaptureDoNothing) {
    probe.MouseDown(TMouseButton::mbLeft, {}, 10, 10);
    // The control is 80 wide, so x = 200 is outside it while the button is still down.
    probe.MouseMove({}, 200, 10);
    EXPECT_FALSE(probe.IsPressed()) << "pressed only while the pointer is over it";
    probe.MouseUp(TMouseButton::mbLeft, {}, 200, 10);
    probe.MouseDown(TMouseButton::mbRight, {}, 10, 10);
    probe.MouseUp(TMouseButton::mbRight, {}, 10, 10);
    probe.MouseDown(TMouseButton::mbLeft, {}, 10, 10);
    // The release below lands over the control, so only the lost capture keeps it from counting as
    // a click.
    probe.CaptureLost();
    probe.MouseUp(TMouseButton::mbLeft, {}, 10, 10);
    EXPECT_EQ(probe.used, 0);
    EXPECT_EQ(probe.changes, 0);
}

TEST_F(Checkable, AMarkSetWhileLoadingRaisesNoChange) {
    probe.BeginLoading();
    probe.SetIsChecked(true);
    probe.EndLoading();
    EXPECT_TRUE(probe.IsChecked());
    // Loading is over, but the mark is already true: setting it again is no change, so the count
    // stays 0.
    probe.SetIsChecked(true);
    EXPECT_EQ(probe.changes, 0);
}

}  // namespace
