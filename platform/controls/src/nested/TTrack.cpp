/*
 * Places a thumb along a groove and turns mouse input into values. PlaceParts maps the value to a
 * thumb position; a drag runs the other way, with drag_ giving a fraction of the free travel that
 * the range turns back into a value. A left press that starts no drag moves the value by a page.
 * Both kinds of input go through userSets, which raises OnChange only if the value was taken.
 */
#include "plat/controls/TTrack.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
// A thumb standing for a tiny share of a long range stays big enough to grab.
constexpr float kMinThumbLength = 8;
}  // namespace

const ClassInfo& TTrack::StaticClass() {
    using T = TTrack;
    static const ClassInfo info = ClassBuilder<T>("TTrack", &TRangeControl::StaticClass())
                                      .creatable()
                                      .property<&T::ViewportSize, &T::SetViewportSize>("ViewportSize")
                                      .event<&T::OnChange>("OnChange")
                                      .build();
    return info;
}

TTrack::TTrack(TComponent* owner) : TRangeControl(owner) {}

void TTrack::userSets(float v) {
    if (UserSetsValue(v) && OnChange) OnChange(this);
}

// If no thumb is found, bindParts lists it as missing and leaves thumbPart_ null, and PlaceParts
// then does nothing.
const LookContract& TTrack::LookParts() const {
    static const LookContract parts =
        LookContract::Of<TTrack>().part<&TTrack::thumbPart_>("thumb", PartNeed::Required).build();
    return parts;
}

void TTrack::PlaceParts() {
    if (!thumbPart_) return;
    const bool h = Horizontal();
    const float length = h ? Width() : Height();
    const float across = h ? Height() : Width();
    const float range = Max() - Min();
    float thumb = h ? thumbPart_->Width() : thumbPart_->Height();
    const TBounds& m = *thumbPart_->Margins();
    // In a groove of 200, a viewport of 25 over a range of 100 gives a thumb of 50; a viewport of
    // 1 gives 2, raised to 8. The lower bound is itself limited to the length, since std::clamp
    // needs its bounds in order. Without a viewport or range the thumb keeps its size.
    if (ViewportSize() > 0 && range > 0) {
        // The thumb stands for the visible share and fills the groove across.
        thumb = std::clamp(length * ViewportSize() / range, std::min(kMinThumbLength, length), length);
        const float thick = std::max(0.0f, across - (h ? m.Top() + m.Bottom() : m.Left() + m.Right()));
        if (h) thumbPart_->SetSize(thumb, thick);
        else thumbPart_->SetSize(thick, thumb);
    }
    const float travel = std::max(0.0f, length - thumb);
    const float span = MaxValue() - Min();
    // With travel 150, Min 0 and MaxValue 75, a value of 30 puts the thumb at 60. An empty span
    // puts it at the start instead of dividing by zero.
    const float at = span > 0 ? std::round(travel * (Value() - Min()) / span) : 0;
    const float thick = h ? thumbPart_->Height() : thumbPart_->Width();
    const float centred = std::round((across - thick) / 2);
    thumbPart_->SetAlign(TAlignLayout::alNone);
    if (h) thumbPart_->Position()->SetPoint({at, centred});
    else thumbPart_->Position()->SetPoint({centred, at});
    Repaint();
}

// The thumb is drawn by its own look but worked through the track: it takes no hits itself.
TControl* TTrack::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!Visible() || !Enabled()) return nullptr;
    return HitTest() && PointInObject(clientPoint) ? this : nullptr;
}

void TTrack::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    // Press returns true when it has taken the press as a drag, and then no paging may follow.
    if (button != TMouseButton::mbLeft || drag_.Press(*this, thumbPart_, {x, y}, Horizontal())) return;
    // Beside the thumb: a page towards the press.
    const float page = ViewportSize() > 0 ? ViewportSize() : (Max() - Min()) / 10;
    // Only the near edge is compared. With the thumb at 60, value 30 and page 25, a press at 20
    // asks for 5 and one at 150 for 55.
    const float thumbAt = thumbPart_ ? (Horizontal() ? thumbPart_->Position()->X() : thumbPart_->Position()->Y()) : 0;
    userSets((Horizontal() ? x : y) < thumbAt ? Value() - page : Value() + page);
}

void TTrack::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (drag_.Dragging()) {
        const float thumb = Horizontal() ? thumbPart_->Width() : thumbPart_->Height();
        // The same free travel as in PlaceParts, so pointer and thumb keep step.
        const float travel = (Horizontal() ? Width() : Height()) - thumb;
        userSets(Range().ValueAt(drag_.FractionAt(Horizontal() ? x : y, travel)));
    }
    drag_.Hover(*this, thumbPart_, {x, y});
}

void TTrack::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button == TMouseButton::mbLeft) drag_.Release(*this, thumbPart_, {x, y});
}

void TTrack::MouseLeave() {
    TStyledControl::MouseLeave();
    drag_.Leave(thumbPart_);
}

// A drag cut short keeps the value it reached.
void TTrack::CaptureLost() { drag_.Cancel(thumbPart_); }

}  // namespace plat
