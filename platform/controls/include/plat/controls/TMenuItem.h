#pragma once
// The window's main menu: a tree of items shown as a menu bar in one fixed system look.

#include <string>

#include "plat/core/TElement.h"

namespace plat {

class TMenuItem : public TElement {
    PLAT_CLASS(TMenuItem)
public:
    explicit TMenuItem(TComponent* owner);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& t);
    bool IsChecked() const { return checked_; }
    void SetIsChecked(bool c);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool r) { radioItem_ = r; }
    std::int64_t GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(std::int64_t g) { groupIndex_ = g; }
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool a) { autoCheck_ = a; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);

    bool IsSeparator() const { return text_ == "-"; }
    std::vector<TMenuItem*> Items() const;

    TNotifyEvent OnClick;
    // Chooses the item as a user would: a command raises OnClick; AutoCheck items flip.
    void Click();

private:
    void changed();
    std::string text_;
    bool checked_ = false, radioItem_ = false, autoCheck_ = false, enabled_ = true, visible_ = true;
    std::int64_t groupIndex_ = 0;
};

class TMainMenu : public TElement {
    PLAT_CLASS(TMainMenu)
public:
    explicit TMainMenu(TComponent* owner);
    std::vector<TMenuItem*> Items() const;
};

}  // namespace plat
