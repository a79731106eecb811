/*
 * Lets a value be picked from a range with a thumb, by dragging, by clicking the track or by the
 * arrow keys, Home and End. Input turns into SetValue; RangeChanged places the thumb again and
 * reports OnChange. The thumb is either the look's own or that of a nested TTrack, and ThumbPart
 * hides the difference from the mouse code. press_ follows the held button, drag_ the thumb's
 * drag, and pressedOnTrack_ a press beside the thumb, which takes effect only on release.
 */
#include "plat/controls/TTrackBar.h"

#include <algorithm>
#include <cmath>

#include "plat/controls/TTrack.h"

namespace plat {

const ClassInfo& TTrackBar::StaticClass() {
    static const ClassInfo info = ClassBuilder<TTrackBar>("TTrackBar", &TRangeControl::StaticClass())
                                      .creatable()
                                      .property<&TTrackBar::Frequency, &TTrackBar::SetFrequency>("Frequency")
                                      .property<&TTrackBar::ViewportSize, &TTrackBar::SetViewportSize>("ViewportSize")
                                      .property<&TTrackBar::Tracking, &TTrackBar::SetTracking>("Tracking")
                                      .event<&TTrackBar::OnChange>("OnChange")
                                      .build();
    return info;
}

TTrackBar::TTrackBar(TComponent* owner) : TRangeControl(owner) { SetCanFocus(true); }

void TTrackBar::RangeChanged(RangeModel::Change change) {
    PlaceParts();
    // With tracking off a drag stays silent here and dragEnded reports it once; changes by key or
    // by a click on the track are reported at once either way.
    if (change.value && !IsLoading() && OnChange && (tracking_ || !drag_.Dragging())) OnChange(this);
}

// A look without a "thumb" of its own has one in a nested track.
const LookContract& TTrackBar::LookParts() const {
    using B = TTrackBar;
    static const LookContract parts = LookContract::Of<B>()
                                          .part<&B::trackPart_>("track", PartNeed::Optional)
                                          .part<&B::thumbPart_>("thumb", PartNeed::Optional).build();
    return parts;
}

TControl* TTrackBar::ThumbPart() const {
    if (thumbPart_) return thumbPart_;
    const auto* track = dynamic_cast<const TTrack*>(trackPart_);
    return track ? track->ThumbPart() : nullptr;
}

void TTrackBar::PlaceParts() {
    // A nested track places its own thumb.
    if (auto* track = dynamic_cast<TTrack*>(trackPart_); track && !thumbPart_) {
        track->SetOrientation(Orientation());
        track->SetViewportSize(0);
        // The maximum is raised first so that the new minimum never passes it: going from 0..100
        // to 200..300 runs through 0..300. The second SetMax brings it down when the range has
        // shrunk.
        track->SetMax(std::max(Max(), track->Max()));
        track->SetMin(Min());
        track->SetMax(Max());
        track->SetValue(Value());
        Repaint();
        return;
    }
    if (!thumbPart_) return;
    const float length = Horizontal() ? Width() : Height();
    const float thumb = Horizontal() ? thumbPart_->Width() : thumbPart_->Height();
    const float span = std::max(0.0f, length - thumb);
    // A bar 200 long with a thumb of 20 leaves 180 to travel, so a fraction of 0.5 puts the
    // thumb's start at 90.
    const float at = std::round(span * Range().Fraction());
    if (Horizontal()) thumbPart_->Position()->SetPoint({at, std::round((Height() - thumbPart_->Height()) / 2)});
    else thumbPart_->Position()->SetPoint({std::round((Width() - thumbPart_->Width()) / 2), at});
    Repaint();
}

float TTrackBar::valueAt(float along) const {
    const TControl* thumbPart = ThumbPart();
    const float thumb = thumbPart ? (Horizontal() ? thumbPart->Width() : thumbPart->Height()) : 0;
    const float travel = (Horizontal() ? Width() : Height()) - thumb;
    // A click centres the thumb on the pointer: with a thumb of 20, a click at 110 asks for a
    // thumb that starts at 100.
    return Range().ValueAt(drag_.Dragging() ? drag_.FractionAt(along, travel) : ThumbDrag::Along(along - thumb / 2, travel));
}

// The parts, nested controls among them, are worked through the track bar.
TControl* TTrackBar::ObjectAtPoint(gfx::PointF clientPoint) {
    if (!Visible() || !Enabled()) return nullptr;
    return HitTest() && PointInObject(clientPoint) ? this : nullptr;
}

void TTrackBar::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    if (!press_.down(*this, button, PressTracker::Shows::WhileHeld)) return;
    if (!drag_.Press(*this, ThumbPart(), {x, y}, Horizontal())) pressedOnTrack_ = true;
}

void TTrackBar::MouseMove(TShiftState shift, float x, float y) {
    TStyledControl::MouseMove(shift, x, y);
    if (drag_.Dragging()) SetValue(valueAt(Horizontal() ? x : y));
    drag_.Hover(*this, ThumbPart(), {x, y});
}

void TTrackBar::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    press_.up(*this, button, x, y);
    // Letting go outside the bar gives up the click and leaves the value alone.
    if (pressedOnTrack_ && LocalRect().contains({x, y})) SetValue(valueAt(Horizontal() ? x : y));
    // Comes before Release, because dragEnded asks drag_ whether a drag is still going on.
    dragEnded();
    drag_.Release(*this, ThumbPart(), {x, y});
}

void TTrackBar::MouseLeave() {
    TStyledControl::MouseLeave();
    drag_.Leave(ThumbPart());
}

// A drag cut short keeps the value it reached; a press on the track moves nothing.
void TTrackBar::CaptureLost() {
    press_.cancel(*this);
    dragEnded();
    drag_.Cancel(ThumbPart());
}

void TTrackBar::dragEnded() {
    if (drag_.Dragging() && !tracking_ && OnChange) OnChange(this);
    pressedOnTrack_ = false;
}

void TTrackBar::KeyDown(TKey& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    switch (key) {
        case vk::Left:
        // Up lowers the value because PlaceParts puts a vertical bar's minimum at the top.
        case vk::Up: SetValue(Value() - 1); break;
        case vk::Right:
        case vk::Down: SetValue(Value() + 1); break;
        case vk::Home: SetValue(Min()); break;
        case vk::End: SetValue(Max()); break;
        default: return;
    }
    key = 0;
}

}  // namespace plat
