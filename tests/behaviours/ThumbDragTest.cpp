// A thumb dragged along its track: grabbed only where it is drawn, held at the point it
// was grabbed, and showing hover and press by the drag, not by the pointer over it.

#include <gtest/gtest.h>

#include <limits>

#include "plat/controls/ThumbDrag.h"
#include "plat/scene/TControl.h"

namespace {

using plat::TControl;
using plat::ThumbDrag;

class ThumbDragTest : public testing::Test {
protected:
    void SetUp() override {
        track.SetBounds(0, 0, 100, 20);
        thumb->SetParent(&track);
        thumb->SetBounds(30, 0, 10, 20);
    }
    TControl track{nullptr};
    TControl* thumb = new TControl(&track);
    ThumbDrag drag;
};

TEST_F(ThumbDragTest, APressOnTheThumbHoldsItWhereItWasGrabbed) {
    ASSERT_TRUE(drag.Press(track, thumb, {35, 10}, true));
    EXPECT_TRUE(drag.Dragging());
    EXPECT_TRUE(thumb->IsPressed());
    // Grabbed 5 from its start: the pointer at 50 puts the start at 45 of 90.
    EXPECT_EQ(drag.FractionAt(50, 90), 0.5f);
    EXPECT_EQ(drag.FractionAt(-20, 90), 0.0f) << "kept on the track";
    EXPECT_EQ(drag.FractionAt(500, 90), 1.0f);
    // Held, it shows hover wherever the pointer goes.
    drag.Hover(track, thumb, {90, 10});
    EXPECT_TRUE(thumb->IsMouseOver());
    drag.Leave(thumb);
    EXPECT_TRUE(thumb->IsMouseOver()) << "a held thumb keeps its hover";
    // Let go away from it: neither pressed nor hovered.
    drag.Release(track, thumb, {90, 10});
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(thumb->IsPressed());
    EXPECT_FALSE(thumb->IsMouseOver());
}

TEST_F(ThumbDragTest, APressBesideOrOnAHiddenThumbGrabsNothing) {
    EXPECT_FALSE(drag.Press(track, thumb, {80, 10}, true));
    EXPECT_FALSE(drag.Press(track, nullptr, {35, 10}, true));
    thumb->SetVisible(false);
    EXPECT_FALSE(drag.Press(track, thumb, {35, 10}, true));
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(thumb->IsPressed());
}

TEST_F(ThumbDragTest, UpDownTracksGrabAlongTheirLengthAndACancelLetsGo) {
    thumb->SetBounds(0, 30, 20, 10);
    ASSERT_TRUE(drag.Press(track, thumb, {5, 38}, false));
    EXPECT_EQ(drag.FractionAt(48, 80), 0.5f) << "grabbed 8 down the thumb";
    drag.Cancel(thumb);
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(thumb->IsPressed());
    EXPECT_FALSE(thumb->IsMouseOver());
}

TEST(ThumbDragAlong, AStartAlongATravelIsAFractionAndNoTravelIsTheStart) {
    EXPECT_EQ(ThumbDrag::Along(25, 100), 0.25f);
    EXPECT_EQ(ThumbDrag::Along(25, 0), 0.0f);
    EXPECT_EQ(ThumbDrag::Along(25, -10), 0.0f);
    EXPECT_EQ(ThumbDrag::Along(std::numeric_limits<float>::quiet_NaN(), 100), 0.0f);
}

}  // namespace
