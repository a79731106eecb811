#include "plat/styles/TEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// What a part draws of itself is its Paint; the scene keeps that protected so that only
// painting calls it, and drawing a part's silhouette off-screen is painting. A class that
// derives from TControl without overriding Paint may name it.
struct PaintAccess : TControl {
    static constexpr void (TControl::*paint)(gfx::Canvas&) = &PaintAccess::Paint;
};

// Below this many pixels per unit the effect would be a speck: it is left out. Above
// kMaxPixels a side, the off-screen picture is drawn coarser and stretched, and the blur
// stops widening: at a zoom of 40 a glow would otherwise cost half a second a frame.
constexpr float kMinScale = 0.02f;
constexpr float kMaxPixels = 768;
constexpr int kMaxBlurRadius = 12;
constexpr int kBlurPasses = 3;  // three box passes come close to a gaussian

// Pixels per local unit of a transform, whatever it turns or mirrors; 0 when it squashes.
float scaleOf(const gfx::Matrix& m) {
    const double det = static_cast<double>(m.m11) * m.m22 - static_cast<double>(m.m12) * m.m21;
    if (!std::isfinite(det)) return 0;
    return static_cast<float>(std::sqrt(std::fabs(det)));
}

// A transparent canvas of the size, reused when it has it already.
gfx::Canvas& scratch(std::unique_ptr<gfx::Canvas>& kept, int width, int height) {
    if (!kept) kept = std::make_unique<gfx::Canvas>(width, height);
    kept->resize(width, height);
    kept->setMatrix(gfx::Matrix::identity());
    kept->clear(0);
    return *kept;
}

// What the composed picture depends on besides the effect's own values: the silhouette's
// coverage, its size and the scale (FNV-1a over the alpha bytes).
std::uint64_t silhouetteKey(const gfx::Surface& shape, int blurRadius, float scale) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(shape.width()) << 32 | static_cast<std::uint32_t>(shape.height()));
    mix(static_cast<std::uint64_t>(blurRadius));
    std::uint32_t scaleBits;
    std::memcpy(&scaleBits, &scale, sizeof scaleBits);
    mix(scaleBits);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(shape.pixels());
    for (int y = 0; y < shape.height(); ++y) {
        const std::uint8_t* row = bytes + static_cast<std::size_t>(y) * shape.stride();
        for (int x = 0; x < shape.width(); ++x) mix(row[4 * x + 3]);
    }
    return h;
}

void paintTree(const TControl& control, gfx::Canvas& target, const gfx::Matrix& toPixels) {
    target.setMatrix(toPixels);
    (const_cast<TControl&>(control).*PaintAccess::paint)(target);
    for (TElement* e : control.Children()) {
        auto* child = dynamic_cast<TControl*>(e);
        if (!child || !child->Visible() || !(child->Opacity() > 0) || dynamic_cast<TEffect*>(child)) continue;
        const bool layered = child->Opacity() < 1;
        if (layered) target.beginLayer(child->Opacity());
        paintTree(*child, target, child->LocalMatrix() * toPixels);
        if (layered) target.endLayer();
    }
}

}  // namespace

const ClassInfo& TEffect::StaticClass() {
    using E = TEffect;
    static const ClassInfo info = ClassBuilder<E>("TEffect", &TControl::StaticClass())
                                      .property<&E::Trigger, &E::SetTrigger>("Trigger")
                                      .property<&E::EffectEnabled, &E::SetEffectEnabled>("Enabled")
                                      .property<&E::EffectOpacity, &E::SetEffectOpacity>("Opacity")
                                      .property<&E::Softness, &E::SetSoftness>("Softness")
                                      .build();
    return info;
}

TEffect::TEffect(TComponent* owner) : TControl(owner) {
    SetHitTest(false);
    SetLocked(true);
    // The effect covers its part: it is laid out over the part's whole rectangle.
    SetAlign(TAlignLayout::alContents);
}

void TEffect::SetTrigger(const std::string& text) {
    triggerText_ = text;
    auto parsed = styles::Trigger::parse(text);
    trigger_ = parsed ? std::move(*parsed) : styles::Trigger{};
    // A trigger that cannot be read never matches: the effect stays off rather than always on.
    triggerBroken_ = !parsed;
    UpdateActive();
}

void TEffect::SetEffectEnabled(bool e) {
    if (e == effectEnabled_) return;
    effectEnabled_ = e;
    UpdateActive();
}

void TEffect::SetEffectOpacity(float o) {
    if (o == effectOpacity_) return;
    effectOpacity_ = o;
    Changed();
}

void TEffect::SetSoftness(float s) {
    if (s == softness_) return;
    InvalidateArea();
    softness_ = s;
    Changed();
}

void TEffect::Changed() {
    composedValid_ = false;
    // Softness and a shadow's offset decide how far around the part it paints.
    PaintBoundsChanged();
    if (active_ && !IsLoading()) InvalidateArea();
}

bool TEffect::shouldShow() const {
    if (!effectEnabled_ || !states_ || triggerBroken_) return false;
    if (trigger_.empty()) return true;
    if (trigger_.names(ControlState::Focused) && states_->DisableFocusEffect()) return false;
    return trigger_.matches(*states_);
}

void TEffect::UpdateActive() {
    const bool show = shouldShow();
    if (show == active_) return;
    // Where it was drawn, and where it will be: the margin it paints in comes and goes with it.
    InvalidateArea();
    active_ = show;
    PaintBoundsChanged();
    InvalidateArea();
}

void TEffect::StyleApplied(const TControl& states) {
    states_ = &states;
    UpdateActive();
}

void TEffect::StateChanged(const TControl& states, ControlState changed) {
    states_ = &states;
    if (trigger_.names(changed)) UpdateActive();
}

TEffect::Layout TEffect::layoutFor(float screenScale) const {
    const TControl* part = ParentControl();
    if (!part || !(screenScale >= kMinScale) || !std::isfinite(screenScale)) return {};
    const float w = part->Width(), h = part->Height();
    if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) return {};
    Layout l;
    l.scale = std::min(screenScale, kMaxPixels / std::max(w, h));
    const float softness = std::isfinite(softness_) ? std::clamp(softness_, 0.0f, 4.0f) : 0.4f;
    const float reach = std::max(1.0f, kFullSoftness * softness * l.scale);
    // Rounded up: the halo reaches as far in units at every scale, never short of it.
    l.blurRadius = std::clamp(static_cast<int>(std::ceil(reach / kBlurPasses - 0.01f)), 1, kMaxBlurRadius);
    const float extra = ExtraReach() * l.scale;
    l.margin = kBlurPasses * l.blurRadius + 2 + static_cast<int>(std::ceil(std::min(extra, kMaxPixels)));
    return l;
}

float TEffect::PaintMargin() const {
    if (!active_) return 0;
    const Layout l = layoutFor(scaleOf(AbsoluteMatrix()));
    if (l.scale <= 0) return 0;
    // A unit to spare: a device scale on the canvas may round the margin differently.
    return static_cast<float>(l.margin) / l.scale + 1;
}

void TEffect::PaintSilhouette(gfx::Canvas& target, const gfx::Matrix& partToPixels) const {
    if (const TControl* part = ParentControl()) paintTree(*part, target, partToPixels);
}

void TEffect::Paint(gfx::Canvas& canvas) {
    if (!active_) return;
    const TControl* part = ParentControl();
    // In the frame's own pixels: a display scale on the canvas sharpens the glow too.
    const Layout l = layoutFor(scaleOf(canvas.matrix()) * static_cast<float>(canvas.scale()));
    if (!part || l.scale <= 0) return;
    const int width = static_cast<int>(std::ceil(part->Width() * l.scale)) + 2 * l.margin;
    const int height = static_cast<int>(std::ceil(part->Height() * l.scale)) + 2 * l.margin;
    const auto margin = static_cast<float>(l.margin);
    const float m = margin / l.scale;
    const gfx::RectF destination{-m, -m, static_cast<float>(width) / l.scale - m, static_cast<float>(height) / l.scale - m};
    if (gfx::PaintRecord* record = canvas.recording()) {
        // What the part and its parts draw is recorded around this: here, what turns it into the effect.
        record->markEffect();
        record->put(&classInfo());
        record->put(effectOpacity_), record->put(softness_), record->put(l.scale), record->put(l.blurRadius);
        record->put(l.margin), record->put(part->Width()), record->put(part->Height());
        RecordValues(*record);
        canvas.touchArea(destination);
        return;
    }
    const gfx::Matrix toPixels = gfx::Matrix::scaling(l.scale, l.scale) * gfx::Matrix::translation(margin, margin);
    gfx::Canvas& shape = scratch(shape_, width, height);
    PaintSilhouette(shape, toPixels);
    // Blurring is the dear part: a repaint of the same silhouette at the same scale (a
    // focused button under a hovering pointer, a caret blinking beside it) keeps the result.
    const std::uint64_t key = silhouetteKey(shape.surface(), l.blurRadius, l.scale);
    if (!composedValid_ || key != composedKey_ || !out_) {
        gfx::Canvas& out = scratch(out_, width, height);
        Compose({shape.surface(), out, toPixels, l.scale, l.blurRadius, l.margin});
        composedKey_ = key;
        composedValid_ = true;
    }
    // Back through the part's own transform: turned, zoomed or mirrored as the part is.
    canvas.drawSurface(out_->surface(), destination);
}

}  // namespace plat
