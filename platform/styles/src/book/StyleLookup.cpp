#include "plat/styles/StyleLookup.h"

#include <string>

#include "plat/scene/TControl.h"

namespace plat::styles {

namespace {

TControl* inBook(const TStyleBook& book, std::string_view key) {
    return dynamic_cast<TControl*>(book.FindStyle(key));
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
    TControl* findIn(const TStyleBook& book) const {
        for (const std::string& key : keys_)
            if (TControl* found = inBook(book, key)) return found;
        return nullptr;
    }

private:
    std::vector<std::string> keys_;
};

}  // namespace

TControl* FindStyleObject(const TStyleBook* book, const IStyledControl& control) {
    const std::string& lookup = control.StyleLookup();
    // First the control's own key, wherever the application holds it.
    if (!lookup.empty()) {
        if (book)
            if (TControl* found = inBook(*book, lookup)) return found;
        if (TControl* found = inBook(DefaultStyle(), lookup)) return found;
        const auto& loaded = TStyleBook::LoadedBooks();
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            if (*it != book)
                if (TControl* found = inBook(**it, lookup)) return found;
    }
    // Then the class keys in the control's book...
    const ClassInfo& cls = control.AsControl().classInfo();
    KeyList keys;
    keys.add(control.DefaultStyleLookupName());
    keys.add(classKey(&cls));
    if (book)
        if (TControl* found = keys.findIn(*book)) return found;
    // ...and finally in the default style, where the parent class's key also counts.
    keys.add(classKey(cls.parent));
    return keys.findIn(DefaultStyle());
}

}  // namespace plat::styles
