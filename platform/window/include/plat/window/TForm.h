#pragma once
// A window: the root of its controls. It keeps focus, mouse capture and hover, routes
// pointer, wheel and key input to controls, hosts the main menu bar and drop-downs, follows
// a style book, and paints only what was invalidated.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plat/controls/IWindow.h"
#include "plat/controls/TStyledControl.h"
#include "plat/core/Loader.h"
#include "plat/graphics/PictureCache.h"
#include "plat/host/Host.h"
#include "plat/scene/DamageRegion.h"
#include "plat/scene/Scene.h"
#include "plat/styles/TStyleBook.h"
#include "plat/window/WindowServices.h"

namespace plat {

class TMainMenu;
class TMenuItem;
class TStyleBook;
class MenuBar;
class TGestureManager;
class TDropDown;
class GestureEngine;
namespace access {
class AccessPublisher;
}

enum class TDeviceKind : unsigned char { dkDesktop, dkiPhone, dkiPad };
PLAT_ENUM_NAMES(TDeviceKind, "dkDesktop", "dkiPhone", "dkiPad");
using TDeviceKinds = TSet<TDeviceKind>;

// Form-factor data: only matters when choosing among forms for a device.
class TFormFactor : public TObject {
    PLAT_CLASS(TFormFactor)
public:
    std::int64_t Width() const { return width_; }
    void SetWidth(std::int64_t w) { width_ = w; }
    std::int64_t Height() const { return height_; }
    void SetHeight(std::int64_t h) { height_ = h; }
    TDeviceKinds Devices() const { return devices_; }
    void SetDevices(TDeviceKinds d) { devices_ = d; }

private:
    std::int64_t width_ = 0, height_ = 0;
    TDeviceKinds devices_;
};

class TForm : public TStyledControl, public IWindow, private styles::IStyleBookFollower {
    PLAT_CLASS(TForm)
public:
    // Takes its services from an owner that keeps windows (the application); without
    // one the window is not opened until services are given.
    explicit TForm(TComponent* owner);
    TForm(TComponent* owner, WindowServices services);
    ~TForm() override;

    // Builds the window from its stored definition (a linked resource); throws
    // EResourceError naming the line when it cannot. The report says what was skipped.
    void LoadDefinition(std::string_view resource);
    const LoadReport& DefinitionReport() const { return definitionReport_; }

    // Gives a window made without a host (its application's was still opening) the services
    // it opens on: the window is made at the stored size, and the frame is kept when the
    // host's scale is the one it was drawn at. Nothing happens for a window that has a host.
    void OpenWindow(WindowServices services);

    // The host this window opens on; null when it has none.
    host::Host* Host() const { return services_.host; }
    const WindowServices& Services() const { return services_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    // What the window's title bar shows: the caption, followed by the name of the book in
    // force when that book has one for titles (TStyleBook::TitleName).
    std::string Title() const;
    // The area the controls live in: below the menu bar.
    std::int64_t ClientWidth() const { return static_cast<std::int64_t>(Width()); }
    std::int64_t ClientHeight() const { return static_cast<std::int64_t>(Height()); }
    void SetClientWidth(std::int64_t w);
    void SetClientHeight(std::int64_t h);
    // The window's whole client size, menu bar included, and a request for a new one (the
    // size grip's); the controls follow when the window system reports the change.
    void WindowSize(int& width, int& height) const override;
    void ResizeWindow(int width, int height) override;
    std::int64_t Left() const { return left_; }
    void SetLeft(std::int64_t l) { left_ = l; }
    std::int64_t Top() const { return top_; }
    void SetTop(std::int64_t t) { top_ = t; }
    TFormFactor* FormFactor() const { return formFactor_.get(); }

    TStyleBook* StyleBook() const { return styleBook_; }
    // The same book does nothing. Otherwise the window follows the new book (or none): the
    // frame is refreshed, the background is looked up again at once, and every control at
    // every depth is marked to look again when it is next painted, so that one repaint
    // shows the new look and a hidden control costs nothing until it is shown.
    void SetStyleBook(TStyleBook* book);
    const TStyleBook* StyleBookInUse() const override { return styleBook_; }

    // Whether pictures of the looks' parts are kept and pasted in place of drawing them
    // again (on by default; the frames are the same either way, which tests hold it to).
    // Turned off, the pictures kept so far stay until the look or the display scale changes.
    void SetKeepsPictures(bool keeps);
    bool KeepsPictures() const { return keepsPictures_; }
    const gfx::PictureCache& Pictures() const { return pictures_; }

    TMainMenu* MainMenu() const { return mainMenu_; }
    // Where a menu item is shown now, in window pixels: on the bar, or in the open drop-down.
    std::optional<gfx::RectF> MenuItemBounds(const TMenuItem& item) const;
    // Whether the item's drop-down is open.
    bool IsMenuOpen(const TMenuItem& item) const;
    // An item's text, mark or state changed: the bar and its drop-down are drawn again.
    void MenuChanged() override;
    // Height of the menu bar above the client area; 0 without a menu.
    int MenuBarHeight() const;
    // Where a point of the client area (the controls' own, below the menu bar) is in the
    // window, whose events and frame count from its top-left corner, and back.
    gfx::PointF ClientToWindow(gfx::PointF client) const { return LocalToAbsolute(client); }
    gfx::PointF WindowToClient(gfx::PointF window) const { return AbsoluteToLocal(window).value_or(window); }

    // The open drop-down, if any; its opener owns it. Showing one closes the one open before.
    TDropDown* DropDown() const { return dropDown_; }
    void ShowDropDown(TDropDown& dropDown) override;
    // It has closed, or its opener is going: out of the window now.
    void DropDownClosed(TDropDown& dropDown) override;

    TControl* Focused() const { return focused_; }
    void SetFocused(TControl* control);
    TControl* Captured() const { return captured_; }
    TControl* Hovered() const { return hovered_; }

    void Show();
    void Close();
    bool Visible() const { return shown_; }
    host::WindowId WindowHandle() const { return window_; }

    // One event of this form's window, from the run loop.
    // `modal`: a modal box is open over the window; it still repaints but takes no input.
    void HandleEvent(const host::Event& event, bool modal = false);
    // Paints what was invalidated and presents it. Returns whether anything was drawn.
    bool PaintPending();
    // For a window not opened yet: paints what was invalidated into its frame, which the
    // first PaintPending after opening presents. Returns whether anything was drawn.
    bool PaintAhead();
    bool NeedsPaint() const { return !damage_.empty() || needsPresent_; }
    // What the next paint will draw.
    const DamageRegion& Damage() const { return damage_; }

    // Sends the window's accessibility model to the host where someone listens: what
    // changed since the last time, and the answers to the requests carried out.
    void PublishAccessibility();

    // Called when the user asks to close the window; the application ends when the main form closes.
    std::function<void(TForm&)> OnCloseRequested;

    // IWindow
    // The window is only ever moved and scaled, so always invertible.
    gfx::PointF ClientPointOf(gfx::PointF absolute) const override { return AbsoluteToLocal(absolute).value_or(absolute); }
    // The application's styling; the window's books join it as they are added.
    const styles::StyleContext& Styles() const override;
    void InvalidateRect(const gfx::RectF& clientArea) override;
    void ControlRemoved(TControl& control) override;
    double SceneTime() const override;
    AnimationClock* Animations() const override { return services_.animations; }
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    std::string PrimarySelectionText() const override;
    void SetPrimarySelectionText(const std::string& text) override;

    std::string DefaultStyleLookupName() const override { return "backgroundstyle"; }

protected:
    IScene* OwnScene() const override { return const_cast<TForm*>(this); }
    IWindow* OwnWindow() const override { return const_cast<TForm*>(this); }
    void Loaded() override;
    void AddElement(TElement* child) override;
    void RemoveElement(TElement* child) override;
    void Paint(gfx::Canvas& canvas) override;

private:
    void pointerDown(const host::Event& e);
    void pointerMove(const host::Event& e);
    void pointerUp(const host::Event& e);
    void wheel(const host::Event& e);
    void key(const host::Event& e);
    void textInput(const host::Event& e);
    void contactAsPointer(const host::Event& e);
    // The controls the window keeps track of, one per role.
    enum class Tracked : unsigned char { Focus, Hover, Capture };
    TControl*& holder(Tracked role);
    void track(Tracked role, TControl* next);
    void updateTextInput();
    std::optional<std::uint32_t> uncoveredColor() const;
    void updateHover(TControl* over);
    void menuChanged();
    void moveFocus(bool forward);
    void openWindow(int hostWidth, int hostHeight);
    void resizeClient(int hostWidth, int hostHeight);
    // Draws the invalidated areas into the frame, clearing the damage; returns the pixels drawn.
    std::vector<host::IntRect> paintDamage();
    // The window's frame would wear "windowborderstyle"; no style has one, so the system's
    // frame stays, and refreshing it rebuilds the menu bar from the menu's current items.
    void refreshFrameStyle();
    void refreshTitle();
    void restyleBackground();
    void restyleControls();
    void StyleBookChanged(const TStyleBook& book) override;
    void StyleBookGone(const TStyleBook& book) override;
    gfx::PointF toClient(const host::Event& e) const;

    WindowServices services_;
    IFormOwner* formOwner_ = nullptr;
    LoadReport definitionReport_;
    std::string caption_;
    std::string title_;  // as the window was last given it
    std::int64_t left_ = 0, top_ = 0;
    std::unique_ptr<TFormFactor> formFactor_;
    TStyleBook* styleBook_ = nullptr;
    TMainMenu* mainMenu_ = nullptr;
    std::unique_ptr<MenuBar> menuBar_;
    TDropDown* dropDown_ = nullptr;
    TControl* focused_ = nullptr;
    struct Contact {
        bool touch;
        std::int64_t id;
        friend bool operator==(const Contact&, const Contact&) = default;
    };
    std::optional<Contact> contact_;  // the finger or pen working the controls
    TControl* captured_ = nullptr;
    TControl* hovered_ = nullptr;
    host::WindowId window_ = host::kNoWindow;
    bool shown_ = false;
    bool textInputOn_ = false;
    bool needsPresent_ = false;
    // Pictures of the looks' parts, pasted where the same part meets the same background.
    gfx::PictureCache pictures_;
    bool keepsPictures_ = true;
    std::unique_ptr<gfx::Canvas> canvas_;
    DamageRegion damage_;
    std::optional<std::uint32_t> uncovered_;  // from the default style of the window's styling
    std::unique_ptr<GestureEngine> gestures_;  // strokes and touch panning over the window
    std::unique_ptr<access::AccessPublisher> access_;
};

}  // namespace plat
