// Book 6: the style description, the sheet, then every look drawn from it.
#include "BookFrame.h"
#include "GlassControls.h"
#include "GlassParts.h"
#include "SpriteSheet.h"

namespace stylegen {

namespace {

using namespace glass;
using Build = void (*)(Writer&, const Ctx&, const Place&);

// Pairs a style's key with the function that writes it. The key reaches the builder inside the
// Place it is given.
struct Entry {
    std::string_view key;
    Build build;
};

// Table order decides the position on the canvas, so a row inserted in the middle moves all the
// later ones. The 78 entries take indices 2 to 79, which together with the first two indices fills
// the ten rows of eight that BookFrame::place divides the height into; one more entry would start
// an eleventh row at y = 716 of 724. Several keys, such as vthumbstyle, also appear as StyleLookup
// values in the container looks and have to be spelled the same there.
const Entry kLooks[] = {
    {"backgroundstyle", background},
    {"panelstyle", panel},
    {"labelstyle", label},
    {"buttonstyle", button},
    {"buttonstylelabel", buttonLabel},
    {"speedbuttonstyle", speedButton},
    {"speedbuttonstylelabel", speedButtonLabel},
    {"transparentcirclebuttonstyle", transparentCircleButton},
    {"cornerbuttonstyle", cornerButton},
    {"colorbuttonstyle", colorButton},
    {"checkboxstyle", checkBox},
    {"radiobuttonstyle", radioButton},
    {"switchstyle", switchTrack},
    {"switchthumbstyle", switchThumb},
    {"groupboxstyle", groupBox},
    {"editstyle", edit},
    {"clearingeditstyle", clearingEdit},
    {"cleareditbutton", clearEditButton},
    {"searcheditbutton", searchEditButton},
    {"passwordeditbutton", passwordEditButton},
    {"ellipseseditbutton", ellipsesEditButton},
    {"comboeditstyle", comboEdit},
    {"numberboxstyle", numberBox},
    {"spinboxstyle", spinBox},
    {"memostyle", memo},
    {"comboboxstyle", dropDownBox},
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
    {"vthumbbarstyle", vThumbBar},
    {"hthumbbarstyle", hThumbBar},
    {"smallscrollbarstyle", smallScrollBar},
    {"scrollboxstyle", scrollBox},
    {"framedscrollboxstyle", framedScrollBox},
    {"statusbarstyle", statusBar},
    {"sizegripstyle", sizeGrip},
    {"toolbarstyle", toolBar},
    {"menubarstyle", menuBar},
    {"menubaritemstyle", menuBarItem},
    {"menuitemstyle", menuItem},
    {"menuseparatorstyle", menuSeparator},
    {"menuviewstyle", menuView},
    {"tabcontrolstyle", tabControl},
    {"tabitemstyle", tabItem},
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
    {"imagecontrolstyle", imageControl},
    {"splitterstyle", splitter},
};

}  // namespace

// Writes everything as children of the one layout that BookFrame opens: first the description,
// then the sheet image, then the table's looks in order. Builders share one Writer, so each must
// close exactly what it opens; an object left open would swallow the looks after it.
BookText transparentBook() {
    BookFrame frame(kBookHeight);
    Writer& w = frame.writer();
    // The description has no position, and index 0 of the grid stays unused.
    w.open("TStyleDescription").str("StyleName", "Transparent").str("Author", "Showcase design team");
    w.str("AuthorEMail", "").str("AuthorURL", "https://showcase.example.org/styles");
    w.str("PlatformTarget", "").flag("MobilePlatform", false).flag("RetinaDisplay", false).str("Version", "1.0");
    w.close();
    const Place sheetPlace = frame.place(kSheetKey, 1);
    w.open("TImage").name(kSheetKey).at(sheetPlace.x, sheetPlace.y).size(kSheetSize, kSheetSize);
    // iwOriginal shows the bitmap unscaled, in an object of the sheet's own size.
    w.ident("WrapMode", "iwOriginal").binary("Bitmap.PNG", drawSheet()).close();
    const Ctx c = glassCtx();
    // Offset by two for the unused cell and the sheet: the first look gets index 2 at x = 296, y =
    // 8, and the seventh gets index 8, which starts the second row at x = 8.
    for (std::size_t i = 0; i < std::size(kLooks); ++i) kLooks[i].build(w, c, frame.place(kLooks[i].key, i + 2));
    // Closes the outermost layout, so nothing may be written to w after this.
    return frame.finish("Transparent.style");
}

}  // namespace stylegen
