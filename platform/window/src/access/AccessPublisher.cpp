/*
 * Flattens the window, its menu and its controls into a list of nodes, and sends the host what
 * differs from the list sent before. build() walks the live objects afresh each time, while ids_
 * gives the same object the same id in every build, which is what lets publish() compare nodes.
 * perform() resolves a request against a fresh build and queues the answer, which leaves with the
 * next publish().
 */
#include "access/AccessPublisher.h"

#include <algorithm>

#include "access/AccessChanges.h"
#include "plat/controls/access/AccessDeclarations.h"
#include "plat/controls/TComboBox.h"
#include "plat/controls/TDropDown.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TMenuItem.h"
#include "plat/controls/TScrollBar.h"
#include "plat/graphics/Text.h"
#include "plat/window/TForm.h"

namespace plat::access {

using host::AccessId;
using host::AccessNode;
using host::AccessRequestKind;
using host::AccessRole;
using host::AccessState;
using host::accessBit;

namespace {
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

host::AccessRect rectOf(const gfx::RectF& r) { return {r.left, r.top, r.width(), r.height()}; }
void set(AccessNode& n, AccessState s, bool on = true) {
    if (on) n.states |= accessBit(s);
}
}  // namespace

// The address serves only as a key and is not followed. Entries stay, so an object that drops out
// of the model and returns has its former id.
AccessId AccessPublisher::idOf(const void* key) {
    const auto [it, added] = ids_.try_emplace(key, nextId_);
    if (added) ++nextId_;
    return it->second;
}

// The parent is an index into built.nodes, not a reference, because push_back may move the nodes.
// The node's id must be set before the call: the parent's child list and the targets use it.
// Parents are added before their children, so they also come first in the list.
std::size_t AccessPublisher::add(Built& built, std::size_t parent, AccessNode node, Target target) {
    if (parent != kNone) {
        node.parent = built.nodes[parent].id;
        built.nodes[parent].children.push_back(node.id);
    }
    built.targets[node.id] = target;
    built.nodes.push_back(std::move(node));
    return built.nodes.size() - 1;
}

// Fills in what controls have in common; the caller still has to give the id and role. A control
// in a window that is not visible never counts as showing.
AccessNode AccessPublisher::controlNode(const TControl& c) const {
    AccessNode n;
    set(n, AccessState::Enabled, c.IsEnabledInChain());
    set(n, AccessState::Sensitive, c.IsEnabledInChain());
    set(n, AccessState::Visible, c.Visible());
    set(n, AccessState::Showing, c.IsShown() && form_.Visible());
    set(n, AccessState::Focusable, c.CanFocus());
    set(n, AccessState::Focused, form_.Focused() == &c);
    n.bounds = rectOf(c.AbsoluteRect());
    return n;
}

void AccessPublisher::addControl(Built& built, TControl& c, std::size_t parentNode) {
    // A drop-down is reached through its opener; a class without a role lends its place to
    // its children.
    if (dynamic_cast<TDropDown*>(&c)) return;
    const Declaration* d = declarationOf(c);
    if (!d) return addControls(built, c, parentNode);
    AccessNode n = controlNode(c);
    n.id = idOf(&c);
    n.role = d->role;
    // Runs after the common states and the role are set, so a class can add to them or replace
    // them.
    d->describe(c, n);
    const std::size_t at = add(built, parentNode, std::move(n), {&c, nullptr});
    if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
        // Its items are shown only in its drop-down, which is its one child while open.
        if (TControl* open = openDropDownList(*combo)) {
            TControl& list = *open;
            AccessNode l = controlNode(list);
            l.id = idOf(&list);
            l.role = AccessRole::List;
            const std::size_t listAt = add(built, at, std::move(l), {&list, nullptr});
            for (int i = 0; i < combo->Count(); ++i) addControl(built, *combo->ListItems(i), listAt);
        }
        // The combo box's own child controls are not walked, so while closed it has no child
        // nodes.
        return;
    }
    // A scroll bar that is a direct child is already met in this walk; the parent check below
    // keeps it from being added twice.
    addControls(built, c, at);
    // A list whose look brings the scroll bar shows it among the rows.
    if (auto* list = dynamic_cast<TListBox*>(&c); list && list->ScrollBar() && list->ScrollBar()->IsShown() &&
                                                  list->ScrollBar()->ParentControl() != list)
        addControl(built, *list->ScrollBar(), at);
}

// A styled control's ResourceLink() is passed over with everything beneath it, so the parts of a
// look do not appear as nodes.
void AccessPublisher::addControls(Built& built, TControl& parent, std::size_t parentNode) {
    const auto* styled = dynamic_cast<const TStyledControl*>(&parent);
    for (TControl* child : parent.Controls())
        if (!styled || child != styled->ResourceLink()) addControl(built, *child, parentNode);
}

// Walks the whole menu, open or not. An item in a closed drop-down has no bounds from
// MenuItemBounds(), so it is in the model but not showing.
void AccessPublisher::addMenu(Built& built, TMenuItem& item, std::size_t parentNode) {
    AccessNode n;
    n.id = idOf(&item);
    n.name = item.IsSeparator() ? std::string() : gfx::displayText(item.Text());
    const std::vector<TMenuItem*> below = item.Items();
    const std::optional<gfx::RectF> shown = form_.MenuItemBounds(item);
    set(n, AccessState::Enabled, item.Enabled());
    set(n, AccessState::Sensitive, item.Enabled());
    set(n, AccessState::Visible, item.Visible());
    set(n, AccessState::Showing, shown.has_value() && form_.Visible());
    if (shown) n.bounds = rectOf(*shown);
    if (!below.empty()) {
        n.role = AccessRole::Menu;
        set(n, AccessState::Expandable);
        set(n, form_.IsMenuOpen(item) ? AccessState::Expanded : AccessState::Collapsed);
    } else if (item.IsSeparator()) {
        n.role = AccessRole::Separator;
    } else {
        // Radio wins over checked. A plain item has no mark to report until it is checked, so
        // checking it turns its role from MenuItem into CheckMenuItem.
        n.role = item.RadioItem() ? AccessRole::RadioMenuItem : item.IsChecked() ? AccessRole::CheckMenuItem
                                                                                 : AccessRole::MenuItem;
        if (n.role != AccessRole::MenuItem) set(n, AccessState::Checkable);
        set(n, AccessState::Checked, item.IsChecked());
        // The one action, at index 0, is the only one carryOut() accepts for a menu item.
        n.actions = {"click"};
    }
    const std::size_t at = add(built, parentNode, std::move(n), {nullptr, &item});
    for (TMenuItem* child : below) addMenu(built, *child, at);
}

AccessPublisher::Built AccessPublisher::build() {
    Built built;
    AccessNode frame;
    frame.id = idOf(&form_);
    frame.role = AccessRole::Frame;
    frame.name = form_.Caption();
    for (AccessState s : {AccessState::Enabled, AccessState::Sensitive, AccessState::Visible}) set(frame, s);
    set(frame, AccessState::Showing, form_.Visible());
    set(frame, AccessState::Active, active_);
    int width = 0, height = 0;
    form_.WindowSize(width, height);
    frame.bounds = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    const std::size_t root = add(built, kNone, std::move(frame), {&form_, nullptr});
    // The bar must directly follow the frame: hitTest() takes nodes[1] for the bar, and the frame
    // is expected at the front.
    if (TMainMenu* menu = form_.MainMenu()) {
        AccessNode bar;
        bar.id = idOf(menu);
        bar.role = AccessRole::MenuBar;
        for (AccessState s : {AccessState::Enabled, AccessState::Sensitive, AccessState::Visible}) set(bar, s);
        set(bar, AccessState::Showing, form_.Visible());
        bar.bounds = {0, 0, static_cast<float>(width), static_cast<float>(form_.MenuBarHeight())};
        // The bar's target is empty, so carryOut() refuses any request made to it.
        const std::size_t at = add(built, root, std::move(bar), {});
        for (TMenuItem* item : menu->Items()) addMenu(built, *item, at);
    }
    addControls(built, form_, root);
    return built;
}

void AccessPublisher::publish() {
    host::Host* host = form_.Host();
    // Until there is a window, dirty_ and the queued answers are left as they are for a later
    // call.
    if (!host || form_.WindowHandle() == host::kNoWindow) return;
    host::AccessUpdate update;
    if (!host->accessibilityWanted()) {
        // Nobody listens: nothing is built, and whoever comes later gets everything.
        listening_ = false;
        sent_.clear();
        sentFocus_ = host::kNoAccessNode;
        if (answers_.empty()) return;
        update.answers = std::exchange(answers_, {});
        host->updateAccessibility(form_.WindowHandle(), update);
        return;
    }
    // sent_ is empty at this point, so forcing a build sends the whole model to the new listener.
    if (!listening_) {
        listening_ = true;
        dirty_ = true;
    }
    if (!dirty_ && answers_.empty()) return;
    dirty_ = false;
    Built built = build();
    update.root = built.nodes.front().id;
    std::map<AccessId, AccessNode> now;
    for (AccessNode& node : built.nodes) {
        if (node.has(AccessState::Focused)) update.focus = node.id;
        const auto before = sent_.find(node.id);
        // Only a node sent before gets events of its own; a new one is announced by its parent's
        // ChildAdded. Events and the copy for the update must be made before the node is moved
        // into the new map.
        if (before == sent_.end() || !(before->second == node)) {
            if (before != sent_.end()) describeChanges(before->second, node, update.events);
            update.nodes.push_back(node);
        }
        const AccessId id = node.id;
        now.emplace(id, std::move(node));
    }
    for (const auto& [id, node] : sent_)
        if (!now.count(id)) update.removed.push_back(id);
    // Neither the first model nor the loss of focus to nothing makes a Focus event. The test needs
    // the old sent_, as does the flag below, so both come before it is replaced.
    if (update.focus != sentFocus_ && update.focus != host::kNoAccessNode && !sent_.empty())
        update.events.push_back({host::AccessEventKind::Focus, update.focus, {}, true, 0, {}, {}});
    sentFocus_ = update.focus;
    const bool first = sent_.empty();
    sent_ = std::move(now);
    update.answers = std::exchange(answers_, {});
    // dirty_ only says that something may have changed. When the new build equals the last one and
    // no answer is due, the host is not called.
    if (!first && update.nodes.empty() && update.removed.empty() && update.answers.empty()) return;
    host->updateAccessibility(form_.WindowHandle(), update);
}

AccessId AccessPublisher::hitTest(const Built& built, float x, float y) {
    // The menu bar and its open drop-down lie over the controls; a drop-down item over its bar.
    AccessId onMenu = host::kNoAccessNode;
    // There is no early exit: an item's children follow it in the list, so the last match is the
    // innermost. Right and bottom edges are excluded, so with items at 0 to 50 and 50 to 90, x =
    // 50 finds the second.
    for (const AccessNode& n : built.nodes)
        if (built.targets.at(n.id).item && n.has(AccessState::Showing) && x >= n.bounds.x &&
            x < n.bounds.x + n.bounds.width && y >= n.bounds.y && y < n.bounds.y + n.bounds.height)
            onMenu = n.id;
    if (onMenu != host::kNoAccessNode) return onMenu;
    int width = 0, height = 0;
    form_.WindowSize(width, height);
    // On the bar but on none of its items.
    if (form_.MainMenu() && x >= 0 && y >= 0 && x < static_cast<float>(width) &&
        y < static_cast<float>(form_.MenuBarHeight()))
        return built.nodes[1].id;
    for (TControl* c = form_.ObjectAtPoint({x, y}); c; c = c->ParentControl()) {
        const auto found = ids_.find(c);
        // ids_ also remembers objects from earlier builds, so the id must be among this build's
        // targets; otherwise the search climbs to the parent.
        if (found == ids_.end() || !built.targets.count(found->second)) continue;
        // A list takes the pointer over its rows itself; a client asks for the row there.
        if (auto* list = dynamic_cast<TListBox*>(c))
            for (int i = 0; i < list->Count(); ++i)
                if (TListBoxItem* item = list->ListItems(i); item->IsShown() && item->PointInObject({x, y}))
                    return idOf(item);
        return found->second;
    }
    return built.nodes.front().id;
}

void AccessPublisher::perform(const host::AccessRequest& request, bool modal) {
    dirty_ = true;
    host::AccessAnswer answer{request.serial, false, host::kNoAccessNode};
    // Targets hold plain pointers, so they are taken from a build made now; the id of an object
    // that has left the model is not found, and the answer stays not done.
    Built built = build();
    // A hit test changes nothing, so it is answered even under a modal box, while other requests
    // are refused there.
    if (request.kind == AccessRequestKind::HitTest) {
        answer.node = hitTest(built, request.x, request.y);
        answer.done = true;
    } else if (const auto target = built.targets.find(request.node); !modal && target != built.targets.end()) {
        answer.done = carryOut(target->second, request);
    }
    answers_.push_back(answer);
}

bool AccessPublisher::carryOut(const Target& target, const host::AccessRequest& request) {
    if (TMenuItem* item = target.item) {
        // An item with a submenu is refused too: it has no action to carry out.
        if (!item->Enabled() || !item->Visible() || item->IsSeparator() || !item->Items().empty()) return false;
        if (request.kind != AccessRequestKind::DoAction || request.index != 0) return false;
        item->Click();
        return true;
    }
    TControl* c = target.control;
    if (!c || !c->IsShown() || !c->IsEnabledInChain() || !form_.Visible()) return false;
    if (request.kind == AccessRequestKind::Focus) {
        if (!c->CanFocus()) return false;
        form_.SetFocused(c);
        // SetFocused() can decline, and a focus handler can move the focus on, so success is read
        // back from the window.
        return form_.Focused() == c;
    }
    const Declaration* d = declarationOf(*c);
    if (!d) return false;
    // An action stands for a press, and a press moves the focus first.
    if (request.kind == AccessRequestKind::DoAction && c->CanFocus()) form_.SetFocused(c);
    return d->act(*c, request);
}

}  // namespace plat::access
