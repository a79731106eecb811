#include "plat/window/TForm.h"

#include <algorithm>
#include <cmath>

#include "access/AccessPublisher.h"
#include "form/FormTree.h"
#include "gestures/GestureEngine.h"
#include "menu/MenuBar.h"
#include "plat/controls/TDropDown.h"
#include "plat/controls/TMenuItem.h"
#include "plat/core/FormDefinition.h"
#include "plat/graphics/Text.h"
#include "plat/host/DisplayScale.h"
#include "plat/host/MemoryPages.h"
#include "plat/styles/TStyleBook.h"

namespace plat {

using formtree::forEachControl;

const ClassInfo& TFormFactor::StaticClass() {
    static const ClassInfo info = ClassBuilder<TFormFactor>("TFormFactor", nullptr)
                                      .property<&TFormFactor::Width, &TFormFactor::SetWidth>("Width")
                                      .property<&TFormFactor::Height, &TFormFactor::SetHeight>("Height")
                                      .property<&TFormFactor::Devices, &TFormFactor::SetDevices>("Devices")
                                      .build();
    return info;
}

const ClassInfo& TForm::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TForm>("TForm", &TStyledControl::StaticClass())
            .property<&TForm::Caption, &TForm::SetCaption>("Caption")
            .property<&TForm::ClientWidth, &TForm::SetClientWidth>("ClientWidth")
            .property<&TForm::ClientHeight, &TForm::SetClientHeight>("ClientHeight")
            .property<&TForm::Left, &TForm::SetLeft>("Left")
            .property<&TForm::Top, &TForm::SetTop>("Top")
            .object<&TForm::FormFactor>("FormFactor")
            .reference<TStyleBook, &TForm::StyleBook, &TForm::SetStyleBook>("StyleBook")
            .build();
    return info;
}

void TForm::LoadDefinition(std::string_view resource) { definitionReport_ = LoadFormDefinition(*this, resource); }


TForm::TForm(TComponent* owner) : TForm(owner, WindowServices{}) {}

TForm::TForm(TComponent* owner, WindowServices services)
    : TStyledControl(owner),
      services_(std::move(services)),
      formFactor_(std::make_unique<TFormFactor>()),
      gestures_(std::make_unique<GestureEngine>(*this)),
      access_(std::make_unique<access::AccessPublisher>(*this)) {
    if ((formOwner_ = dynamic_cast<IFormOwner*>(owner)) && !services_.host) services_ = formOwner_->FormServices();
    uncovered_ = uncoveredColor();
    SetSize(640, 480);
}

TForm::~TForm() {
    // Forgotten as well as unfollowed: a book among the components below would otherwise be
    // let go of again while it is half destroyed.
    if (styleBook_) styleBook_->RemoveFollower(*this);
    styleBook_ = nullptr;
    // A window going chooses nothing: its drop-down only leaves it, and the opener, going
    // with the window, lets go of it then.
    if (dropDown_) DropDownClosed(*dropDown_);
    // Owned components go while the window is still whole.
    DestroyComponents();
    gestures_.reset();
    menuBar_.reset();
    if (services_.host && window_ != host::kNoWindow) services_.host->destroyWindow(window_);
    if (formOwner_) formOwner_->FormDestroyed(*this);
    SceneGoing();
}

void TForm::SetCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    refreshTitle();
}

std::string TForm::Title() const {
    const std::string book = styleBook_ ? styleBook_->TitleName() : std::string();
    return book.empty() ? caption_ : caption_ + " \xE2\x80\x93 " + book;  // an en dash
}

void TForm::refreshTitle() {
    std::string title = Title();
    if (title == title_) return;
    title_ = std::move(title);
    if (services_.host && window_ != host::kNoWindow) services_.host->setTitle(window_, title_);
}

void TForm::SetClientWidth(std::int64_t w) { SetWidth(static_cast<float>(std::max<std::int64_t>(0, w))); }
void TForm::SetClientHeight(std::int64_t h) { SetHeight(static_cast<float>(std::max<std::int64_t>(0, h))); }

void TForm::WindowSize(int& width, int& height) const {
    width = canvas_ ? canvas_->width() : static_cast<int>(std::lround(Width()));
    height = canvas_ ? canvas_->height() : static_cast<int>(std::lround(Height())) + MenuBarHeight();
}

void TForm::ResizeWindow(int width, int height) {
    if (services_.host && window_ != host::kNoWindow) services_.host->resizeWindow(window_, width, height);
}

void TForm::AddElement(TElement* child) {
    TStyledControl::AddElement(child);
    if (auto* menu = dynamic_cast<TMainMenu*>(child); menu && !mainMenu_) mainMenu_ = menu;
    // Before its text is read, so that a refusal is reported where the application shows it.
    if (auto* book = dynamic_cast<TStyleBook*>(child); book && services_.styles) book->SetStyleContext(services_.styles);
}

const styles::StyleContext& TForm::Styles() const {
    return services_.styles ? *services_.styles : styles::StyleContext::Unattached();
}

void TForm::RemoveElement(TElement* child) {
    // What the window follows must not outlive it.
    if (child == mainMenu_) {
        menuBar_.reset();
        mainMenu_ = nullptr;
        // The controls' area grows into where the bar was.
        if (canvas_) {
            const int w = canvas_->width(), h = canvas_->height();
            canvas_.reset();
            resizeClient(w, h);
        }
    }
    if (child == styleBook_) SetStyleBook(nullptr);
    TStyledControl::RemoveElement(child);
}

void TForm::Loaded() {
    TStyledControl::Loaded();
    // The window is opened with the stored client size; the menu bar then takes its
    // height from the top, so the controls' area is shorter by that much.
    const int hostWidth = static_cast<int>(std::lround(Width()));
    const int hostHeight = static_cast<int>(std::lround(Height()));
    if (mainMenu_) menuBar_ = std::make_unique<MenuBar>(*mainMenu_);
    openWindow(hostWidth, hostHeight);
    resizeClient(hostWidth, hostHeight);
}

void TForm::openWindow(int hostWidth, int hostHeight) {
    if (!services_.host || window_ != host::kNoWindow) return;
    host::WindowOptions options;
    title_ = Title();
    options.title = title_;
    options.clientWidth = hostWidth;
    options.clientHeight = hostHeight;
    // Only a window being opened needs the pictures: the host keeps what it shows.
    options.icons = std::move(services_.icons);
    services_.icons = {};
    window_ = services_.host->createWindow(options);
}

void TForm::OpenWindow(WindowServices services) {
    if (!services.host || services_.host || window_ != host::kNoWindow) return;
    int width = 0, height = 0;
    WindowSize(width, height);
    // The styling stays the one the window was made with: its books joined it.
    styles::StyleContext* styling = services_.styles;
    services_ = std::move(services);
    services_.styles = styling;
    // A frame drawn at another scale would come out at the wrong size: it is drawn anew.
    if (canvas_ && canvas_->scale() != services_.host->displayScale()) canvas_.reset();
    openWindow(width, height);
    resizeClient(width, height);
    // Typing may already have been wanted by a control that took the focus while loading.
    updateTextInput();
}

void TForm::resizeClient(int hostWidth, int hostHeight) {
    // A window larger than a frame can be keeps its size; only its top-left part is drawn.
    // The whole frame is drawn at the display's scale; everything above it stays logical.
    const double scale = services_.host ? services_.host->displayScale() : 1;
    const int frameWidth = gfx::Canvas::frameSide(hostWidth, scale), frameHeight = gfx::Canvas::frameSide(hostHeight, scale);
    const int bar = MenuBarHeight();
    if (canvas_ && canvas_->width() == frameWidth && canvas_->height() == frameHeight &&
        Width() == static_cast<float>(hostWidth) && Height() == static_cast<float>(std::max(0, hostHeight - bar)))
        return;
    if (menuBar_) menuBar_->setWidth(hostWidth);
    Position()->SetPoint({0, static_cast<float>(bar)});
    // Text is laid out for the frame's pixels, so that it is measured as it is drawn.
    gfx::setTextPixelScale(scale);
    if (!canvas_) {
        canvas_ = std::make_unique<gfx::Canvas>(frameWidth, frameHeight, scale);
        // Pictures made at another scale would never match again.
        pictures_.clear();
        canvas_->keepPicturesIn(keepsPictures_ ? &pictures_ : nullptr);
    } else {
        canvas_->resize(frameWidth, frameHeight);
    }
    // The new frame is about to be drawn all over.
    const std::size_t frameBytes = static_cast<std::size_t>(canvas_->stride()) * canvas_->pixelHeight();
    host::takePagesAtOnce(const_cast<std::uint32_t*>(canvas_->pixels()), frameBytes);
    // Room for every part of a full window, kept with the background under it, and for
    // what changes from frame to frame.
    pictures_.setBudget(std::clamp(8 * frameBytes, gfx::PictureCache::kDefaultBudget, gfx::PictureCache::kMostBudget));
    damage_.clear();
    // The new size reaches the controls' OnResize handlers, and one may throw: the frame,
    // already of the new size, is drawn anew in full all the same.
    const gfx::RectF everything{0, 0, static_cast<float>(hostWidth), static_cast<float>(hostHeight)};
    try {
        SetSize(static_cast<float>(hostWidth), static_cast<float>(std::max(0, hostHeight - bar)));
    } catch (...) {
        InvalidateRect(everything);
        throw;
    }
    InvalidateRect(everything);
}

void TForm::SetKeepsPictures(bool keeps) {
    keepsPictures_ = keeps;
    if (canvas_) canvas_->keepPicturesIn(keeps ? &pictures_ : nullptr);
}

void TForm::SetStyleBook(TStyleBook* book) {
    if (book == styleBook_) return;
    // The pictures of the old looks would only take room.
    pictures_.clear();
    if (styleBook_) styleBook_->RemoveFollower(*this);
    styleBook_ = book;
    if (styleBook_) styleBook_->AddFollower(*this);
    // While the window is built nothing is drawn yet; while it goes, nothing is drawn again,
    // and the looks a restyle would copy may already be gone.
    if (IsLoading() || IsDestroying()) return;
    if (!book) refreshFrameStyle();
    restyleBackground();
    if (book) refreshFrameStyle();
    restyleControls();
}

void TForm::refreshFrameStyle() {
    refreshTitle();
    if (!mainMenu_ || !menuBar_) return;
    const gfx::RectF old = menuBar_->damage();
    int width = 0, height = 0;
    WindowSize(width, height);
    menuBar_ = std::make_unique<MenuBar>(*mainMenu_);
    menuBar_->setWidth(width);
    InvalidateRect(old.united(menuBar_->damage()));
}

void TForm::restyleBackground() {
    NeedStyleLookup();
    ApplyStyleLookup();
    InvalidateRect({-1e6f, -1e6f, 1e6f, 1e6f});
}

// Each control looks again when it is next painted; one not shown keeps its mark until then.
void TForm::restyleControls() {
    for (TElement* e : Children())
        if (auto* c = dynamic_cast<TControl*>(e))
            forEachControl(*c, [](TControl& control) {
                if (auto* s = dynamic_cast<TStyledControl*>(&control)) s->NeedStyleLookup();
            });
}

// A new text in the book followed: as a switch to it, without the change of book.
void TForm::StyleBookChanged(const TStyleBook& book) {
    if (&book != styleBook_ || IsLoading() || IsDestroying()) return;
    refreshTitle();
    restyleBackground();
    restyleControls();
}

void TForm::StyleBookGone(const TStyleBook& book) {
    if (&book == styleBook_) SetStyleBook(nullptr);
}

void TForm::Show() {
    if (!services_.host) return;
    if (window_ == host::kNoWindow) Loaded();
    shown_ = true;
    services_.host->showWindow(window_);
    // The frame (drawn ahead before the window opened, or kept while it was hidden) reaches
    // the screen whole with the next paint, after what is still invalidated is drawn.
    needsPresent_ = true;
}

void TForm::Close() {
    if (OnCloseRequested) OnCloseRequested(*this);
}

double TForm::SceneTime() const { return services_.host ? services_.host->now() : 0; }

std::string TForm::ClipboardText() const { return services_.host ? services_.host->clipboardText() : std::string(); }

void TForm::SetClipboardText(const std::string& text) {
    if (services_.host) services_.host->setClipboardText(text);
}

std::string TForm::PrimarySelectionText() const {
    return services_.host ? services_.host->primarySelectionText() : std::string();
}

void TForm::SetPrimarySelectionText(const std::string& text) {
    if (services_.host) services_.host->setPrimarySelectionText(text);
}

}  // namespace plat
