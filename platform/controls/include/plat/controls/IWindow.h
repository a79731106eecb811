#pragma once
// What a control asks of the window it is shown in, beyond what every visual object asks of
// its scene (damage, the clock, the clipboard): pop-ups over the window, the window's size,
// the main menu, the book in force and the styling it belongs to. The window implements it from the layer above;
// a control reaches it through TStyledControl::Window(), never by knowing the window's class.

#include "plat/graphics/Geometry.h"
#include "plat/scene/Scene.h"

namespace plat {

class TDropDown;
class TStyleBook;
namespace styles {
class StyleContext;
}

class IWindow : public IScene {
public:
    // Shows a pop-up over the window; one shown before closes. Its opener owns it.
    virtual void ShowDropDown(TDropDown& dropDown) = 0;
    // The pop-up has closed, or its opener is going: out of the window now.
    virtual void DropDownClosed(TDropDown& dropDown) = 0;
    // A point of the window's drawing (absolute) in the window's client coordinates.
    virtual gfx::PointF ClientPointOf(gfx::PointF absolute) const = 0;
    // The window's whole client size, menu bar included, and a request for a new one; the
    // controls follow when the window system reports the change.
    virtual void WindowSize(int& width, int& height) const = 0;
    virtual void ResizeWindow(int width, int height) = 0;
    // An item of the main menu changed its text, mark or state.
    virtual void MenuChanged() = 0;
    // The book the window follows; null for the default style alone.
    virtual const TStyleBook* StyleBookInUse() const = 0;
    // The application's styling the window's controls look their styles up in.
    virtual const styles::StyleContext& Styles() const = 0;
};

}  // namespace plat
