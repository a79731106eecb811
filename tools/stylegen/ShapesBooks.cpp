// Books 1 to 5: which looks each holds, in which order, under which spelling.
#include <algorithm>
#include <set>

#include "Books.h"
#include "BookFrame.h"
#include "Palettes.h"
#include "Shapes.h"

namespace stylegen {

namespace {

using namespace shapes;

// The key views a string literal, so entries can be copied and sorted freely without owning any
// text.
struct Entry {
    std::string_view key;
    Build build;
};

// Every look a shapes book can hold, in the order of the first book's canvas: surfaces
// first, then buttons, marks, fields, lists, bars, containers, menus and cells.
const Entry kLooks[] = {
    {"backgroundstyle", background},
    {"panelstyle", panel},
    {"labelstyle", label},
    {"valuelabelstyle", valueLabel},
    {"buttonstyle", button},
    {"speedbuttonstyle", speedButton},
    {"transparentbuttonstyle", transparentButton},
    {"transparentcirclebuttonstyle", transparentCircleButton},
    {"circlebuttonstyle", circleButton},
    {"cornerbuttonstyle", cornerButton},
    {"colorbuttonstyle", colorButton},
    {"checkboxstyle", checkBox},
    {"expandercheckboxstyle", expanderCheckBox},
    {"radiobuttonstyle", radioButton},
    {"switchstyle", switchTrack},
    {"switchthumbstyle", switchThumb},
    {"groupboxstyle", groupBox},
    {"editstyle", edit},
    {"clearingeditstyle", clearingEdit},
    {"comboeditstyle", comboEdit},
    {"numberboxstyle", numberBox},
    {"spinboxstyle", spinBox},
    {"memostyle", memo},
    {"comboboxstyle", comboBox},
    {"combopopupstyle", comboPopup},
    {"popupboxstyle", popupBox},
    {"listboxstyle", listBox},
    {"listboxitemstyle", listBoxItem},
    {"colorlistboxitemstyle", colorListBoxItem},
    {"transparentlistboxstyle", transparentListBox},
    {"trackbarstyle", trackBar},
    {"progressbarstyle", progressBar},
    {"aniindicatorstyle", aniIndicator},
    {"arcdialstyle", arcDial},
    {"scrollbarstyle", scrollBar},
    {"scrollbartopbutton", scrollTopButton},
    {"scrollbarbottombutton", scrollBottomButton},
    {"scrollbarleftbutton", scrollLeftButton},
    {"scrollbarrightbutton", scrollRightButton},
    {"scrollbarvtrackstyle", scrollVTrack},
    {"scrollbarhtrackstyle", scrollHTrack},
    {"vthumbstyle", vThumb},
    {"hthumbstyle", hThumb},
    {"thumbstyle", thumb},
    {"smallscrollbarstyle", smallScrollBar},
    {"smallscrollbarvtrackstyle", smallVTrack},
    {"smallscrollbarhtrackstyle", smallHTrack},
    {"thumbbarstyle", thumbBar},
    {"trackstyle", track},
    {"scrollboxstyle", scrollBox},
    {"framedscrollboxstyle", framedScrollBox},
    {"statusbarstyle", statusBar},
    {"sizegripstyle", sizeGrip},
    {"toolbarstyle", toolBar},
    {"menubarstyle", menuBar},
    {"menuitemstyle", menuItem},
    {"menuseparatorstyle", menuSeparator},
    {"menuviewstyle", menuView},
    {"tabcontrolstyle", tabControl},
    {"tabitemstyle", tabItemUnderlined},
    {"expanderstyle", expander},
    {"expanderbuttonstyle", expanderButton},
    {"treeviewstyle", treeView},
    {"treeviewitemstyle", treeViewItem},
    {"treeviewexpanderbuttonstyle", treeViewExpanderButton},
    {"gridstyle", grid},
    {"headeritemstyle", headerItem},
    {"textcellstyle", textCell},
    {"checkcellstyle", checkCell},
    {"imagecellstyle", imageCell},
    {"popupcellstyle", popupCell},
    {"progresscellstyle", progressCell},
    {"calendarstyle", calendar},
    {"calendarlabelstyle", calendarLabel},
    {"calloutpanelstyle", calloutPanel},
    {"droptargetstyle", dropTarget},
    {"droptargetstyle", dropTargetFramed},
    {"imagecontrolstyle", imageControl},
    {"splitterstyle", splitter},
};

// Canvas keeps the order of the table, ByKey sorts by the bytes of the key, and ByLength puts
// shorter keys first and sorts equal lengths by key.
enum class Order { Canvas, ByKey, ByLength };

// The choices in which one book differs from another. write() combines them with the common table,
// so a new book needs a row in shapesBooks() and not a table of its own.
struct ShapesBook {
    std::string file;
    // Points at the static record of a family function, which outlives the book.
    const Family* family;
    Palette palette;
    std::set<std::string_view> without;  // looks of the table this book leaves out
    // False keeps only the first "droptargetstyle" row, the one built by dropTarget.
    bool secondDropTarget;
    // Takes the place of the builder in the "tabitemstyle" row, whichever one the table names.
    Build tabItem;
    Order order;
    Ctx ctx(const Palette& p) const;
    bool blendKeys = false;  // the thumbs of the flat family and its spelling of the expander button
};

// The names given here are keys of other looks in the same book, so they have to agree with what
// the book leaves out.
Ctx ShapesBook::ctx(const Palette& p) const {
    Ctx c{p, *family, "hthumbstyle", "vthumbstyle", "thumbbarstyle", "smallscrollbarvtrackstyle",
          "smallscrollbarhtrackstyle", "expandercheckboxstyle", true};
    // The Blend book has no "hthumbstyle", "vthumbstyle" or "expandercheckboxstyle". Both thumb
    // names therefore turn to "thumbstyle", which it does hold, and the name of the expander check
    // is emptied.
    if (blendKeys) {
        c.hthumb = c.vthumb = "thumbstyle";
        c.expanderCheck.clear();
    }
    return c;
}

// Works in three steps: pick the rows this book holds, put them in its order, then build each one
// into a frame. The Blend book, for example, drops four keys and the second drop target from the
// 79 rows and writes 74 looks.
BookText write(const ShapesBook& book, double height) {
    std::vector<Entry> looks;
    bool droptargetSeen = false;
    for (const Entry& e : kLooks) {
        // Leaving out a key drops all rows with that key, so the second drop target alone needs
        // the flag below.
        if (book.without.count(e.key)) continue;
        if (e.key == "droptargetstyle") {
            if (droptargetSeen && !book.secondDropTarget) continue;
            droptargetSeen = true;
        }
        // Only the builder is swapped; the row keeps its key and its place in the table.
        looks.push_back(e.key == "tabitemstyle" ? Entry{e.key, book.tabItem} : e);
    }
    // Stable, so the two drop targets keep their order and the first stays the one found.
    if (book.order == Order::ByKey)
        std::stable_sort(looks.begin(), looks.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    if (book.order == Order::ByLength)
        std::stable_sort(looks.begin(), looks.end(), [](const Entry& a, const Entry& b) {
            // "editstyle", "gridstyle" and "memostyle", nine characters each, come first in this
            // order, and the ten-character keys follow.
            return a.key.size() != b.key.size() ? a.key.size() < b.key.size() : a.key < b.key;
        });
    // One context serves all looks of the book, so they agree on colours, radii and the names they
    // refer to.
    const Ctx c = book.ctx(book.palette);
    BookFrame frame(height);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        std::string_view key = looks[i].key;
        // Respelled only after filtering and sorting, which both compare the lower-case key. Done
        // earlier, the capitals would defeat a match against the table's spelling and move the
        // look under a byte-wise sort.
        if (book.blendKeys && key == "expanderbuttonstyle") key = "ExpanderButtonStyle";
        // The index counts the looks kept and sorted, not the table rows, so a look left out uses
        // up no index.
        looks[i].build(frame.writer(), c, frame.place(key, i));
    }
    return frame.finish(book.file);
}

}  // namespace

// Returns the books in the order of the list below.
std::vector<BookText> shapesBooks() {
    const std::set<std::string_view> graphiteWithout{"circlebuttonstyle", "thumbstyle"};
    // A copy, so the golden book leaves out what the other graphite books do and both switch looks
    // besides.
    std::set<std::string_view> goldenWithout = graphiteWithout;
    goldenWithout.insert({"switchstyle", "switchthumbstyle"});
    // The first three keys are those that ctx() redirects or empties when blendKeys is set, so
    // this set and that flag have to change together.
    const std::set<std::string_view> blendWithout{"hthumbstyle", "vthumbstyle", "expandercheckboxstyle",
                                                  "scrollboxstyle"};
    const std::set<std::string_view> darkWithout{"thumbstyle"};

    // The last field, blendKeys, has a default, so a row can stop after its order; only the Blend
    // row goes on to set it.
    const ShapesBook books[] = {
        {"AquaGraphite.style", &graphiteFamily(),
         graphitePalette({{0xFF008DE5, 0}, {0xFF006BBB, 0.5}, {0xFF0067B3, 1}}, 0xFF009DFA, 0x700AA1F5, 0xFFFFFFFF,
                         0x80000000),
         graphiteWithout, true, tabItem, Order::Canvas},
        {"Blend.style", &blendFamily(), blendPalette(), blendWithout, false, tabItemUnderlined, Order::Canvas, true},
        {"Dark.style", &darkFamily(), darkPalette(), darkWithout, true, tabItem, Order::Canvas},
        {"GoldenGraphite.style", &graphiteFamily(),
         graphitePalette({{0xFFE59D00, 0}, {0xFFBB8800, 0.5}, {0xFFB38200, 1}}, 0xFFFAA800, 0x70F5A40A, 0xFF241800,
                         0xFF3A2600),
         goldenWithout, true, tabItemUnderlined, Order::ByKey},
        {"RubyGraphite.style", &graphiteFamily(),
         graphitePalette({{0xFFE50600, 0}, {0xFFBB0D00, 0.5}, {0xFFB30C00, 1}}, 0xFFFA0300, 0x70F50A0B, 0xFFFFFFFF,
                         0x80000000),
         graphiteWithout, true, tabItemUnderlined, Order::ByLength},
    };
    std::vector<BookText> out;
    // Position matters: the first book gets a canvas height of its own and the rest share the
    // other one. Putting a new book in front would move that height to it.
    for (std::size_t i = 0; i < std::size(books); ++i)
        out.push_back(write(books[i], i == 0 ? kFirstBookHeight : kBookHeight));
    return out;
}

}  // namespace stylegen
