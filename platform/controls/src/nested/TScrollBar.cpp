/*
 * Keeps a scroll value within a range and mirrors it in the track of the current style. ApplyStyle
 * finds and hooks the track and arrow buttons, and FreeStyle forgets them; in between, setters
 * push the state to the track through syncTrack. Input from the track, arrows or wheel goes
 * through userSets, the one path that raises OnChange, so setting the value from code is silent.
 */
#include "plat/controls/TScrollBar.h"

#include <algorithm>
#include <cmath>

#include "plat/controls/TCustomButton.h"
#include "plat/controls/TTrack.h"

namespace plat {

const ClassInfo& TScrollBar::StaticClass() {
    using S = TScrollBar;
    static const ClassInfo info = ClassBuilder<S>("TScrollBar", &TStyledControl::StaticClass())
                                      .creatable()
                                      .property<&S::Orientation, &S::SetOrientation>("Orientation")
                                      .property<&S::Min, &S::SetMin>("Min")
                                      .property<&S::Max, &S::SetMax>("Max")
                                      .property<&S::Value, &S::SetValue>("Value")
                                      .property<&S::ViewportSize, &S::SetViewportSize>("ViewportSize")
                                      .property<&S::SmallChange, &S::SetSmallChange>("SmallChange")
                                      .event<&S::OnChange>("OnChange")
                                      .build();
    return info;
}

const ClassInfo& TSmallScrollBar::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TSmallScrollBar>("TSmallScrollBar", &TScrollBar::StaticClass()).creatable().build();
    return info;
}

TScrollBar::TScrollBar(TComponent* owner) : TStyledControl(owner) {}
TSmallScrollBar::TSmallScrollBar(TComponent* owner) : TScrollBar(owner) {}

void TScrollBar::SetOrientation(TOrientation o) {
    if (o == orientation_) return;
    orientation_ = o;
    // Another orientation wears other parts of the look.
    if (ResourceLink()) NeedStyleLookup();
}

void TScrollBar::SetMin(float v) {
    if (v == min_ || !std::isfinite(v)) return;
    min_ = v;
    // A minimum above the maximum pushes the maximum up instead of being refused: 20 on a range of
    // 0 to 10 gives 20 to 20. SetMax does the reverse.
    if (max_ < min_) max_ = min_;
    value_ = std::clamp(value_, min_, maxValue());
    syncTrack();
}

void TScrollBar::SetMax(float v) {
    if (v == max_ || !std::isfinite(v)) return;
    max_ = v;
    if (min_ > max_) min_ = max_;
    value_ = std::clamp(value_, min_, maxValue());
    syncTrack();
}

void TScrollBar::SetViewportSize(float v) {
    if (v == viewportSize_ || !std::isfinite(v)) return;
    viewportSize_ = std::max(0.0f, v);
    value_ = std::clamp(value_, min_, maxValue());
    syncTrack();
}

// The value marks the start of the visible part, so it stops one viewport short of max_: 0 to 100
// with a viewport of 30 scrolls to 70. A viewport larger than the range gives min_, which also
// keeps the bounds of the clamps in order.
float TScrollBar::maxValue() const { return std::max(min_, max_ - viewportSize_); }

void TScrollBar::SetValue(float v) {
    // NaN fails every ordered comparison, so the clamp could not bring it into range.
    if (!std::isfinite(v)) return;
    v = std::clamp(v, min_, maxValue());
    if (v == value_) return;
    value_ = v;
    syncTrack();
}

void TScrollBar::userSets(float v) {
    const float before = value_;
    SetValue(v);
    // Compares the stored value, not v, so pushing against an end raises no event.
    if (value_ != before && OnChange) OnChange(this);
}

void TScrollBar::syncTrack() {
    if (!track_) return;
    track_->SetOrientation(orientation_);
    // Widen before narrowing, so the track never clamps a value that stays in range.
    track_->SetMax(std::max(max_, track_->Max()));
    track_->SetMin(min_);
    track_->SetMax(max_);
    track_->SetViewportSize(viewportSize_);
    track_->SetValue(value_);
}

void TScrollBar::ApplyStyle() {
    TStyledControl::ApplyStyle();
    const bool h = horizontal();
    // A look may hold both orientations; the one not in use is hidden.
    for (const char* name : {"vtrack", "topbutton", "bottombutton", "htrack", "leftbutton", "rightbutton"}) {
        // The first letter alone decides the orientation, so a part added to this list must have a
        // name that fits the test.
        const bool forHorizontal = name[0] == 'h' || name[0] == 'l' || name[0] == 'r';
        if (TControl* part = FindStylePart(name)) part->SetVisible(forHorizontal == h);
    }
    track_ = FindStylePart<TTrack>(h ? "htrack" : "vtrack");
    less_ = FindStylePart<TCustomButton>(h ? "leftbutton" : "topbutton");
    more_ = FindStylePart<TCustomButton>(h ? "rightbutton" : "bottombutton");
    for (TCustomButton* button : {less_, more_}) {
        if (!button) continue;
        // Arrows act at once and leave the focus where it is.
        button->SetCanFocus(false);
        button->OnClick = TNotifyEvent(this, &TScrollBar::buttonClicked);
    }
    if (track_) {
        track_->OnChange = TNotifyEvent(this, &TScrollBar::trackChanged);
        syncTrack();
    }
}

void TScrollBar::FreeStyle() {
    // With track_ null, syncTrack does nothing; values set meanwhile reach the next track when
    // ApplyStyle syncs it.
    track_ = nullptr;
    less_ = more_ = nullptr;
    TStyledControl::FreeStyle();
}

void TScrollBar::trackChanged(TObject* self, TObject*) {
    auto& bar = *static_cast<TScrollBar*>(self);
    if (bar.track_) bar.userSets(bar.track_->Value());
}

void TScrollBar::buttonClicked(TObject* self, TObject* sender) {
    auto& bar = *static_cast<TScrollBar*>(self);
    // A step that is not finite counts as 0, so the arrow then leaves the value alone.
    const float step = std::isfinite(bar.smallChange_) ? bar.smallChange_ : 0;
    if (sender == bar.less_) bar.userSets(bar.value_ - step);
    else if (sender == bar.more_) bar.userSets(bar.value_ + step);
}

void TScrollBar::MouseWheel(TShiftState shift, int wheelDelta, bool& handled) {
    TStyledControl::MouseWheel(shift, wheelDelta, handled);
    // With nothing to scroll, the event stays unhandled for others to take. At the end of a real
    // range it is still marked handled, though the value does not move.
    if (handled || !(maxValue() > min_)) return;
    // A notch (120) moves three small steps, as a list moves three rows.
    userSets(value_ - static_cast<float>(wheelDelta) / 120.0f * smallChange_ * 3);
    handled = true;
}

}  // namespace plat
