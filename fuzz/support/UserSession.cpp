/*
 * Turns a byte stream into input for a showcase window that the session owns. play checks the
 * untouched window, then alternates step and check until the bytes run out, a rule breaks or the
 * application terminates. Each step takes one byte to choose the action and further bytes for its
 * details, sends it through the headless host and processes the messages before returning, so
 * check sees the handled result. The window carries over from step to step: a button pressed in
 * one may be released much later or not at all.
 */
#include "UserSession.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "ShowcaseDriver.h"
#include "ShowcaseInvariants.h"
#include "plat/runtime/TApplication.h"

namespace fuzzing {

namespace host = plat::host;
using showcase::TForm1;

namespace {

// The position in this table is what a script byte selects, modulo the 27 entries: byte 30 gives
// index 3, Space. Adding or reordering keys changes what stored scripts do.
constexpr host::Key kKeys[] = {
    host::Key::Enter, host::Key::Escape, host::Key::Tab,  host::Key::Space,    host::Key::Backspace,
    host::Key::Delete, host::Key::Left,  host::Key::Right, host::Key::Up,      host::Key::Down,
    host::Key::Home,  host::Key::End,    host::Key::PageUp, host::Key::PageDown, host::Key::F4,
    host::Key::F10,   host::Key::Alt,    host::Key::Shift, host::Key::Control, host::Key::Menu,
    host::Key::A,     host::Key::C,      host::Key::V,     host::Key::X,       host::Key::Z,
    host::Key::Digit1, host::Key::Other,
};

// Typed texts worth trying; a script can also type raw bytes, valid UTF-8 or not.
constexpr std::string_view kTexts[] = {"a", "Z", "0", " ", "\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC",
                                       "\xF0\x9F\x98\x80", "\t", "'", "abc def"};

std::vector<const plat::TControl*> targets(const TForm1& f) {
    return {f.Button1,      f.Button2,      f.Button3,      f.Button4,      f.Button5,      f.CheckBox1,
            f.CheckBox2,    f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5,
            f.RadioButton6, f.RadioButton7, f.RadioButton8, f.RadioButton9, f.RadioButton10, f.ComboBox1,
            f.ListBox1,     f.ListBoxItem4, f.ListBoxItem6, f.Edit1,        f.TrackBar1,    f.SpeedButton1,
            f.SpeedButton2, f.Panel1,       f.Label1,       f.StatusBar1};
}

}  // namespace

UserSession::UserSession() : UserSession(SessionActions{}) {}

UserSession::UserSession(SessionActions actions)
    : driver_(std::make_unique<showcase::testing::ShowcaseDriver>()), actions_(actions) {}

// Defined here because the header only declares ShowcaseDriver, and unique_ptr needs the complete
// type to delete it.
UserSession::~UserSession() = default;

std::string UserSession::play(std::span<const std::uint8_t> bytes) {
    ByteStream stream(bytes);
    if (std::string broken = check(); !broken.empty()) return "at start: " + broken;
    // Ends for every input, since each step takes at least one byte. A step cut short by the end
    // of the stream still runs, with zeros for what it lacks.
    for (int n = 1; !stream.empty(); ++n) {
        const std::string action = step(stream);
        if (std::string broken = check(); !broken.empty())
            return "after step " + std::to_string(n) + " (" + action + "): " + broken;
        if (plat::Application->Terminated()) break;
    }
    return {};
}

void UserSession::deliver() { plat::Application->ProcessMessages(); }

std::string UserSession::step(ByteStream& s) {
    host::HeadlessHost& h = driver_->host();
    const host::WindowId w = driver_->window();
    int width = 0, height = 0;
    // Read anew in each step, because an earlier one may have resized the window.
    h.clientSize(w, width, height);
    // Reaches 16 units past each edge, so positions outside the window are tried too. At width
    // 100, x runs from -16 (word 0) to 116 (word 65535).
    auto point = [&](float& x, float& y) {
        x = s.between(-16, static_cast<float>(width) + 16);
        y = s.between(-16, static_cast<float>(height) + 16);
    };
    float x = 0, y = 0;
    std::string name;
    // One byte modulo 14: byte 20 gives 6, a key. Presses, releases and strokes have two numbers
    // each, which makes them about twice as likely as the other kinds.
    std::size_t action = s.pick(14);
    // A left-out kind becomes a pointer move.
    if ((action == 7 && !actions_.typing) || (action == 10 && !actions_.resizing)) action = 0;
    switch (action) {
        case 0:
            point(x, y);
            h.mouseMove(w, x, y);
            name = "move";
            break;
        case 1:
        case 3: {
            const bool left = s.byte() & 1;
            point(x, y);
            h.mouseMove(w, x, y);
            h.mouseDown(w, x, y, left ? host::MouseButton::Left : host::MouseButton::Right, 0, 1 + s.pick(2));
            name = left ? "left press" : "right press";
            break;
        }
        case 2:
        case 4: {
            const bool left = s.byte() & 1;
            point(x, y);
            h.mouseUp(w, x, y, left ? host::MouseButton::Left : host::MouseButton::Right);
            name = left ? "left release" : "right release";
            break;
        }
        case 5:
            point(x, y);
            h.mouseMove(w, x, y);
            // The pick of 0 to 6 becomes -120 to 120 in steps of 40, and 3 gives a turn of zero.
            // The cast comes before the subtraction because an unsigned 0 - 3 would wrap.
            h.wheel(w, x, y, (static_cast<int>(s.pick(7)) - 3) * 40);
            name = "wheel";
            break;
        case 6: {
            const host::Key key = kKeys[s.pick(std::size(kKeys))];
            // The mask drops the bits that are not Shift, Control or Alt, so any byte gives a
            // valid set.
            const auto modifiers = static_cast<host::Modifiers>(s.byte() & (host::kShift | host::kControl | host::kAlt));
            const std::size_t repeats = s.pick(4);
            h.keyDown(w, key, modifiers);
            // Up to three repeats, flagged as such by the last argument, arrive before the key is
            // released.
            for (std::size_t i = 0; i < repeats; ++i) h.keyDown(w, key, modifiers, true);
            h.keyUp(w, key, modifiers);
            name = "key";
            break;
        }
        case 7:
            h.typeText(w, s.byte() & 1 ? std::string(kTexts[s.pick(std::size(kTexts))]) : s.text(8));
            name = "text";
            break;
        case 8:
        case 9: {
            const bool pen = s.byte() & 1;
            const std::int64_t id = 1 + static_cast<std::int64_t>(s.pick(2));
            point(x, y);
            pen ? h.penDown(w, id, x, y) : h.touchDown(w, id, x, y);
            // The count is read once, before the moves, and gives 0 to 5 of them. Unlike a mouse
            // press, the stroke always ends within its step, at the last point read.
            for (std::size_t i = s.pick(6); i > 0; --i) {
                point(x, y);
                pen ? h.penMove(w, id, x, y) : h.touchMove(w, id, x, y);
            }
            pen ? h.penUp(w, id, x, y) : h.touchUp(w, id, x, y);
            name = pen ? "pen stroke" : "touch stroke";
            break;
        }
        case 10:
            // Picks start at 0, so the added 1 keeps both sides from being zero.
            h.resize(w, 1 + static_cast<int>(s.pick(1600)), 1 + static_cast<int>(s.pick(1200)));
            name = "resize";
            break;
        case 11:
            h.advance(s.between(0, 1.5f));
            name = "time step";
            break;
        case 12: {
            const auto all = targets(driver_->form());
            const plat::TControl* target = all[s.pick(all.size())];
            // The centre is mapped to window coordinates at this moment, so the click follows a
            // control that has moved since the session began.
            const plat::gfx::PointF p = target->LocalToAbsolute({target->Width() / 2, target->Height() / 2});
            h.click(w, p.x, p.y);
            name = "click on " + target->Name();
            break;
        }
        case 13:
            h.click(w, s.between(0, 240), s.between(0, driver_->menuHeight()));
            name = "menu click";
            break;
    }
    deliver();
    return name;
}

std::string UserSession::check() const {
    return checkShowcase(*driver_);
}

}  // namespace fuzzing
