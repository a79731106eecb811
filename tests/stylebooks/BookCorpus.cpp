/*
 * Loads the style books from disk and gives the tests ways to search them. A call to book()
 * matches a name to its row of expected values, reads and parses the file, and caches the result;
 * the other functions then walk the parsed tree by style name or read single properties. The nodes
 * and text views they return point into the cached book, which lives until the program ends.
 * Something absent comes back as null, an empty optional or an empty result, so the calling test
 * decides whether that is a failure.
 */
#include "BookCorpus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "plat/graphics/Color.h"

namespace books {

// Built on the first call and then shared, so references and pointers to the rows stay valid for
// the rest of the run.
const std::vector<Expected>& expectations() {
    static const std::vector<std::string> graphite{"expanderbuttonstyle",      "expandercheckboxstyle",
                                                   "hthumbstyle",              "scrollboxstyle",
                                                   "smallscrollbarhtrackstyle", "smallscrollbarvtrackstyle",
                                                   "switchstyle",              "switchthumbstyle",
                                                   "thumbbarstyle",            "trackstyle",
                                                   "transparentbuttonstyle",   "valuelabelstyle",
                                                   "vthumbstyle"};
    // The rows are filled by position, so their values must follow the order of the fields in
    // Expected. The list above must be initialised first, because this lambda reads it.
    static const std::vector<Expected> all = [] {
        std::vector<std::string> golden;
        // Leaves out the two switch looks: 11 of the 13 shared keys remain.
        for (const auto& k : graphite)
            if (k != "switchstyle" && k != "switchthumbstyle") golden.push_back(k);
        // A copy, so the added key makes 14 here without changing the list the graphite rows use.
        std::vector<std::string> dark = graphite;
        dark.push_back("circlebuttonstyle");
        return std::vector<Expected>{
            {"AquaGraphite", 892, 77, graphite, true, 0xFF252525, 0xFFFFFFFF, 0xFFE0E0E0, 0xFF009DFA, 0x700AA1F5},
            {"Blend", 724, 74,
             {"circlebuttonstyle", "ExpanderButtonStyle", "smallscrollbarhtrackstyle", "smallscrollbarvtrackstyle",
              "switchstyle", "switchthumbstyle", "thumbbarstyle", "thumbstyle", "trackstyle", "transparentbuttonstyle",
              "valuelabelstyle"},
             false, 0xFF505050, 0xFFE0E0E0, 0xFFE0E0E0, 0xFFF69E2D, 0x70F69E2D},
            {"Dark", 724, 78, dark, true, 0xFF505050, 0xFFE0E0E0, 0xFFE0E0E0, 0xFFF69E2D, 0x70F69E2D},
            {"GoldenGraphite", 724, 75, golden, true, 0xFF252525, 0xFFFFFFFF, 0xFFE0E0E0, 0xFFFAA800, 0x70F5A40A},
            {"RubyGraphite", 724, 77, graphite, true, 0xFF252525, 0xFFFFFFFF, 0xFFE0E0E0, 0xFFFA0300, 0x70F50A0B},
            {"Transparent", 724, 80,
             {"buttonstylelabel", "cleareditbutton", "ellipseseditbutton", "expanderbuttonstyle", "hthumbbarstyle",
              "hthumbstyle", "menubaritemstyle", "passwordeditbutton", "scrollboxstyle", "searcheditbutton",
              "speedbuttonstylelabel", "switchstyle", "switchthumbstyle", "Transparentstyle.png", "vthumbbarstyle",
              "vthumbstyle"},
             false, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF6BD2EE, 0x7F6BD2EE},
        };
    }();
    return all;
}

// Written in lower case; topLevel ignores case, so a book may spell a key differently. None of
// these keys is repeated in the lists of the rows above.
const std::vector<std::string>& commonKeys() {
    static const std::vector<std::string> keys{
        "aniindicatorstyle", "arcdialstyle", "backgroundstyle", "buttonstyle", "calendarlabelstyle", "calendarstyle",
        "calloutpanelstyle", "checkboxstyle", "checkcellstyle", "clearingeditstyle", "colorbuttonstyle",
        "colorlistboxitemstyle", "comboboxstyle", "comboeditstyle", "combopopupstyle", "cornerbuttonstyle",
        "droptargetstyle", "editstyle", "expanderstyle", "framedscrollboxstyle", "gridstyle", "groupboxstyle",
        "headeritemstyle", "imagecellstyle", "imagecontrolstyle", "labelstyle", "listboxitemstyle", "listboxstyle",
        "memostyle", "menubarstyle", "menuitemstyle", "menuseparatorstyle", "menuviewstyle", "numberboxstyle",
        "panelstyle", "popupboxstyle", "popupcellstyle", "progressbarstyle", "progresscellstyle", "radiobuttonstyle",
        "scrollbarbottombutton", "scrollbarhtrackstyle", "scrollbarleftbutton", "scrollbarrightbutton",
        "scrollbarstyle", "scrollbartopbutton", "scrollbarvtrackstyle", "sizegripstyle", "smallscrollbarstyle",
        "speedbuttonstyle", "spinboxstyle", "splitterstyle", "statusbarstyle", "tabcontrolstyle", "tabitemstyle",
        "textcellstyle", "toolbarstyle", "trackbarstyle", "transparentcirclebuttonstyle", "transparentlistboxstyle",
        "treeviewexpanderbuttonstyle", "treeviewitemstyle", "treeviewstyle"};
    return keys;
}

// Reads the bytes unchanged, with no line-ending translation. A file that cannot be opened gives
// an empty string and no error here.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Returns the same object for each later request of a name. An unknown name or a parse error
// records a test failure and returns null. Failures are not cached, so asking again repeats the
// attempt and the report.
const Book* book(std::string_view name) {
    // The transparent comparison lets find take a string_view without building a string. Holding
    // each book by pointer keeps its text at a fixed address when the entry is moved into the map.
    static std::map<std::string, std::unique_ptr<Book>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    const Expected* expected = nullptr;
    for (const Expected& e : expectations())
        if (e.name == name) expected = &e;
    if (!expected) {
        ADD_FAILURE() << "no such book " << name;
        return nullptr;
    }
    std::string text = readFile(std::string(STYLE_BOOKS_DIR) + "/" + std::string(name) + ".style");
    // The tree's views point into the text, which the book keeps beside it.
    auto b = std::make_unique<Book>(Book{expected, std::move(text), {}});
    // Parses the book's own text, after it has been moved to its final place. Views into the local
    // string could dangle, since moving a short string copies its characters elsewhere.
    plat::notation::ReadResult read = plat::notation::read(b->text);
    if (!read) {
        ADD_FAILURE() << name << ": " << read.error().describe();
        return nullptr;
    }
    b->document = std::move(read.document());
    // The key is an owned copy, because name may view a string that is gone by the next call.
    return cache.emplace(std::string(name), std::move(b)).first->second.get();
}

// Folds only the letters A to Z, so 'Q' matches 'q' and other bytes must be equal. The length
// check comes first and also keeps b[i] within range.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// An empty optional means the property is absent, which differs from one that is present with
// empty text.
std::optional<std::string_view> text(const plat::notation::ObjectNode& node, std::string_view property) {
    const auto* p = node.property(property);
    if (!p) return std::nullopt;
    return p->value.text;
}

// A node without a StyleName gives "", so a search for a non-empty name passes over it.
std::string_view styleName(const plat::notation::ObjectNode& node) { return text(node, "StyleName").value_or(""); }

// Looks only at the root's direct children and returns the first match, so a second look with the
// same key is not reached.
const plat::notation::ObjectNode* topLevel(const Book& b, std::string_view key) {
    for (const auto& child : b.root().children)
        if (equalsIgnoringCase(styleName(child), key)) return &child;
    return nullptr;
}

// Searches depth first and does not test node itself. A match nested inside an earlier child
// therefore wins over a later direct child of the same name.
const plat::notation::ObjectNode* part(const plat::notation::ObjectNode& node, std::string_view name) {
    for (const auto& child : node.children) {
        if (equalsIgnoringCase(styleName(child), name)) return &child;
        if (const auto* found = part(child, name)) return found;
    }
    return nullptr;
}

// Visits parents before their children and skips the starting node itself.
void forEachObject(const plat::notation::ObjectNode& node,
                   const std::function<void(const plat::notation::ObjectNode&, const plat::notation::ObjectNode*)>& f,
                   const plat::notation::ObjectNode* top) {
    for (const auto& child : node.children) {
        // The first level below the start becomes its own top and is passed down unchanged: from
        // the root, a glow inside a button's background is reported with the button's look.
        const auto* owner = top ? top : &child;
        f(child, owner);
        forEachObject(child, f, owner);
    }
}

std::optional<double> number(const plat::notation::ObjectNode& node, std::string_view property) {
    const auto* p = node.property(property);
    // Both numeric kinds are read from the same field; the check keeps the number field of any
    // other kind from being taken for a real value.
    if (!p || (p->value.kind != plat::notation::ValueKind::Number && p->value.kind != plat::notation::ValueKind::Integer))
        return std::nullopt;
    return p->value.number;
}

std::optional<std::uint32_t> color(const plat::notation::ObjectNode& node, std::string_view property) {
    const auto* p = node.property(property);
    if (!p) return std::nullopt;
    return plat::gfx::parseColor(p->value.text);
}

// Keeps the stops in file order, which matters where two share an offset, as at the hard edge in
// Blend's button. A missing property or one that is not a collection gives an empty list.
std::vector<GradientStop> gradient(const plat::notation::ObjectNode& node, std::string_view property) {
    std::vector<GradientStop> stops;
    const auto* p = node.property(property);
    if (!p || p->value.kind != plat::notation::ValueKind::Collection) return stops;
    for (const auto& item : p->value.items) {
        // An offset of -1 lies outside the 0 to 1 range of a gradient, so a stop without one
        // cannot match an expected stop.
        GradientStop stop{0, -1};
        for (const auto& q : item.properties) {
            // An unreadable colour becomes a conspicuous value, so a comparison fails visibly
            // instead of the stop being dropped.
            if (q.name == "Color") stop.color = plat::gfx::parseColor(q.value.text).value_or(0xDEADBEEF);
            if (q.name == "Offset") stop.offset = q.value.number;
        }
        stops.push_back(stop);
    }
    return stops;
}

}  // namespace books
