/*
 * Builds a tree of elements from parsed object nodes, or fills an existing element from one.
 * Objects are created parent first, each taking its plain values, then its event bindings, then
 * its children. References to other components are only noted on the way and set at the end, once
 * everything exists, after which loading is ended on all objects. Faults come in two grades: a
 * failure stops the load and is kept as the report's error, while a skipped value is listed and
 * the load goes on. The value conversions are shared with the function that sets a single property
 * by path.
 */
#include "plat/core/Loader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "plat/core/ClassInfo.h"
#include "plat/core/EnumInfo.h"
#include "plat/core/PropertyPath.h"
#include "plat/core/TElement.h"
#include "plat/graphics/Color.h"
#include "PropertyPathCache.h"

namespace plat {

std::string LoadFault::describe() const { return "line " + std::to_string(line) + ": " + message; }

namespace {

using notation::ObjectNode;
using notation::Property;
using notation::Value;
using notation::ValueKind;

// An integer such as 3 becomes 3.0f directly; kinds other than Integer and Number give nothing.
std::optional<float> asFloat(const Value& v) {
    if (v.kind == ValueKind::Integer) return static_cast<float>(v.integer);
    if (v.kind != ValueKind::Number) return std::nullopt;
    // A double that is a float already is the float nearest the decimal too: the decimal
    // lies within half a double's step of it, far inside half a float's. Most stored
    // numbers ("8.0", "0.5") are such, and need no second reading.
    if (const auto narrowed = static_cast<float>(v.number); static_cast<double>(narrowed) == v.number) return narrowed;
    // Otherwise straight from the digits, so the stored decimal rounds once to the nearest float.
    float f = 0;
    const char* first = v.text.data();
    const char* last = first + v.text.size();
    // std::from_chars takes a leading minus but no plus, so "+0.1" has to become "0.1" before it
    // is read.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, f);
    // Both tests matter: a partly read text is not accepted. For 1e39 and 1e-60 the conversion
    // reports out of range and the double decides: 1e39 exceeds the largest float, about 3.4e38,
    // and gives nothing, while 1e-60 narrows to 0.
    if (ec == std::errc() && ptr == last) return f;
    // Beyond a float's range is no float (not an infinity); below it is zero.
    if (std::isfinite(v.number) && std::fabs(v.number) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(v.number);
}

std::optional<bool> asBool(const Value& v) {
    if (v.kind != ValueKind::Identifier) return std::nullopt;
    if (equalsIgnoringAsciiCase(v.text, "True")) return true;
    if (equalsIgnoringAsciiCase(v.text, "False")) return false;
    return std::nullopt;
}

// Assigns a value that needs nothing but the property itself. False: the value does not fit.
bool assignPlain(TObject& object, const PropertyInfo& p, const Value& v) {
    switch (p.kind) {
        case PropertyKind::Bool:
            // The setter's own answer is passed on, so a setter that returns false makes the
            // loader list the value as skipped.
            if (auto b = asBool(v)) return p.as<Accessor<bool>>().set(object, *b);
            return false;
        case PropertyKind::Integer:
            if (v.kind != ValueKind::Integer) return false;
            return p.as<Accessor<std::int64_t>>().set(object, v.integer);
        case PropertyKind::Float:
            // A float property takes the text's nearest float; a double one, its nearest double.
            if (p.width == sizeof(double) && (v.kind == ValueKind::Number || v.kind == ValueKind::Integer))
                return p.as<Accessor<double>>().set(object, v.number);
            // The accessor is typed double for both widths; widening the float is exact, so the
            // setter receives precisely the float chosen here.
            if (auto f = asFloat(v)) return p.as<Accessor<double>>().set(object, *f);
            return false;
        case PropertyKind::String:
            if (v.kind != ValueKind::String) return false;
            p.as<Accessor<std::string>>().set(object, std::string(v.text));
            return true;
        case PropertyKind::Enum: {
            if (v.kind != ValueKind::Identifier) return false;
            auto member = p.enumInfo->valueOf(v.text);
            if (!member) return false;
            p.as<Accessor<int>>().set(object, *member);
            return true;
        }
        case PropertyKind::Set: {
            if (v.kind != ValueKind::Set) return false;
            // Each member's ordinal picks one bit: ordinals 0 and 3 give 1 | 8 = 9, a repeated
            // name changes nothing, and an empty set stores 0. An ordinal of 64 or more has no bit
            // in the word. The property is set only after every name has resolved, so a bad name
            // leaves it as it was.
            std::uint64_t bits = 0;
            for (std::string_view m : v.members) {
                auto member = p.enumInfo->valueOf(m);
                if (!member || *member >= 64) return false;
                bits |= std::uint64_t{1} << *member;
            }
            p.as<Accessor<std::uint64_t>>().set(object, bits);
            return true;
        }
        case PropertyKind::Color: {
            std::optional<std::uint32_t> argb;
            // Integers may be written signed or unsigned: -1 and 4294967295 both become
            // 0xFFFFFFFF. The range check keeps the cast from silently dropping higher bits.
            if (v.kind == ValueKind::Identifier) argb = gfx::parseColor(v.text);
            else if (v.kind == ValueKind::Integer && v.integer >= INT32_MIN && v.integer <= UINT32_MAX)
                argb = static_cast<std::uint32_t>(v.integer);
            if (!argb) return false;
            p.as<Accessor<std::uint32_t>>().set(object, *argb);
            return true;
        }
        case PropertyKind::Binary:
            if (v.kind != ValueKind::Binary) return false;
            return p.as<BinaryAccessor>().set(object, v.bytes);
        // Events, references, collections and sub-objects end here as not fitting, since they need
        // a form, other components or nested values.
        default:
            return false;
    }
}

// The state of one load. It holds the options and the report by reference, and its noted
// references view the parsed text, so all of these must outlive the run. Call loadRoot or
// createTree first, and finish only if that succeeded.
class LoaderRun {
public:
    LoaderRun(const LoadOptions& options, LoadReport& report) : options_(options), report_(report) {}

    bool loadRoot(TElement& target, const ObjectNode& node) {
        if (!equalsIgnoringAsciiCase(node.className, target.ClassName()))
            return fail(node.line, "the text describes a " + std::string(node.className) + ", not a " +
                                       std::string(target.ClassName()));
        if (!node.name.empty()) target.SetName(std::string(node.name));
        target.BeginLoading();
        // The target joins the list so that finish ends its loading too. As it belongs to the
        // caller, destroyCreated, which deletes everything listed, must not be used after
        // loadRoot.
        created_.push_back(&target);
        if (!applyValues(target, node.properties)) return false;
        return loadChildren(target, node);
    }

    // Makes the object for a node and, through loadChildren, everything below it. Null means that
    // the reason is already in the report; the objects made so far stay in created_ for the caller
    // to deal with.
    TElement* createTree(const ObjectNode& node, TElement* parent) {
        const ClassInfo* cls = classes::find(node.className);
        if (!cls) return fail(node.line, "unknown class " + std::string(node.className)), nullptr;
        if (!cls->create) return fail(node.line, "class " + std::string(node.className) + " cannot be created"), nullptr;
        // An owner named by the caller comes first, then the form, then the first object made.
        // With neither option set, that first object itself is created with a null owner.
        TComponent* owner = options_.owner ? options_.owner : (options_.root ? options_.root : firstCreated_);
        TComponent* component = cls->create(owner);
        // The registry knows the class; asking it spares a dynamic_cast per object.
        TElement* element =
            component->InheritsFrom(TElement::StaticClass()) ? static_cast<TElement*>(component) : nullptr;
        if (!element) {
            // It is not in created_ yet, so destroyCreated would never reach it.
            delete component;
            return fail(node.line, "class " + std::string(node.className) + " cannot be placed in a tree"), nullptr;
        }
        if (!firstCreated_) {
            // Done once per run, as later objects find firstCreated_ set. A node with two
            // children, one of which has a child, counts 4 objects: the list gets room for 4 and
            // the owning first object for the other 3.
            firstCreated_ = element;
            // The first object owns every other one unless the caller named an owner.
            const std::size_t objects = objectsIn(node);
            created_.reserve(objects);
            if (owner == nullptr) element->ReserveComponents(objects - 1);
        }
        element->BeginLoading();
        // Listed before the steps that can fail, so a refused field, value or child still leaves
        // this object where destroyCreated finds it.
        created_.push_back(element);
        if (parent) element->SetParent(parent);
        if (options_.root && !node.name.empty() && !storeInField(*element, node)) return nullptr;
        if (!applyValues(*element, node.properties)) return nullptr;
        if (!loadChildren(*element, node)) return nullptr;
        return element;
    }

    bool finish() {
        // References wait until now because a text may name a component that is only created
        // further down.
        for (const Reference& r : references_) {
            TComponent* target = findComponent(r.name);
            if (!target) return fail(r.line, "no component named " + std::string(r.name)), false;
            // The accessor takes a plain TComponent pointer, so the class the property expects has
            // to be checked here.
            if (!target->InheritsFrom(*r.info->targetClass))
                return fail(r.line, std::string(r.name) + " is not a " + std::string(r.info->targetClass->name)), false;
            r.info->as<Accessor<TComponent*>>().set(*r.object, target);
        }
        // Loading ends only after every reference is set, and in creation order, so a parent comes
        // before its children.
        for (TComponent* c : created_) c->EndLoading();
        return true;
    }

    // Undoes a refused text: the newest first, so owners outlive what they own.
    void destroyCreated() {
        while (!created_.empty()) {
            delete created_.back();
            created_.pop_back();
        }
    }

private:
    struct Reference {
        TObject* object;
        const PropertyInfo* info;
        std::string_view name;
        int line;
    };

    // Keeps the first fault only; later ones do not overwrite it. The constant false lets callers
    // record and return in one statement.
    bool fail(int line, std::string message) {
        if (report_.ok) {
            report_.ok = false;
            report_.error = {line, std::move(message)};
        }
        return false;
    }

    // Leaves report_.ok alone, so a load with skipped entries can still succeed.
    void skip(int line, std::string message) { report_.skipped.push_back({line, std::move(message)}); }

    static std::size_t objectsIn(const ObjectNode& node) {
        std::size_t count = 1;
        for (const ObjectNode& child : node.children) count += objectsIn(child);
        return count;
    }

    bool loadChildren(TElement& parent, const ObjectNode& node) {
        if (!node.children.empty()) parent.ReserveChildren(node.children.size());
        for (const ObjectNode& child : node.children)
            if (!createTree(child, &parent)) return false;
        return true;
    }

    // With a form given, each named object below the root must match a field the form publishes.
    // Both checks come before the name and the field are set, so a mismatch changes neither.
    bool storeInField(TElement& element, const ObjectNode& node) {
        const FieldInfo* field = options_.root->classInfo().findField(node.name);
        if (!field)
            return fail(node.line, std::string(options_.root->ClassName()) + " publishes no field " + std::string(node.name));
        if (!element.InheritsFrom(*field->fieldClass))
            return fail(node.line, "field " + std::string(node.name) + " is a " + std::string(field->fieldClass->name) +
                                       ", not a " + std::string(node.className));
        element.SetName(std::string(node.name));
        field->assign(*options_.root, &element);
        return true;
    }

    // State first, in stored order; then the event bindings, in stored order. Most
    // objects (every style object) have no events, and they are read once.
    bool applyValues(TObject& object, std::span<const Property> properties) {
        // Set by the state pass when it meets an event, which saves the second pass for objects
        // without any.
        bool events = false;
        for (const Property& p : properties)
            if (!applyProperty(object, p, false, events)) return false;
        if (!events) return true;
        for (const Property& p : properties)
            if (!applyProperty(object, p, true, events)) return false;
        return true;
    }

    // In the state pass an event is only noted in `events`, to be bound in the second.
    bool applyProperty(TObject& object, const Property& p, bool eventsPass, bool& events) {
        TObject* owner = nullptr;
        const PropertyInfo* const found = detail::findPropertyIn(object, p.name, owner);
        if (!found) {
            // Both passes look the name up, so the fault is listed in the first one only.
            if (!eventsPass) skip(p.line, "unknown property " + std::string(p.name));
            return true;
        }
        const bool isEvent = found->kind == PropertyKind::Event;
        if (isEvent) events = true;
        if (isEvent != eventsPass) return true;
        const PropertyInfo& info = *found;
        TObject& holder = *owner;
        switch (info.kind) {
            case PropertyKind::Event: return bindEvent(holder, info, p);
            case PropertyKind::Reference:
                if (p.value.kind != ValueKind::Identifier) return skip(p.line, "not a component name: " + std::string(p.name)), true;
                // The holder found for the path is noted, not the object the path started from:
                // for a dotted name it is the sub-object that has the property.
                references_.push_back({&holder, &info, p.value.text, p.line});
                return true;
            case PropertyKind::Collection: return applyCollection(holder, info, p);
            case PropertyKind::Object:
                skip(p.line, "a value for the sub-object " + std::string(p.name));
                return true;
            default:
                if (!assignPlain(holder, info, p.value)) skip(p.line, "value not taken by " + std::string(p.name));
                return true;
        }
    }

    // Without a form there is no object to supply handlers, so the event is skipped. With one, a
    // missing method or a different signature refuses the whole text, since the binding relies on
    // the two fitting.
    bool bindEvent(TObject& holder, const PropertyInfo& info, const Property& p) {
        if (!options_.root) return skip(p.line, "event without a form: " + std::string(p.name)), true;
        if (p.value.kind != ValueKind::Identifier) return fail(p.line, "not a handler name: " + std::string(p.name));
        const MethodInfo* method = options_.root->classInfo().findMethod(p.value.text);
        if (!method)
            return fail(p.line, std::string(options_.root->ClassName()) + " publishes no method " + std::string(p.value.text));
        if (method->signature != info.signature)
            return fail(p.line, "handler " + std::string(p.value.text) + " does not fit event " + std::string(info.name));
        info.as<EventAccessor>().assign(holder, options_.root, *method);
        return true;
    }

    bool applyCollection(TObject& holder, const PropertyInfo& info, const Property& p) {
        if (p.value.kind != ValueKind::Collection) return skip(p.line, "not a collection: " + std::string(p.name)), true;
        const auto& accessor = info.as<CollectionAccessor>();
        // Clearing first makes the stored items replace those already there; an empty stored list
        // therefore still clears. Each item is filled, its own events included, before the next is
        // added, and done is called only once all are filled.
        accessor.clear(holder);
        for (const notation::CollectionItem& item : p.value.items) {
            TObject* target = accessor.add(holder);
            if (!applyValues(*target, item.properties)) return false;
        }
        accessor.done(holder);
        return true;
    }

    TComponent* findComponent(std::string_view name) {
        // The form's own name is tried before its components. Names match ignoring ASCII case, but
        // the word "Owner" must be written exactly so.
        if (TComponent* root = options_.root) {
            // "Owner" is the text's own root, the form.
            if (equalsIgnoringAsciiCase(root->Name(), name) || name == "Owner") return root;
            return root->FindComponent(name);
        }
        for (TComponent* c : created_)
            if (equalsIgnoringAsciiCase(c->Name(), name)) return c;
        return nullptr;
    }

    const LoadOptions& options_;
    LoadReport& report_;
    std::vector<TComponent*> created_;
    std::vector<Reference> references_;
    TElement* firstCreated_ = nullptr;
};

}  // namespace

// Fills an element the caller already has. The outcome is only in the report, so callers must
// check its ok flag.
LoadReport loadInto(TElement& target, const ObjectNode& node, const LoadOptions& options) {
    LoadReport report;
    LoaderRun run(options, report);
    if (run.loadRoot(target, node)) run.finish();
    return report;
}

// Creates the whole tree and hands its root to the caller. On a fault in either stage everything
// created is deleted, null is returned and the report holds the reason.
TElement* loadNew(const ObjectNode& node, const LoadOptions& options, LoadReport& report) {
    report = {};
    LoaderRun run(options, report);
    TElement* root = run.createTree(node, nullptr);
    if (root && run.finish()) return root;
    run.destroyCreated();
    return nullptr;
}

// Sets one plain value outside a load. False covers a path that does not resolve, a value that
// does not fit and the kinds assignPlain does not handle; no report is written.
bool setPropertyFromValue(TObject& object, std::string_view path, const Value& value) {
    PropertyRef ref = findProperty(object, path);
    if (!ref) return false;
    return assignPlain(*ref.object(), *ref.info(), value);
}

}  // namespace plat
