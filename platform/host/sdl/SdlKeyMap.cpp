/*
 * Translates SDL key codes and modifier bits into the host's own Key and Modifiers values, keeping
 * no state. A key code is tried against the letter, digit and function-key ranges, then the keypad
 * table, then a switch of single keys; the first match wins. Modifier bits are translated
 * separately, and of them only Num Lock affects which key is reported.
 */
#include "SdlKeyMap.h"

namespace plat::host {

namespace {

// Unknown means the code is not in the table, so the caller goes on looking. Listed keys without a
// meaning of their own give Other, such as keypad 5 with Num Lock off, and that ends the search.
Key keypadKey(SDL_Keycode code, bool numLock) {
    struct KeypadKey {
        SDL_Keycode code;
        Key digit;   // Num Lock on
        Key cursor;  // Num Lock off
    };
    static constexpr KeypadKey keys[] = {
        {SDLK_KP_0, Key::Digit0, Key::Insert}, {SDLK_KP_1, Key::Digit1, Key::End},
        {SDLK_KP_2, Key::Digit2, Key::Down},   {SDLK_KP_3, Key::Digit3, Key::PageDown},
        {SDLK_KP_4, Key::Digit4, Key::Left},   {SDLK_KP_5, Key::Digit5, Key::Other},
        {SDLK_KP_6, Key::Digit6, Key::Right},  {SDLK_KP_7, Key::Digit7, Key::Home},
        {SDLK_KP_8, Key::Digit8, Key::Up},     {SDLK_KP_9, Key::Digit9, Key::PageUp},
        {SDLK_KP_PERIOD, Key::Other, Key::Delete},
    };
    for (const KeypadKey& k : keys)
        if (k.code == code) return numLock ? k.digit : k.cursor;
    return Key::Unknown;
}

}  // namespace

Key keyFromSdl(SDL_Keycode code, Uint16 sdlModifiers) {
    // Needs Key::A to Key::Z to be consecutive, as SDL's letter codes are: SDLK_c is 2 past
    // SDLK_a, so it gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    // Must come before the switch, which lists no keypad digits and would turn them into Other.
    if (const Key keypad = keypadKey(code, (sdlModifiers & KMOD_NUM) != 0); keypad != Key::Unknown) return keypad;
    switch (code) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_LGUI:
        case SDLK_RGUI: return Key::Super;
        case SDLK_APPLICATION:
        case SDLK_MENU: return Key::Menu;
        case SDLK_UNKNOWN: return Key::Unknown;
        default: return Key::Other;
    }
}

Modifiers modifiersFromSdl(Uint16 sdlModifiers) {
    Modifiers result = 0;
    if (sdlModifiers & KMOD_SHIFT) result |= kShift;
    if (sdlModifiers & KMOD_CTRL) result |= kControl;
    if (sdlModifiers & KMOD_ALT) result |= kAlt;
    if (sdlModifiers & KMOD_GUI) result |= kSuper;
    return result;
}

}  // namespace plat::host
