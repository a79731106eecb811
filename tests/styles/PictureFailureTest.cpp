// A part that fails to paint while its look is being recorded: the failure goes to the
// caller, and the window goes on drawing.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/graphics/Canvas.h"

namespace {

using namespace plat;

// A part of a look whose painting fails once, while its look is being recorded.
class FailingOncePart : public TControl {
public:
    using TControl::TControl;
    bool failed = false;

protected:
    void Paint(gfx::Canvas& canvas) override {
        if (!failed && canvas.isRecording()) {
            failed = true;
            throw std::runtime_error("a part that cannot paint");
        }
        canvas.fillRect(LocalRect(), gfx::Brush::solid(0xFFFF0000u));
    }
};

class PaintFailure : public styletest::TestWindow {};

// The failure goes to the caller; the next frame is drawn, not left written down.
TEST_F(PaintFailure, APartThatThrowsWhileItsLookIsKeptLeavesTheWindowDrawing) {
    auto book = styletest::bookFrom(styletest::styleText(R"(  object TLayout
    StyleName = 'boxstyle'
    object TRectangle
      Align = alContents
      Fill.Kind = bkGradient
      Stroke.Kind = bkNone
    end
  end
)"));
    form->SetStyleBook(book.get());
    auto* box = add<TStyledControl>(20, 20, 60, 40);
    box->SetStyleLookup("boxstyle");
    show();
    TControl& face = *box->ResourceLink()->Controls().front();
    // No component owns it: the test does, and takes it out of the look before the end.
    const auto failing = std::make_unique<FailingOncePart>(nullptr);
    failing->SetParent(&face);
    failing->SetBounds(10, 10, 20, 10);
    failing->SetPictureKept(true);
    face.Repaint();
    EXPECT_THROW(pump(), std::runtime_error);
    EXPECT_TRUE(failing->failed);
    form->InvalidateRect({0, 0, 200, 200});
    pump();
    EXPECT_EQ(pixel(35, 35), 0xFFFF0000u) << "the part is drawn on the next frame";
    failing->SetParent(nullptr);
    form->SetStyleBook(nullptr);
}

}  // namespace
