#pragma once
// What assistive technology (screen readers, magnifiers, automation) is told of a window,
// as plain data: a tree of nodes with ids, sent as changes, and requests coming back by
// node id. The library builds the tree only while the host says someone listens.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat::host {

using AccessId = std::uint32_t;
inline constexpr AccessId kNoAccessNode = 0;

enum class AccessRole : std::uint8_t {
    Frame, Dialog, Alert, MenuBar, Menu, MenuItem, CheckMenuItem, RadioMenuItem, Separator,
    Panel, Group, Label, PushButton, ToggleButton, CheckBox, RadioButton, ComboBox, List,
    ListItem, Slider, ProgressBar, Text, StatusBar, ScrollBar,
};

enum class AccessState : std::uint8_t {
    Enabled, Sensitive, Visible, Showing, Focusable, Focused, Checkable, Checked, Pressed,
    Selected, Selectable, Expandable, Expanded, Collapsed, Editable, SingleLine, Modal, Active,
    Horizontal,
};
using AccessStates = std::uint32_t;
constexpr AccessStates accessBit(AccessState s) { return AccessStates{1} << static_cast<unsigned>(s); }

struct AccessRect {
    float x = 0, y = 0, width = 0, height = 0;  // window coordinates, logical pixels
    friend bool operator==(const AccessRect&, const AccessRect&) = default;
};

struct AccessValue {
    double minimum = 0, maximum = 0, current = 0, step = 0;
    friend bool operator==(const AccessValue&, const AccessValue&) = default;
};

struct AccessText {
    std::string text;  // UTF-8
    int caret = 0;     // in characters
    friend bool operator==(const AccessText&, const AccessText&) = default;
};

struct AccessNode {
    AccessId id = kNoAccessNode;
    AccessId parent = kNoAccessNode;  // none: a window's root
    AccessRole role = AccessRole::Panel;
    std::string name, description;
    AccessStates states = 0;
    AccessRect bounds;
    std::vector<AccessId> children;
    std::vector<std::string> actions;  // their names ("click", "toggle"...), done by index
    std::optional<AccessValue> value;
    std::optional<AccessText> text;
    bool selection = false;    // its children are chosen through selection requests
    bool liveRegion = false;   // its changes are spoken politely where the user is not
    bool has(AccessState s) const { return (states & accessBit(s)) != 0; }
    friend bool operator==(const AccessNode&, const AccessNode&) = default;
};

enum class AccessEventKind : std::uint8_t {
    Focus,            // node gained the keyboard focus
    StateChanged,     // state, on: whether it is now set
    NameChanged,
    ValueChanged,
    TextInserted,     // text at offset (characters)
    TextRemoved,
    CaretMoved,       // offset
    ChildAdded,       // child at offset (its index)
    ChildRemoved,
    WindowActivated,
    WindowDeactivated,
};

struct AccessEvent {
    AccessEventKind kind = AccessEventKind::Focus;
    AccessId node = kNoAccessNode;
    AccessState state = AccessState::Enabled;
    bool on = false;
    int offset = 0;
    std::string text;
    AccessId child = kNoAccessNode;
    friend bool operator==(const AccessEvent&, const AccessEvent&) = default;
};

enum class AccessRequestKind : std::uint8_t {
    DoAction,      // index: of the node's actions
    Focus,
    SetValue,      // number
    SetText,       // text
    InsertText,    // text at offset
    DeleteText,    // characters offset..end
    SetCaret,      // offset
    SelectChild,   // index: of the node's children
    DeselectChild, // index
    HitTest,       // x, y in window coordinates: the node the pointer would reach there
};

struct AccessRequest {
    std::uint64_t serial = 0;  // answered by this number
    AccessId node = kNoAccessNode;
    AccessRequestKind kind = AccessRequestKind::DoAction;
    int index = 0, offset = 0, end = 0;
    double number = 0;
    float x = 0, y = 0;
    std::string text;
};

struct AccessAnswer {
    std::uint64_t serial = 0;
    bool done = false;  // false: refused (disabled, hidden, gone, not this node's)
    AccessId node = kNoAccessNode;  // HitTest: what is there
    friend bool operator==(const AccessAnswer&, const AccessAnswer&) = default;
};

// One window's changes since the last update. The first update after someone starts
// listening holds every node; later ones the nodes that changed and the ids that went.
struct AccessUpdate {
    AccessId root = kNoAccessNode;
    AccessId focus = kNoAccessNode;
    std::vector<AccessNode> nodes;
    std::vector<AccessId> removed;
    std::vector<AccessEvent> events;
    std::vector<AccessAnswer> answers;  // requests carried out (or refused) before it
};

}  // namespace plat::host
