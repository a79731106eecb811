/*
 * Compares two snapshots of one accessibility node and appends the events that lead from the first
 * to the second. Children come first, then states, name and value, with text and caret last.
 * Nothing is kept between calls and the list is only added to, so a caller can gather the events
 * of many nodes.
 */
#include "access/AccessChanges.h"

#include <algorithm>

#include "plat/controls/access/TextOffsets.h"

namespace plat::access {

using host::AccessEvent;
using host::AccessEventKind;
using host::AccessNode;
using host::AccessState;

namespace {

// A state left out here, such as Focusable or Checkable, can change without making an event.
constexpr AccessState kAnnounced[] = {
    AccessState::Enabled,  AccessState::Sensitive, AccessState::Visible,  AccessState::Showing,
    AccessState::Focused,  AccessState::Checked,   AccessState::Pressed,  AccessState::Selected,
    AccessState::Expanded, AccessState::Collapsed, AccessState::Active,
};

// UTF-8 continuation bytes are 10xxxxxx: é is C3 A9, and A9 & C0 gives 80.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The part that differs between two texts, cut at character boundaries.
void textChange(const AccessNode& n, const std::string& before, const std::string& after, std::vector<AccessEvent>& out) {
    // Equal bytes can end inside a character, so the prefix backs up to a lead byte: from é (C3
    // A9) to è (C3 A8) one byte matches, and the step back makes it 0.
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    while (prefix > 0 && (continuation(before[prefix]) || continuation(after[prefix]))) --prefix;
    std::size_t suffix = 0;
    // Keeps the suffix off bytes the prefix has taken. From "aa" to "aaa" the prefix is 2 and the
    // room 0, so one "a" is inserted; without the limit the lengths below would wrap around.
    const std::size_t room = std::min(before.size(), after.size()) - prefix;
    while (suffix < room && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    while (suffix > 0 && continuation(before[before.size() - suffix])) --suffix;
    // Both texts share the prefix, so one position serves the removal and the insertion.
    const int at = characterCount(before, prefix);
    const std::string removed = before.substr(prefix, before.size() - suffix - prefix);
    const std::string inserted = after.substr(prefix, after.size() - suffix - prefix);
    if (!removed.empty()) out.push_back({AccessEventKind::TextRemoved, n.id, {}, false, at, removed, {}});
    if (!inserted.empty()) out.push_back({AccessEventKind::TextInserted, n.id, {}, false, at, inserted, {}});
}

}  // namespace

void describeChanges(const AccessNode& before, const AccessNode& after, std::vector<AccessEvent>& out) {
    const AccessNode& n = after;
    // A removed child is reported at its old index, an added one at its new index; a mere
    // reordering makes no event.
    for (const std::vector<host::AccessId>& kids = before.children; host::AccessId child : kids)
        if (std::find(after.children.begin(), after.children.end(), child) == after.children.end())
            out.push_back({AccessEventKind::ChildRemoved, n.id, {}, false,
                           static_cast<int>(std::find(kids.begin(), kids.end(), child) - kids.begin()), {}, child});
    for (std::size_t i = 0; i < after.children.size(); ++i)
        if (std::find(before.children.begin(), before.children.end(), after.children[i]) == before.children.end())
            out.push_back({AccessEventKind::ChildAdded, n.id, {}, false, static_cast<int>(i), {}, after.children[i]});
    for (AccessState s : kAnnounced)
        if (before.has(s) != after.has(s)) {
            out.push_back({AccessEventKind::StateChanged, n.id, s, after.has(s), 0, {}, {}});
            if (s == AccessState::Active)
                out.push_back({after.has(s) ? AccessEventKind::WindowActivated : AccessEventKind::WindowDeactivated,
                               n.id, {}, false, 0, {}, {}});
        }
    if (before.name != after.name) out.push_back({AccessEventKind::NameChanged, n.id, {}, false, 0, after.name, {}});
    // A value or text that only one snapshot has makes no event.
    if (before.value && after.value && before.value->current != after.value->current)
        out.push_back({AccessEventKind::ValueChanged, n.id, {}, false, 0, {}, {}});
    if (before.text && after.text) {
        if (before.text->text != after.text->text) textChange(n, before.text->text, after.text->text, out);
        if (before.text->caret != after.text->caret)
            out.push_back({AccessEventKind::CaretMoved, n.id, {}, false, after.text->caret, {}, {}});
    }
}

}  // namespace plat::access
