#pragma once
// The base of the style effects (glow, inner glow, shadow). An effect is a child of a part
// and changes how that part looks: it takes the part's silhouette (what the part and its
// children draw), renders it off-screen at the part's overall scale on screen, blurs it and
// colours it, and lays the result over the part. So a glow stays soft and its edge sharp on
// a turned and zoomed panel. An effect follows its part's size and takes no hits.
//
// With a Trigger ("IsFocused=true") the effect shows only while the wearing control's states
// match it; without one it always shows. A focus trigger never matches on a control whose
// DisableFocusEffect is set.

#include <cstdint>
#include <memory>
#include <string>

#include "plat/graphics/Color.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/PaintRecord.h"
#include "plat/scene/TControl.h"
#include "plat/styles/ITriggered.h"
#include "plat/styles/Trigger.h"

namespace plat {

class TEffect : public TControl, public styles::ITriggered {
    PLAT_CLASS(TEffect)
public:
    explicit TEffect(TComponent* owner);

    const std::string& Trigger() const { return triggerText_; }
    void SetTrigger(const std::string& text);
    // Published as "Enabled" and "Opacity": the effect's own switch and strength, apart
    // from the control properties of those names.
    bool EffectEnabled() const { return effectEnabled_; }
    void SetEffectEnabled(bool e);
    float EffectOpacity() const { return effectOpacity_; }
    void SetEffectOpacity(float o);
    // 0..1: the share of a blur reach of kFullSoftness local units.
    float Softness() const { return softness_; }
    void SetSoftness(float s);

    // Whether the effect shows now.
    bool IsActive() const { return active_; }

    StateBits WatchedStates() const override { return trigger_.states(); }
    void StyleApplied(const TControl& states) override;
    void StateChanged(const TControl& states, ControlState changed) override;

    static constexpr float kFullSoftness = 10;

protected:
    // The control's own state hook stays beside the trigger's of the same name.
    using TControl::StateChanged;
    // How the effect is built on the off-screen surfaces, in their pixels.
    struct Frame {
        const gfx::Surface& shape;    // the part's silhouette
        gfx::Canvas& out;             // what is laid over the part; transparent on entry
        gfx::Matrix partToPixels;     // the part's coordinates → off-screen pixels
        float scale;                  // off-screen pixels per local unit
        int blurRadius;             // per pass, in off-screen pixels
        int margin;                 // off-screen pixels around the part on every side
    };
    virtual void Compose(const Frame& frame) = 0;
    // Writes every value Compose() reads besides the frame (colours, offsets) into a
    // record of the painting, so that a kept picture of it stands in only for the same.
    virtual void RecordValues(gfx::PaintRecord& record) const = 0;
    // Extra reach beyond the blur in local units (a shadow's offset).
    virtual float ExtraReach() const { return 0; }
    // Paints the part's silhouette onto `target` through `partToPixels` (the shadow draws
    // it a second time, displaced).
    void PaintSilhouette(gfx::Canvas& target, const gfx::Matrix& partToPixels) const;
    // Re-evaluates whether the effect shows; repaints where it changed.
    void UpdateActive();
    void Changed();

    void Paint(gfx::Canvas& canvas) override;
    float PaintMargin() const override;
    bool DrawsFromParent() const override { return true; }

private:
    struct Layout {
        float scale = 0;  // off-screen pixels per local unit; 0: nothing to draw
        int blurRadius = 0;
        int margin = 0;
    };
    Layout layoutFor(float screenScale) const;
    bool shouldShow() const;

    std::string triggerText_;
    styles::Trigger trigger_;
    bool triggerBroken_ = false;
    bool effectEnabled_ = true;
    float effectOpacity_ = 1;
    float softness_ = 0.4f;
    bool active_ = false;
    const TControl* states_ = nullptr;  // the wearing control, once the style is applied
    // Off-screen surfaces kept from frame to frame: a repaint of the same size allocates nothing.
    std::unique_ptr<gfx::Canvas> shape_, out_;
    std::uint64_t composedKey_ = 0;
    bool composedValid_ = false;  // out_ holds the picture for composedKey_ and the current values
};

}  // namespace plat
