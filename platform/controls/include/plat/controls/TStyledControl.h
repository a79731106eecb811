#pragma once
// A control that takes its look from a style object found by key: the window's style
// book first, then the library's default style. The found object is copied; the copy is
// the control's backmost child and fills its bounds. Parts are bound by StyleName.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plat/controls/LookContract.h"
#include "plat/scene/TControl.h"
#include "plat/styles/IStyledControl.h"
#include "plat/styles/StyleContext.h"
#include "plat/styles/StyleTriggers.h"

namespace plat {

class IWindow;
class TStyleBook;

class TStyledControl : public TControl, public styles::IStyledControl {
    PLAT_CLASS(TStyledControl)
public:
    explicit TStyledControl(TComponent* owner);
    ~TStyledControl() override;

    const std::string& StyleLookup() const override { return styleLookup_; }
    void SetStyleLookup(const std::string& key);

    // Marks the look to be looked up again before the next paint (after a style switch).
    void NeedStyleLookup();
    bool NeedsStyleLookup() const { return needsLookup_; }
    // Looks the style up now if it is marked. When nothing is found the control keeps the
    // look it has.
    void ApplyStyleLookup();
    // The style copy in use, or null.
    TControl* ResourceLink() const override { return resourceLink_.get(); }
    const TControl* StyleSource() const override { return styleSource_; }
    const TStyleBook* StyleSourceBook() const override { return styleSourceBook_; }
    // A part of the style copy by StyleName, or null. Controls nested in the copy are
    // found, their own looks are not searched.
    TControl* FindStylePart(std::string_view styleName) const;
    template <class T>
    T* FindStylePart(std::string_view styleName) const {
        return dynamic_cast<T*>(FindStylePart(styleName));
    }
    // The part of the library's default look for this control, for a part the look in use
    // lacks; the default style lives for the whole run.
    const TControl* FindDefaultStylePart(std::string_view styleName) const;
    template <class T>
    const T* FindStylePartOrDefault(std::string_view styleName) const {
        if (T* own = FindStylePart<T>(styleName)) return own;
        return dynamic_cast<const T*>(FindDefaultStylePart(styleName));
    }

    // The parts this class takes from its look; none by default.
    virtual const LookContract& LookParts() const;
    // The required parts the look in use lacks (for the diagnostics).
    const std::vector<std::string_view>& MissingParts() const { return missingParts_; }

    // The key used when StyleLookup is empty: the class name without its first letter, + "style".
    std::string DefaultStyleLookupName() const override;
    // The book the control follows: its window's (a drop-down is shown in the window of its opener).
    const TStyleBook* StyleBookInUse() const;
    const TControl& AsControl() const override { return *this; }
    // The window the control is shown in; null while it is in none.
    IWindow* Window() const;
    // Where the control's looks are sought: its window's styling; outside a window the
    // default style alone.
    const styles::StyleContext& StyleContextInUse() const;

    // While a style with a "FixedSize" or "FixedHeight" marker is worn, sizes set on the
    // control are replaced by the style object's.
    void SetWidth(float w) override;
    void SetHeight(float h) override;
    void SetSize(float w, float h) override;

protected:
    // After the declared parts are bound: what else the control takes from a new copy.
    virtual void ApplyStyle() {}
    // Lets go of the parts before the copy is replaced.
    virtual void FreeStyle() {}
    // Runs the style's triggers that name the state.
    void StateChanged(ControlState state) override;
    // Looks the style up if no one did before painting.
    void Paint(gfx::Canvas& canvas) override;
    void Prepare() override { ApplyStyleLookup(); }
    // The window this control is itself, if it is one.
    virtual IWindow* OwnWindow() const { return nullptr; }

private:
    void replaceStyle(std::unique_ptr<TControl> copy, const TControl& source, const TStyleBook* sourceBook);
    void removeStyle();
    void applySizeMarkers(const TControl& copy, const TControl& source);
    void bindParts();
    void unbindParts();

    std::string styleLookup_;
    std::unique_ptr<TControl> resourceLink_;  // the look: no component of anyone, owned here
    const TControl* styleSource_ = nullptr;
    const TStyleBook* styleSourceBook_ = nullptr;
    bool needsLookup_ = true;
    std::optional<float> fixedWidth_, fixedHeight_;
    std::vector<std::string_view> missingParts_;
    styles::StyleTriggers triggers_;
    // The window found for the scene the control was last in: the scene is remembered (and
    // forgotten on every move) below, so only a change of scene asks again.
    mutable const IScene* windowFor_ = nullptr;
    mutable IWindow* window_ = nullptr;
};

}  // namespace plat
