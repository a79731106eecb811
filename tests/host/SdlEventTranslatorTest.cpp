// SDL's events as the library receives them. SDL events are plain structs, so no display is
// needed: the translator is fed what SDL would queue.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "SdlEventTranslator.h"
#include "SdlKeyMap.h"

using namespace plat::host;

namespace {

// Feeds hand-built SDL_Event structs to SdlEventTranslator and checks the Event that comes back,
// or that none does when the input is to be dropped. The fixture's builders fill in the structs,
// and FakeWindows tells the translator which window ids exist and how large they are. The
// translator remembers the held mouse buttons between calls, so the order of calls within a test
// matters; each test starts with a fresh translator. The key mapping function is tested on its own
// at the end.
constexpr WindowId kMain = 3;
constexpr WindowId kDialog = 4;
// The translator is constructed with this same value and recognises a wake by it. The next number
// up serves as a user event that belongs to somebody else.
constexpr Uint32 kWakeType = SDL_USEREVENT + 5;

// An id that is not in the map plays a window the host does not have: the lookup returns false and
// leaves width and height untouched.
class FakeWindows : public SdlWindowLookup {
public:
    bool clientSizeOf(WindowId window, int& width, int& height) const override {
        const auto found = sizes.find(window);
        if (found == sizes.end()) return false;
        width = found->second.first;
        height = found->second.second;
        return true;
    }

    std::map<WindowId, std::pair<int, int>> sizes{{kMain, {640, 480}}, {kDialog, {200, 100}}};
};

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // Mind the two meanings of "which": the parameter is the button number, but SDL's field of
    // that name holds the mouse device, filled here from the last parameter. SDL_TOUCH_MOUSEID
    // there marks a press that SDL made up from a touch.
    static SDL_Event button(Uint32 type, Uint8 which, WindowId window = kMain, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window;
        e.button.which = mouse;
        e.button.button = which;
        e.button.clicks = 2;
        e.button.x = 12;
        e.button.y = 34;
        return e;
    }
    // preciseY is the fractional movement and y the whole notches, so a fine wheel can report y as
    // 0 while preciseY is not. Any sideways movement sets the whole-notch x to 1, whatever its
    // size or sign.
    static SDL_Event wheel(float preciseY, Sint32 y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, float preciseX = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = kMain;
        e.wheel.y = y;
        e.wheel.preciseY = preciseY;
        e.wheel.preciseX = preciseX;
        e.wheel.x = preciseX != 0 ? 1 : 0;
        e.wheel.direction = direction;
        e.wheel.mouseX = 100;
        e.wheel.mouseY = 50;
        return e;
    }
    // d1 and d2 are the new width and height for the size events; the other window events here
    // leave them 0.
    static SDL_Event windowEvent(SDL_WindowEventID id, WindowId window = kMain, Sint32 d1 = 0, Sint32 d2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window;
        e.window.event = id;
        e.window.data1 = d1;
        e.window.data2 = d2;
        return e;
    }

    // Must stay declared before the translator, which is constructed from it, because members are
    // initialised in declaration order.
    FakeWindows windows;
    SdlEventTranslator translator{windows, kWakeType};
};

TEST_F(SdlEventTranslatorTest, MouseButtonsCarryPositionClicksAndTheButtonsHeld) {
    const auto down = translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, EventType::MouseDown);
    EXPECT_EQ(down->window, kMain);
    EXPECT_EQ(down->button, MouseButton::Left);
    EXPECT_EQ(down->clicks, 2);
    EXPECT_EQ(down->x, 12.f);
    EXPECT_EQ(down->y, 34.f);
    EXPECT_EQ(down->modifiers & kLeftButton, kLeftButton);

    // The SDL event names only the right button. The left bit can appear here only because the
    // translator remembers the earlier press.
    const auto right = translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->modifiers & (kLeftButton | kRightButton), kLeftButton | kRightButton);

    // A release reports the state after it: the left bit is already gone, and the right button is
    // still held.
    const auto up = translator.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, EventType::MouseUp);
    EXPECT_EQ(up->modifiers & (kLeftButton | kRightButton), kRightButton);
}

TEST_F(SdlEventTranslatorTest, MouseEventsMadeUpFromTouchAreDropped) {
    // SDL also sends finger events for the same touch, so letting these mouse events through would
    // report one gesture twice.
    EXPECT_FALSE(translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kMain, SDL_TOUCH_MOUSEID)));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = kMain;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translator.translate(motion));
    SDL_Event w = wheel(1, 1);
    w.wheel.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translator.translate(w));
    // A real press afterwards must not look as if the touch had held a button.
    const auto down = translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->modifiers & (kLeftButton | kRightButton), kRightButton);
}

TEST_F(SdlEventTranslatorTest, WheelDeltaIs120PerNotchAwayFromTheUser) {
    struct Case {
        const char* name;
        SDL_Event event;
        int delta;
    };
    // The delta is the movement times 120: 0.2 gives 24. For -0.001 the product is -0.12, which
    // would become 0 as an integer, so the smallest step, -1, is reported instead. When preciseY
    // is 0, the whole notches count: 2 gives 240.
    const Case cases[] = {
        {"one notch away", wheel(1.f, 1), 120},
        {"one notch towards", wheel(-1.f, -1), -120},
        {"fine wheel, a fifth of a notch", wheel(0.2f, 0), 24},
        {"fine wheel, tiny movement keeps its direction", wheel(-0.001f, 0), -1},
        {"natural scrolling flips the sign", wheel(1.f, 1, SDL_MOUSEWHEEL_FLIPPED), -120},
        {"older SDL without precise values", wheel(0.f, 2), 240},
    };
    for (const Case& c : cases) {
        const auto event = translator.translate(c.event);
        ASSERT_TRUE(event) << c.name;
        EXPECT_EQ(event->type, EventType::MouseWheel) << c.name;
        EXPECT_EQ(event->wheelDelta, c.delta) << c.name;
        EXPECT_EQ(event->x, 100.f) << c.name;
        EXPECT_EQ(event->y, 50.f) << c.name;
    }
    // Both vertical values are 0 here, so there is no delta to report and the event is dropped
    // rather than sent with 0.
    EXPECT_FALSE(translator.translate(wheel(0.f, 0, SDL_MOUSEWHEEL_NORMAL, 1.f))) << "sideways tilt";
}

TEST_F(SdlEventTranslatorTest, FingersArriveInClientPixelsOfTheirWindow) {
    SDL_Event e{};
    e.type = SDL_FINGERMOTION;
    e.tfinger.windowID = kDialog;
    e.tfinger.fingerId = 9;
    // SDL gives finger positions as fractions of the window. The dialog is 200 x 100, so 0.25 *
    // 200 and 0.5 * 100 both come to 50. Without a known window there would be no size to multiply
    // by.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    const auto event = translator.translate(e);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, EventType::TouchMove);
    EXPECT_EQ(event->window, kDialog);
    EXPECT_EQ(event->x, 50.f);
    EXPECT_EQ(event->y, 50.f);
    EXPECT_EQ(event->pointerId, 9);
    EXPECT_EQ(event->modifiers & kTouch, kTouch);

    e.tfinger.windowID = 0;  // a touch device not bound to any window
    EXPECT_FALSE(translator.translate(e));
}

TEST_F(SdlEventTranslatorTest, WindowEventsMapOneToOne) {
    struct Case {
        SDL_WindowEventID sdl;
        EventType type;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_CLOSE, EventType::CloseRequested}, {SDL_WINDOWEVENT_EXPOSED, EventType::Exposed},
        {SDL_WINDOWEVENT_MINIMIZED, EventType::Minimized},  {SDL_WINDOWEVENT_RESTORED, EventType::Restored},
        {SDL_WINDOWEVENT_FOCUS_GAINED, EventType::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, EventType::FocusLost},
        {SDL_WINDOWEVENT_ENTER, EventType::MouseEnter},     {SDL_WINDOWEVENT_LEAVE, EventType::MouseLeave},
    };
    for (const Case& c : cases) {
        // Sent to the dialog rather than the main window, so a translator that always reported the
        // main one would fail.
        const auto event = translator.translate(windowEvent(c.sdl, kDialog));
        ASSERT_TRUE(event) << int(c.sdl);
        EXPECT_EQ(event->type, c.type) << int(c.sdl);
        EXPECT_EQ(event->window, kDialog) << int(c.sdl);
    }
    const auto resized = translator.translate(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, kMain, 800, 600));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->type, EventType::Resized);
    EXPECT_EQ(resized->width, 800);
    EXPECT_EQ(resized->height, 600);
    // RESIZED is always followed by SIZE_CHANGED: reporting both would resize twice.
    EXPECT_FALSE(translator.translate(windowEvent(SDL_WINDOWEVENT_RESIZED, kMain, 800, 600)));
}

TEST_F(SdlEventTranslatorTest, EventsOfWindowsTheHostDoesNotHaveAreDropped) {
    // 77 is not in the fake's map, and 0 is the id SDL uses when an event belongs to no window.
    // Both must be dropped, for window, mouse and key events alike.
    EXPECT_FALSE(translator.translate(windowEvent(SDL_WINDOWEVENT_CLOSE, 77)));
    EXPECT_FALSE(translator.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0)));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = 0;
    key.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(translator.translate(key));
}

TEST_F(SdlEventTranslatorTest, QuitAsksTheProgramToEndAndWakeIsRecognised) {
    // A quit carries no window id, so it has to get through without the window lookup that drops
    // the events of unknown windows.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto asked = translator.translate(quit);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->type, EventType::QuitRequested);
    EXPECT_EQ(asked->window, kNoWindow) << "not a window's close: a box open over one does not refuse it";

    SDL_Event wake{};
    wake.type = kWakeType;
    const auto woken = translator.translate(wake);
    ASSERT_TRUE(woken);
    EXPECT_EQ(woken->type, EventType::Wake);
    SDL_Event otherUser{};
    // Other code in the process can register user events too, so only the exact wake type counts,
    // not the whole user range.
    otherUser.type = kWakeType + 1;
    EXPECT_FALSE(translator.translate(otherUser));
}

TEST_F(SdlEventTranslatorTest, KeysAndTextArriveSeparately) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = kMain;
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_c;
    // Left and right variants fold into one flag each. The check below compares the whole modifier
    // value, so no further bit may be set.
    key.key.keysym.mod = KMOD_LCTRL | KMOD_RSHIFT;
    const auto down = translator.translate(key);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, EventType::KeyDown);
    EXPECT_EQ(down->key, Key::C);
    EXPECT_EQ(down->modifiers, kControl | kShift);
    EXPECT_TRUE(down->repeat);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = kMain;
    // A multi-byte UTF-8 character has to arrive byte for byte. It must also fit, with its
    // terminator, in the fixed array inside the SDL event.
    std::strcpy(text.text.text, "\xE2\x82\xAC");
    const auto typed = translator.translate(text);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->type, EventType::TextInput);
    EXPECT_EQ(typed->text, "\xE2\x82\xAC");
}

TEST(SdlKeyMapTest, KeysMapByMeaning) {
    struct Case {
        SDL_Keycode code;
        Uint16 modifiers;
        Key key;
    };
    // Keypad keys depend on Num Lock: SDLK_KP_8 is Digit8 with KMOD_NUM and Up without it. A real
    // key that has no value of its own, such as the comma, gives Other, while Unknown is the
    // answer for SDLK_UNKNOWN.
    const Case cases[] = {
        {SDLK_a, 0, Key::A},
        {SDLK_z, 0, Key::Z},
        {SDLK_0, 0, Key::Digit0},
        {SDLK_9, 0, Key::Digit9},
        {SDLK_F1, 0, Key::F1},
        {SDLK_F12, 0, Key::F12},
        {SDLK_RETURN, 0, Key::Enter},
        {SDLK_KP_ENTER, 0, Key::Enter},
        {SDLK_PAGEDOWN, 0, Key::PageDown},
        {SDLK_RSHIFT, 0, Key::Shift},
        {SDLK_LGUI, 0, Key::Super},
        {SDLK_APPLICATION, 0, Key::Menu},
        {SDLK_KP_8, KMOD_NUM, Key::Digit8},
        {SDLK_KP_8, 0, Key::Up},
        {SDLK_KP_3, 0, Key::PageDown},
        {SDLK_KP_PERIOD, 0, Key::Delete},
        {SDLK_KP_0, KMOD_NUM, Key::Digit0},
        {SDLK_COMMA, 0, Key::Other},
        {SDLK_UNKNOWN, 0, Key::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyFromSdl(c.code, c.modifiers), c.key) << SDL_GetKeyName(c.code) << " with mod " << c.modifiers;
}

}  // namespace
