/*
 * Presents a ranged value through a track and two arrow buttons taken from the current look. Input
 * from the track, the arrows and the wheel ends in userSets, which raises OnChange only if the
 * value was taken; PlaceParts goes the other way and copies range, viewport and value down to the
 * track. The part pointers are borrowed from the look: ApplyStyle fills them for the current
 * orientation and FreeStyle clears them.
 */
#include "plat/controls/TScrollBar.h"

#include <algorithm>
#include <cmath>

#include "plat/controls/TCustomButton.h"
#include "plat/controls/TTrack.h"

namespace plat {

const ClassInfo& TScrollBar::StaticClass() {
    using S = TScrollBar;
    static const ClassInfo info = ClassBuilder<S>("TScrollBar", &TRangeControl::StaticClass())
                                      .creatable()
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

TScrollBar::TScrollBar(TComponent* owner) : TRangeControl(owner) {}
TSmallScrollBar::TSmallScrollBar(TComponent* owner) : TScrollBar(owner) {}

// Another orientation wears other parts of the look.
void TScrollBar::OrientationChanged() {
    if (ResourceLink()) NeedStyleLookup();
}

void TScrollBar::userSets(float v) {
    if (UserSetsValue(v) && OnChange) OnChange(this);
}

void TScrollBar::PlaceParts() {
    if (!track_) return;
    track_->SetOrientation(Orientation());
    // Widen before narrowing, so the track never clamps a value that stays in range.
    track_->SetMax(std::max(Max(), track_->Max()));
    // Going from a track at 50..100 to a bar at 0..10, the maximum stays 100 while the minimum
    // drops to 0, and only then comes down to 10.
    track_->SetMin(Min());
    track_->SetMax(Max());
    track_->SetViewportSize(ViewportSize());
    track_->SetValue(Value());
}

void TScrollBar::ApplyStyle() {
    TStyledControl::ApplyStyle();
    const bool h = Horizontal();
    // A look may hold both orientations; the one not in use is hidden.
    for (const char* name : {"vtrack", "topbutton", "bottombutton", "htrack", "leftbutton", "rightbutton"}) {
        // The first letter is enough: h, l and r begin the horizontal names, v, t and b the
        // vertical ones.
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
        PlaceParts();
    }
}

void TScrollBar::FreeStyle() {
    // removeStyle calls this just before it destroys the old look, so pointers kept here would
    // dangle.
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
    // An infinite or NaN step counts as 0, so it can't carry the value off.
    const float step = std::isfinite(bar.smallChange_) ? bar.smallChange_ : 0;
    if (sender == bar.less_) bar.userSets(bar.Value() - step);
    else if (sender == bar.more_) bar.userSets(bar.Value() + step);
}

// With smallChange_ at 2, a delta of 120 at value 50 asks for 50 - 1 * 2 * 3 = 44; a negative
// delta raises the value.
void TScrollBar::MouseWheel(TShiftState shift, int wheelDelta, bool& handled) {
    TStyledControl::MouseWheel(shift, wheelDelta, handled);
    if (handled || !(Range().MaxValue() > Min())) return;
    // A notch (120) moves three small steps, as a list moves three rows.
    userSets(Value() - static_cast<float>(wheelDelta) / 120.0f * smallChange_ * 3);
    // Set even if the value did not move, as at the end of the range.
    handled = true;
}

}  // namespace plat
