#include "plat/styles/StyleLookup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plat/scene/TControl.h"

namespace plat::styles {

namespace {

// The style objects of the looks a control sits in: for each styled control above it whose
// worn copy holds it, the object that copy was made from. A look holding a control that
// wears the same look (or two looks holding each other's control) would otherwise grow a
// copy inside a copy for ever.
class LookChain {
public:
    explicit LookChain(const TControl& control) {
        const TElement* below = &control;
        for (const TElement* e = control.Parent(); e; below = e, e = e->Parent())
            if (const auto* styled = dynamic_cast<const IStyledControl*>(e))
                if (styled->ResourceLink() == below && styled->StyleSource()) sources_.push_back(styled->StyleSource());
    }
    bool holds(const TControl* source) const {
        return std::find(sources_.begin(), sources_.end(), source) != sources_.end();
    }

private:
    std::vector<const TControl*> sources_;
};

// The book whose text holds the look a nested control sits in: its own look is sought in
// that same text first. Null for a control that sits in no look, or in a look whose book
// is gone. Books are compared, never read through: the look may be older than the text.
const TStyleBook* bookOfEnclosingLook(const StyleContext& context, const TControl& control, const TStyleBook* windowBook) {
    const TElement* below = &control;
    for (const TElement* e = control.Parent(); e; below = e, e = e->Parent()) {
        const auto* styled = dynamic_cast<const IStyledControl*>(e);
        if (!styled || styled->ResourceLink() != below) continue;
        const TStyleBook* source = styled->StyleSourceBook();
        if (!source) return nullptr;
        if (source == windowBook || source == &context.DefaultStyle()) return source;
        for (const TStyleBook* b : context.LoadedBooks())
            if (b == source) return b;
        return nullptr;
    }
    return nullptr;
}

// "TButton" → "Buttonstyle".
std::string classKey(const ClassInfo* cls) {
    if (!cls || cls->name.size() < 2) return {};
    std::string key(cls->name.substr(1));
    key += "style";
    return key;
}

// The keys in order, without blanks and without one already tried (ignoring case).
class KeyList {
public:
    void add(std::string key) {
        if (key.empty()) return;
        for (const std::string& k : keys_)
            if (equalsIgnoringAsciiCase(k, key)) return;
        keys_.push_back(std::move(key));
    }
    const std::vector<std::string>& keys() const { return keys_; }

private:
    std::vector<std::string> keys_;
};

class Search {
public:
    explicit Search(const IStyledControl& control) : chain_(control.AsControl()) {}

    // The key's object in the book, unless it is a look the control already sits in.
    TControl* in(const TStyleBook& book, std::string_view key) const {
        auto* found = dynamic_cast<TControl*>(book.FindStyle(key));
        return found && !chain_.holds(found) ? found : nullptr;
    }
    TControl* in(const TStyleBook& book, const KeyList& keys) const {
        for (const std::string& key : keys.keys())
            if (TControl* found = in(book, key)) return found;
        return nullptr;
    }

private:
    LookChain chain_;
};

}  // namespace

TControl* FindStyleObject(const StyleContext& context, const TStyleBook* book, const IStyledControl& control,
                          const TStyleBook** foundIn) {
    const TStyleBook& defaultStyle = context.DefaultStyle();
    const TStyleBook* unused = nullptr;
    const TStyleBook*& in = foundIn ? *foundIn : unused;
    in = nullptr;
    const Search search(control);
    // A control nested in a look takes its own look from the same text as that look.
    if (const TStyleBook* same = bookOfEnclosingLook(context, control.AsControl(), book)) book = same;
    const std::string& lookup = control.StyleLookup();
    // First the control's own key: in its book, in the default style, then in every other
    // book the application holds, the most recently loaded first.
    const auto from = [&in](const TStyleBook& b, TControl* found) {
        if (found) in = &b;
        return found;
    };
    if (!lookup.empty()) {
        if (book)
            if (TControl* found = from(*book, search.in(*book, lookup))) return found;
        if (TControl* found = from(defaultStyle, search.in(defaultStyle, lookup))) return found;
        const auto& loaded = context.LoadedBooks();
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            if (*it != book)
                if (TControl* found = from(**it, search.in(**it, lookup))) return found;
    }
    // Then the candidates in the control's book: the StyleLookup, the control's default
    // key, its class key...
    const ClassInfo& cls = control.AsControl().classInfo();
    KeyList keys;
    keys.add(lookup);
    keys.add(control.DefaultStyleLookupName());
    keys.add(classKey(&cls));
    if (book)
        if (TControl* found = from(*book, search.in(*book, keys))) return found;
    // ...and finally the same in the default style, followed by the parent class's key.
    keys.add(classKey(cls.parent));
    return from(defaultStyle, search.in(defaultStyle, keys));
}

}  // namespace plat::styles
