/*
 * Translates host input into what controls receive, through two independent functions that keep no
 * state. One turns a single key into a single code; the other gathers modifier, mouse button,
 * touch and pen bits into a set. A key code says nothing of the modifiers held with it.
 */
#include "form/KeyMap.h"

namespace plat {

TKey toControlKey(host::Key key) {
    using host::Key;
    switch (key) {
        case Key::Enter: return vk::Return;
        case Key::Escape: return vk::Escape;
        case Key::Tab: return vk::Tab;
        case Key::Space: return vk::Space;
        case Key::Backspace: return vk::Back;
        case Key::Delete: return vk::Delete;
        case Key::Insert: return vk::Insert;
        case Key::Left: return vk::Left;
        case Key::Right: return vk::Right;
        case Key::Up: return vk::Up;
        case Key::Down: return vk::Down;
        case Key::Home: return vk::Home;
        case Key::End: return vk::End;
        case Key::PageUp: return vk::Prior;
        case Key::PageDown: return vk::Next;
        case Key::Shift: return vk::Shift;
        case Key::Control: return vk::Control;
        // The names cross here: Alt becomes Menu, while the host's Menu key becomes Apps.
        case Key::Alt: return vk::Menu;
        case Key::Menu: return vk::Apps;
        default: break;
    }
    // The arithmetic needs F1 to F12 to stay consecutive in host::Key: F5 gives 112 + 4 = 116.
    if (key >= Key::F1 && key <= Key::F12)
        return static_cast<TKey>(112 + (static_cast<int>(key) - static_cast<int>(Key::F1)));
    // Letters give the capital's code whether or not Shift is held, so C is 'A' + 2 = 67.
    if (key >= Key::A && key <= Key::Z) return static_cast<TKey>('A' + (static_cast<int>(key) - static_cast<int>(Key::A)));
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return static_cast<TKey>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0)));
    // A key with no case and outside the three ranges ends as None.
    return vk::None;
}

TShiftState toShiftState(host::Modifiers m) {
    TShiftState s;
    // Each bit is tested on its own, so several can be set together; bits not listed here are
    // dropped.
    if (m & host::kShift) s.include(TShiftStateFlag::ssShift);
    if (m & host::kControl) s.include(TShiftStateFlag::ssCtrl);
    if (m & host::kAlt) s.include(TShiftStateFlag::ssAlt);
    if (m & host::kLeftButton) s.include(TShiftStateFlag::ssLeft);
    if (m & host::kRightButton) s.include(TShiftStateFlag::ssRight);
    if (m & host::kMiddleButton) s.include(TShiftStateFlag::ssMiddle);
    if (m & host::kTouch) s.include(TShiftStateFlag::ssTouch);
    if (m & host::kPen) s.include(TShiftStateFlag::ssPen);
    return s;
}

}  // namespace plat
