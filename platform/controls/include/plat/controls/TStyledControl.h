#pragma once
// A control that takes its look from a style object found by key: the window's style
// book first, then the library's default style. The found object is copied; the copy is
// the control's backmost child and fills its bounds. Parts are bound by StyleName.

#include <string>
#include <vector>

#include "plat/scene/TControl.h"

namespace plat {

class TStyleBook;

class TStyledControl : public TControl {
    PLAT_CLASS(TStyledControl)
public:
    explicit TStyledControl(TComponent* owner);
    ~TStyledControl() override;

    const std::string& StyleLookup() const { return styleLookup_; }
    void SetStyleLookup(const std::string& key);

    // Marks the look to be looked up again before the next paint (after a style switch).
    void NeedStyleLookup();
    // Looks the style up now if it is marked.
    void ApplyStyleLookup();
    // The style copy in use, or null.
    TControl* ResourceLink() const { return resourceLink_; }
    // A part of the style copy by StyleName, or null.
    TControl* FindStylePart(std::string_view styleName) const;
    template <class T>
    T* FindStylePart(std::string_view styleName) const {
        return dynamic_cast<T*>(FindStylePart(styleName));
    }

    // The key used when StyleLookup is empty: the class name without its first letter, + "style".
    virtual std::string DefaultStyleLookupName() const;
    // The book the control follows: the window's, or a book given by a pop-up (drop-downs).
    virtual const TStyleBook* StyleBookInUse() const;

protected:
    // Binds the parts of a new style copy; called after it is in place.
    virtual void ApplyStyle() {}
    // Lets go of the parts before the copy is replaced.
    virtual void FreeStyle() {}
    // Runs the style's triggers that name the state.
    void StateChanged(std::string_view state) override;
    void Loaded() override;

private:
    std::string styleLookup_;
    TControl* resourceLink_ = nullptr;
    bool needsLookup_ = true;
};

}  // namespace plat
