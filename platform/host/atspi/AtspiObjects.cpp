// The bridge's objects: the application and every node of every window's model, with the
// AT-SPI interfaces each one has, answered from the models the loop last sent.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "AtspiImpl.h"
#include "AtspiMapping.h"

namespace plat::host {

namespace {

using Impl = AtspiBridge::Impl;
// Paths under this prefix are written by pathOf and read back by refOf, so the two must agree on
// what follows it.
constexpr char kPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";
constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr char kApplication[] = "org.a11y.atspi.Application";
constexpr char kComponent[] = "org.a11y.atspi.Component";
constexpr char kAction[] = "org.a11y.atspi.Action";
constexpr char kValue[] = "org.a11y.atspi.Value";
constexpr char kText[] = "org.a11y.atspi.Text";
constexpr char kEditable[] = "org.a11y.atspi.EditableText";
constexpr char kSelection[] = "org.a11y.atspi.Selection";
// The coordinate types of AT-SPI as they arrive in a call's last or only argument. The numbers
// belong to the protocol and must not be renumbered.
enum : guint32 { kScreen = 0, kWindow = 1, kParent = 2 };

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Takes the name the kernel keeps for the process, which Linux cuts to 15 bytes. A file that
// cannot be read leaves the string empty, and the fallback answers instead.
std::string programName() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? "program" : name;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). In "é", 0xC3 0xA9, the first
// masks to 0xC0 and counts, the second masks to 0x80 and does not, so the result is 1.
int characters(const std::string& s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Characters [start, end) of a UTF-8 text; end < 0 means to the end.
std::string slice(const std::string& s, int start, int end) {
    // The range is clamped before any pointer is made, because g_utf8_offset_to_pointer does not
    // check for the end of the string. For "héllo", start -4 and end 2 become 0 and 2 and give
    // "hé", three bytes.
    const int count = characters(s);
    if (end < 0 || end > count) end = count;
    start = std::max(0, start);
    if (start >= end) return {};
    const char* begin = g_utf8_offset_to_pointer(s.c_str(), start);
    const char* stop = g_utf8_offset_to_pointer(s.c_str(), end);
    return std::string(begin, stop);
}

// The first argument of a call.
gint32 firstInt(GVariant* params) {
    // Takes both signed and unsigned arguments, since indexes come as "i" and coordinate types as
    // "u". An empty tuple or another type gives 0, so call may ask before it knows which method it
    // has.
    gint32 v = 0;
    if (params && g_variant_n_children(params) > 0) {
        GVariant* c = g_variant_get_child_value(params, 0);
        if (g_variant_is_of_type(c, G_VARIANT_TYPE_INT32)) v = g_variant_get_int32(c);
        else if (g_variant_is_of_type(c, G_VARIANT_TYPE_UINT32)) v = static_cast<gint32>(g_variant_get_uint32(c));
        // g_variant_get_child_value hands over a reference of its own, which has to be given back.
        g_variant_unref(c);
    }
    return v;
}

// The "&s" borrows the characters from params; the returned string is a copy and may outlive them.
std::string firstString(GVariant* params) {
    const gchar* s = nullptr;
    g_variant_get(params, "(&s)", &s);
    return s ? s : "";
}

}  // namespace

// Window 3, node 12 becomes the prefix followed by "w3_12"; a Ref without a window is the
// application at the root path. With two 32-bit numbers the longest path is 49 characters, well
// within the buffer.
std::string Impl::pathOf(Ref r) const {
    if (r.window == kNoWindow) return kRootPath;
    char path[96];
    std::snprintf(path, sizeof path, "%sw%u_%u", kPrefix, r.window, r.node);
    return path;
}

// The reverse of pathOf, and strict about it: nullopt for a foreign prefix, a malformed tail or a
// window id equal to kNoWindow, which pathOf writes as "root" instead.
std::optional<Impl::Ref> Impl::refOf(const char* path) const {
    if (!path || std::strncmp(path, kPrefix, std::strlen(kPrefix)) != 0) return std::nullopt;
    const char* rest = path + std::strlen(kPrefix);
    if (is(rest, "root")) return Ref{};
    unsigned window = 0, node = 0;
    char tail = 0;
    // The extra %c catches trailing characters: "w3_12" converts two fields and passes, "w3_12x"
    // converts three and is refused.
    if (std::sscanf(rest, "w%u_%u%c", &window, &node, &tail) != 2 || window == kNoWindow) return std::nullopt;
    return Ref{window, node};
}

// An object reference on the bus is the pair of the owner's bus name and the object path. The
// variant is floating, so the container or reply it is put into takes it over.
GVariant* Impl::reference(Ref r) const { return g_variant_new("(so)", uniqueName.c_str(), pathOf(r).c_str()); }
// AT-SPI's way to say "no object"; call uses it for indexes out of range and for points that hit
// nothing.
GVariant* Impl::nullReference() const { return g_variant_new("(so)", uniqueName.c_str(), "/org/a11y/atspi/null"); }

// The pointer leads into models, so the mutex must be held for the lookup and for as long as the
// node is used. nullptr means that the window or the node has gone from the model.
const AccessNode* Impl::node(Ref r) const {
    const auto model = models.find(r.window);
    if (model == models.end()) return nullptr;
    const auto found = model->second.nodes.find(r.node);
    return found == model->second.nodes.end() ? nullptr : &found->second;
}

// Locks the mutex itself, so a caller must have released it. The list follows what the node
// carries: a node with text has both Text and EditableText, and one that has gone still has
// Accessible, so that it can be asked about at all.
std::vector<const char*> Impl::interfacesOf(Ref r) {
    if (r.window == kNoWindow) return {kAccessible, kApplication};
    std::lock_guard lock(mutex);
    const AccessNode* n = node(r);
    if (!n) return {kAccessible};
    std::vector<const char*> out{kAccessible, kComponent};
    if (!n->actions.empty()) out.push_back(kAction);
    if (n->value) out.push_back(kValue);
    if (n->text) {
        out.push_back(kText);
        out.push_back(kEditable);
    }
    if (n->selection) out.push_back(kSelection);
    return out;
}

// Answers under the lock from the stored model, without asking the loop. nullptr stands for a
// property that does not exist here or a node that has gone.
GVariant* Impl::property(Ref r, const char* iface, const char* name) {
    std::unique_lock lock(mutex);
    awaitModels(lock);
    // For the application the interface name is not looked at: the names of its Accessible and
    // Application properties do not clash, so the property name decides alone.
    if (r.window == kNoWindow) {
        if (is(name, "Name")) return g_variant_new_string(programName().c_str());
        if (is(name, "Description") || is(name, "Locale") || is(name, "AccessibleId") || is(name, "HelpText"))
            return g_variant_new_string("");
        // The application's parent is the desktop object, which lives under another bus name; with
        // no desktop name there is only the null reference to give.
        if (is(name, "Parent"))
            return desktopName.empty() ? nullReference()
                                       : g_variant_new("(so)", desktopName.c_str(), desktopPath.c_str());
        if (is(name, "ChildCount")) return g_variant_new_int32(static_cast<int>(models.size()));
        if (is(name, "ToolkitName")) return g_variant_new_string("plat");
        if (is(name, "Version")) return g_variant_new_string("1.0");
        if (is(name, "AtspiVersion")) return g_variant_new_string("2.1");
        if (is(name, "Id")) return g_variant_new_int32(applicationId);
        return nullptr;
    }
    const AccessNode* n = node(r);
    if (!n) return nullptr;
    if (is(iface, kAccessible)) {
        if (is(name, "Name")) return g_variant_new_string(n->name.c_str());
        if (is(name, "Description")) return g_variant_new_string(n->description.c_str());
        // A node without a parent is the top of its window, and above it comes the application,
        // which the empty Ref stands for.
        if (is(name, "Parent")) return reference(n->parent == kNoAccessNode ? Ref{} : Ref{r.window, n->parent});
        if (is(name, "ChildCount")) return g_variant_new_int32(static_cast<int>(n->children.size()));
        if (is(name, "Locale") || is(name, "AccessibleId") || is(name, "HelpText")) return g_variant_new_string("");
    } else if (is(iface, kAction) && is(name, "NActions")) {
        return g_variant_new_int32(static_cast<int>(n->actions.size()));
    } else if (is(iface, kValue) && n->value) {
        if (is(name, "MinimumValue")) return g_variant_new_double(n->value->minimum);
        if (is(name, "MaximumValue")) return g_variant_new_double(n->value->maximum);
        if (is(name, "MinimumIncrement")) return g_variant_new_double(n->value->step);
        if (is(name, "CurrentValue")) return g_variant_new_double(n->value->current);
        if (is(name, "Text")) return g_variant_new_string("");
    } else if (is(iface, kText) && n->text) {
        // Counted in characters, not bytes, because the offsets in the Text methods are in
        // characters too.
        if (is(name, "CharacterCount")) return g_variant_new_int32(characters(n->text->text));
        if (is(name, "CaretOffset")) return g_variant_new_int32(n->text->caret);
    } else if (is(iface, kSelection) && is(name, "NSelectedChildren")) {
        // Selection is not stored as a count but as a state on each child. A child id with no node
        // in the model is passed over.
        int selected = 0;
        for (AccessId child : n->children)
            if (const AccessNode* c = node({r.window, child}); c && c->has(AccessState::Selected)) ++selected;
        return g_variant_new_int32(selected);
    }
    return nullptr;
}

// Handles the two properties that can be written: the application's Id, kept here and given back
// by property, and a node's CurrentValue, which goes to the loop as a request. Anything else
// returns false.
bool Impl::setProperty(Ref r, const char* iface, const char* name, GVariant* value) {
    if (r.window == kNoWindow && is(name, "Id")) {
        applicationId = g_variant_get_int32(value);
        return true;
    }
    if (!is(iface, kValue) || !is(name, "CurrentValue")) return false;
    AccessRequest request;
    request.node = r.node;
    request.kind = AccessRequestKind::SetValue;
    request.number = g_variant_get_double(value);
    const std::optional<AccessAnswer> answer = ask(r.window, request);
    // Only an answer that says "not done" is a failure; having no answer counts as success.
    return !answer || answer->done;
}

// Goes from the general to the particular: the application's methods, then those that can be
// answered without a node, then an error if the node has gone, then the node's interfaces in turn.
// What matches nowhere falls through to UnknownMethod at the end. An invocation may be answered
// once only, so a branch returns as soon as it has replied.
void Impl::call(Ref r, const char* iface, const char* method, GVariant* params, GDBusMethodInvocation* invocation) {
    const auto reply = [&](GVariant* v) { g_dbus_method_invocation_return_value(invocation, v); };
    const auto boolean = [&](bool b) { reply(g_variant_new("(b)", b)); };
    // A request carried out by the loop; the reply waits for its answer.
    const auto request = [&](AccessRequest q) {
        // The node is filled in here, so the branches below set just the kind and the arguments.
        // They must release the lock before calling this.
        q.node = r.node;
        const std::optional<AccessAnswer> answer = ask(r.window, q);
        boolean(!answer || answer->done);
    };
    std::unique_lock lock(mutex);
    awaitModels(lock);
    if (is(iface, kApplication)) {
        if (is(method, "GetLocale")) return reply(g_variant_new("(s)", ""));
        return reply(nullptr);  // event listeners are the registry's business
    }
    if (r.window == kNoWindow && is(iface, kAccessible)) {
        // Windows whose model has no root yet have no object to point to and are left out.
        // GetChildren and GetChildAtIndex share this list, so their indexes agree.
        std::vector<Ref> children;
        for (const auto& [window, model] : models)
            if (model.root != kNoAccessNode) children.push_back({window, model.root});
        if (is(method, "GetChildren")) {
            GVariantBuilder b;
            g_variant_builder_init(&b, G_VARIANT_TYPE("a(so)"));
            for (Ref c : children) g_variant_builder_add_value(&b, reference(c));
            // g_variant_new with "a(so)" ends the builder and frees what it holds, so it needs no
            // clearing of its own.
            return reply(g_variant_new("(a(so))", &b));
        }
        if (is(method, "GetChildAtIndex")) {
            const gint32 i = firstInt(params);
            // The "@" puts in a variant that is already built. An index out of range is answered
            // with the null reference, not with an error.
            return reply(g_variant_new("(@(so))", i >= 0 && i < static_cast<int>(children.size())
                                                      ? reference(children[static_cast<std::size_t>(i)])
                                                      : nullReference()));
        }
        if (is(method, "GetIndexInParent")) return reply(g_variant_new("(i)", -1));
        if (is(method, "GetRole")) return reply(g_variant_new("(u)", atspi::kRoleApplication));
        if (is(method, "GetRoleName") || is(method, "GetLocalizedRoleName")) return reply(g_variant_new("(s)", "application"));
        if (is(method, "GetApplication")) return reply(g_variant_new("(@(so))", reference({})));
    }
    // Null both for the application and for a node that has gone. The methods in the next block
    // must cope with that; the ones after the check for null need not.
    const AccessNode* n = r.window == kNoWindow ? nullptr : node(r);
    if (is(iface, kAccessible)) {
        if (is(method, "GetState")) {
            // The states travel as an array of two 32-bit words, and no node means no states. In
            // the format text, the comma before the closing bracket makes a tuple of one element.
            const auto words = atspi::stateWords(n ? n->states : 0);
            return reply(g_variant_new_parsed("(@au [%u, %u],)", words[0], words[1]));
        }
        if (is(method, "GetAttributes")) {
            GVariantBuilder b;
            g_variant_builder_init(&b, G_VARIANT_TYPE("a{ss}"));
            // A live region is announced as "polite": a screen reader may finish speaking before
            // it reads the change.
            if (n && n->liveRegion) {
                g_variant_builder_add(&b, "{ss}", "live", "polite");
                g_variant_builder_add(&b, "{ss}", "container-live", "polite");
            }
            return reply(g_variant_new("(a{ss})", &b));
        }
        if (is(method, "GetRelationSet")) return reply(g_variant_new_parsed("(@a(ua(so)) [],)"));
        if (is(method, "GetInterfaces")) {
            // interfacesOf takes the same mutex, so holding on to it here would block the call on
            // itself.
            lock.unlock();
            GVariantBuilder b;
            g_variant_builder_init(&b, G_VARIANT_TYPE("as"));
            for (const char* i : interfacesOf(r)) g_variant_builder_add(&b, "s", i);
            return reply(g_variant_new("(as)", &b));
        }
        if (is(method, "GetApplication")) return reply(g_variant_new("(@(so))", reference({})));
    }
    // A client may hold a path longer than the node lives, so this is an ordinary outcome. From
    // here on n is not null.
    if (!n) {
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownObject",
                                                   "the object is gone");
        return;
    }
    // at() finds the window, because node(r) has just found it and the lock has been held since.
    const Model& model = models.at(r.window);
    if (is(iface, kAccessible)) {
        if (is(method, "GetChildren")) {
            GVariantBuilder b;
            g_variant_builder_init(&b, G_VARIANT_TYPE("a(so)"));
            for (AccessId c : n->children) g_variant_builder_add_value(&b, reference({r.window, c}));
            return reply(g_variant_new("(a(so))", &b));
        }
        if (is(method, "GetChildAtIndex")) {
            const gint32 i = firstInt(params);
            const bool in = i >= 0 && i < static_cast<int>(n->children.size());
            return reply(g_variant_new("(@(so))", in ? reference({r.window, n->children[static_cast<std::size_t>(i)]})
                                                     : nullReference()));
        }
        if (is(method, "GetIndexInParent")) {
            if (n->parent == kNoAccessNode) {
                int i = 0;
                for (const auto& [window, m] : models) {
                    if (window == r.window) return reply(g_variant_new("(i)", i));
                    ++i;
                }
                return reply(g_variant_new("(i)", -1));
            }
            // Stays -1 when the parent is not in the model or does not list this node among its
            // children.
            int index = -1;
            if (const AccessNode* p = node({r.window, n->parent})) {
                const auto at = std::find(p->children.begin(), p->children.end(), n->id);
                if (at != p->children.end()) index = static_cast<int>(at - p->children.begin());
            }
            return reply(g_variant_new("(i)", index));
        }
        if (is(method, "GetRole")) return reply(g_variant_new("(u)", atspi::roleNumber(n->role)));
        if (is(method, "GetRoleName") || is(method, "GetLocalizedRoleName"))
            return reply(g_variant_new("(s)", atspi::roleName(n->role)));
    }
    // Extents: window coordinates are the client area's, in screen pixels.
    const auto box = [&](guint32 kind, int& x, int& y, int& w, int& h) {
        // Bounds are logical pixels relative to the window; position and size are scaled and
        // rounded one by one. With scale 1.5, an x of 10.5 becomes 15.75 and then 16, and an
        // originX of 100 makes that 116 on the screen.
        const double s = model.scale;
        x = static_cast<int>(std::lround(n->bounds.x * s));
        y = static_cast<int>(std::lround(n->bounds.y * s));
        w = static_cast<int>(std::lround(n->bounds.width * s));
        h = static_cast<int>(std::lround(n->bounds.height * s));
        if (kind == kScreen) x += model.originX, y += model.originY;
        // The parent's position is scaled and rounded in the same way before it is subtracted:
        // with the x of 16 above and a parent at 4, which is 6 in pixels, the result is 10. The
        // top node has no parent and keeps its window coordinates.
        if (kind == kParent && n->parent != kNoAccessNode)
            if (const AccessNode* p = node({r.window, n->parent})) {
                x -= static_cast<int>(std::lround(p->bounds.x * s));
                y -= static_cast<int>(std::lround(p->bounds.y * s));
            }
    };
    if (is(iface, kComponent)) {
        int x = 0, y = 0, w = 0, h = 0;
        // GetSize has no coordinate type to pass, and the size does not depend on it. GetExtents
        // and GetPosition fill the box again in the type asked for; box assigns rather than adds,
        // so nothing piles up.
        box(kScreen, x, y, w, h);
        if (is(method, "GetExtents")) {
            box(static_cast<guint32>(firstInt(params)), x, y, w, h);
            return reply(g_variant_new("((iiii))", x, y, w, h));
        }
        if (is(method, "GetPosition")) {
            box(static_cast<guint32>(firstInt(params)), x, y, w, h);
            return reply(g_variant_new("(ii)", x, y));
        }
        if (is(method, "GetSize")) return reply(g_variant_new("(ii)", w, h));
        // AT-SPI's layer numbers: 7 is a window, 3 a widget inside one.
        if (is(method, "GetLayer")) return reply(g_variant_new("(u)", n->parent == kNoAccessNode ? 7u : 3u));
        if (is(method, "GetMDIZOrder")) return reply(g_variant_new("(n)", gint16{0}));
        if (is(method, "GetAlpha")) return reply(g_variant_new("(d)", 1.0));
        if (is(method, "ScrollTo")) return boolean(false);
        gint32 px = 0, py = 0;
        guint32 kind = kScreen;
        g_variant_get(params, "(iiu)", &px, &py, &kind);
        // Into window coordinates of logical pixels, as the pointer's.
        double wx = px, wy = py;
        // Undoes box in the opposite order, first the origin and then the scale, since the origin
        // is in screen pixels. With originX 100 and scale 2, a px of 116 becomes 16 and then 8.
        if (kind == kScreen) wx -= model.originX, wy -= model.originY;
        wx /= model.scale;
        wy /= model.scale;
        if (is(method, "Contains")) {
            // Compares in the caller's own coordinate type, so the point needs no conversion. The
            // right and bottom edges are outside: x 16 with width 10 covers 16 to 25.
            box(kind, x, y, w, h);
            return boolean(px >= x && py >= y && px < x + w && py < y + h);
        }
        if (is(method, "GrabFocus")) {
            lock.unlock();
            AccessRequest q;
            q.kind = AccessRequestKind::Focus;
            return request(q);
        }
        if (is(method, "GetAccessibleAtPoint")) {
            const WindowId window = r.window;
            // The lock is released before waiting for the loop. After that n and model may no
            // longer be valid, so only values copied beforehand are used; the same holds for every
            // request below.
            lock.unlock();
            AccessRequest q;
            q.kind = AccessRequestKind::HitTest;
            q.x = static_cast<float>(wx);
            q.y = static_cast<float>(wy);
            const std::optional<AccessAnswer> answer = ask(window, q);
            // The answer names a node of the same window. No answer, or a miss, gives the null
            // reference.
            return reply(g_variant_new("(@(so))", answer && answer->done ? reference({window, answer->node}) : nullReference()));
        }
    }
    if (is(iface, kAction)) {
        // Read for all the methods here; for GetActions, which has no argument, it is simply 0. An
        // index out of range leaves the name empty.
        const gint32 i = firstInt(params);
        const bool in = i >= 0 && i < static_cast<int>(n->actions.size());
        const char* action = in ? n->actions[static_cast<std::size_t>(i)].c_str() : "";
        if (is(method, "GetName") || is(method, "GetLocalizedName")) return reply(g_variant_new("(s)", action));
        if (is(method, "GetDescription") || is(method, "GetKeyBinding")) return reply(g_variant_new("(s)", ""));
        if (is(method, "GetActions")) {
            GVariantBuilder b;
            g_variant_builder_init(&b, G_VARIANT_TYPE("a(sss)"));
            // Each action is a name, a description and a key binding; the last two are empty, as
            // in GetDescription and GetKeyBinding.
            for (const std::string& a : n->actions) g_variant_builder_add(&b, "(sss)", a.c_str(), "", "");
            return reply(g_variant_new("(a(sss))", &b));
        }
        if (is(method, "DoAction")) {
            lock.unlock();
            AccessRequest q;
            q.index = i;
            return request(q);
        }
    }
    if (is(iface, kText) && n->text) {
        const std::string text = n->text->text;
        const int count = characters(text);
        if (is(method, "GetText")) {
            gint32 start = 0, end = 0;
            g_variant_get(params, "(ii)", &start, &end);
            // An end of -1, the usual way to ask for everything, is what slice takes as "to the
            // end".
            return reply(g_variant_new("(s)", slice(text, start, end).c_str()));
        }
        // One line, with no words or sentences told apart: the whole text at every offset.
        if (is(method, "GetTextAtOffset") || is(method, "GetStringAtOffset"))
            return reply(g_variant_new("(sii)", text.c_str(), 0, count));
        if (is(method, "GetCharacterAtOffset")) {
            const gint32 at = firstInt(params);
            // At or past the end of the text the slice is empty, and the answer is 0 instead of a
            // code point.
            const std::string c = slice(text, at, at + 1);
            return reply(g_variant_new("(i)", c.empty() ? 0 : static_cast<gint32>(g_utf8_get_char(c.c_str()))));
        }
        if (is(method, "GetNSelections")) return reply(g_variant_new("(i)", 0));
        if (is(method, "GetSelection")) return reply(g_variant_new("(ii)", 0, 0));
        if (is(method, "GetAttributes") || is(method, "GetAttributeRun"))
            return reply(g_variant_new_parsed("(@a{ss} {}, 0, %i)", count));
        if (is(method, "GetDefaultAttributes") || is(method, "GetDefaultAttributeSet"))
            return reply(g_variant_new_parsed("(@a{ss} {},)"));
        if (is(method, "SetCaretOffset")) {
            lock.unlock();
            AccessRequest q;
            q.kind = AccessRequestKind::SetCaret;
            q.offset = firstInt(params);
            return request(q);
        }
    }
    if (is(iface, kEditable) && n->text) {
        // Can be released for the whole branch: everything below reads only the arguments, not the
        // node.
        lock.unlock();
        AccessRequest q;
        if (is(method, "SetTextContents")) {
            q.kind = AccessRequestKind::SetText;
            q.text = firstString(params);
            return request(q);
        }
        if (is(method, "InsertText")) {
            const gchar* text = nullptr;
            gint32 length = 0;
            q.kind = AccessRequestKind::InsertText;
            // g_variant_get writes through these pointers without knowing their type, so offset,
            // and end in DeleteText, have to remain 32-bit integers.
            g_variant_get(params, "(i&si)", &q.offset, &text, &length);
            // The length is taken in characters, and a negative one takes the whole text. The
            // slice also makes the copy that the request needs, as the text belongs to params.
            q.text = slice(text, 0, length);
            return request(q);
        }
        if (is(method, "DeleteText")) {
            q.kind = AccessRequestKind::DeleteText;
            g_variant_get(params, "(ii)", &q.offset, &q.end);
            return request(q);
        }
        // CopyText has no result in AT-SPI, so its reply is empty. The methods left over return a
        // boolean and are refused with false.
        if (is(method, "CopyText")) return reply(nullptr);
        return boolean(false);
    }
    if (is(iface, kSelection)) {
        const gint32 i = firstInt(params);
        // GetSelectedChild counts among the selected children, IsChildSelected among all of them.
        // With children 7, 8 and 9 and only 9 selected, GetSelectedChild(0) gives 9, while
        // IsChildSelected is false for 0 and true for 2.
        std::vector<AccessId> selected;
        for (AccessId c : n->children)
            if (const AccessNode* child = node({r.window, c}); child && child->has(AccessState::Selected))
                selected.push_back(c);
        if (is(method, "GetSelectedChild"))
            return reply(g_variant_new("(@(so))", i >= 0 && i < static_cast<int>(selected.size())
                                                      ? reference({r.window, selected[static_cast<std::size_t>(i)]})
                                                      : nullReference()));
        if (is(method, "IsChildSelected")) {
            const bool in = i >= 0 && i < static_cast<int>(n->children.size());
            const AccessNode* child = in ? node({r.window, n->children[static_cast<std::size_t>(i)]}) : nullptr;
            return boolean(child && child->has(AccessState::Selected));
        }
        lock.unlock();
        AccessRequest q;
        q.index = i;
        if (is(method, "SelectChild")) {
            q.kind = AccessRequestKind::SelectChild;
            return request(q);
        }
        if (is(method, "DeselectChild") || is(method, "DeselectSelectedChild")) {
            q.kind = AccessRequestKind::DeselectChild;
            return request(q);
        }
        return boolean(false);  // a single selection that the user cannot clear
    }
    // Also reached when the node lacks the interface, such as a Text call on a node without text.
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod", method);
}

}  // namespace plat::host
