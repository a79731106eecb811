#pragma once
// The window's main menu bar and its drop-downs, in one fixed system look that no style
// changes. Mouse and keyboard as desktop menus work: a click opens a drop-down or chooses
// a command; F10 or Alt reaches the bar; arrows move; Enter chooses; Esc backs out.

#include <optional>
#include <vector>

#include "plat/graphics/Canvas.h"
#include "plat/graphics/Geometry.h"
#include "plat/host/Host.h"

namespace plat {

class TMainMenu;
class TMenuItem;

class MenuBar {
public:
    static constexpr int kHeight = 24;

    explicit MenuBar(TMainMenu& menu) : menu_(menu) {}

    // In window pixels; the bar spans the window's width at the top.
    void setWidth(int width) { width_ = width; }
    // Whether the bar or a drop-down takes pointer and key input now.
    bool active() const { return open_ >= 0 || keyboardMode_; }
    bool dropDownOpen() const { return open_ >= 0; }
    // The area to paint again after the menu's look changed.
    gfx::RectF damage() const;
    // Whether the look changed since the last call.
    bool takeChanged() {
        const bool c = changed_;
        changed_ = false;
        return c;
    }

    // Each returns true when the menu took the event.
    bool pointerDown(float x, float y);
    bool pointerMove(float x, float y);
    bool pointerUp(float x, float y);
    bool key(host::Key key, host::Modifiers modifiers);
    bool keyUp(host::Key key);
    void close();

    void paint(gfx::Canvas& canvas) const;

    // Where an item is shown now (on the bar, or in the open drop-down), in window pixels.
    std::optional<gfx::RectF> itemBounds(const TMenuItem& item) const;
    bool isOpen(const TMenuItem& item) const;

private:
    void enterOrLeave();
    struct Slot {
        TMenuItem* item;
        gfx::RectF rect;
    };
    std::vector<Slot> barSlots() const;
    std::vector<Slot> dropSlots() const;
    gfx::RectF dropRect() const;
    void markChanged();
    void open(int index);
    void choose(TMenuItem* item);
    int firstChoosable(int from, int step) const;

    TMainMenu& menu_;
    int width_ = 0;
    int open_ = -1;       // the bar item whose drop-down is open
    int highlight_ = -1;  // bar item under the pointer or selected by keys
    int dropHighlight_ = -1;
    bool keyboardMode_ = false;
    bool altAlone_ = false;
    int pressedSlot_ = -1;  // the bar command the press went down on
    gfx::RectF lastDamage_;
    bool changed_ = false;
};

}  // namespace plat
