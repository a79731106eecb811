#pragma once
// Dialogs as X11 window managers expect them, and the keyboard where no window manager runs.
//
// SDL marks a dialog only as transient for its owner; a window manager then sees a plain
// window that appeared without a user action, and may leave the keyboard where it was. So
// before it is first shown a dialog is typed as one, put in the modal state and given the
// time of the owner's last user action (what that action made appear may take the focus).
//
// Without a window manager nobody moves the keyboard but the program. SDL gives a window
// the focus when it is shown, with nothing to revert to: once a dialog closes the keyboard
// would be on no window at all. So here the dialog takes the focus itself, its owner takes
// it back when the dialog closes, and a press on a window that lacks the focus gives it to
// that window. A window manager that starts later takes these over; each call asks.

#include <SDL_video.h>

struct _XDisplay;

namespace plat::host {

class X11DialogFocus {
public:
    // `display`: SDL's connection.
    explicit X11DialogFocus(_XDisplay* display);

    // Before `dialog` is first shown.
    void prepareDialog(SDL_Window* dialog, SDL_Window* owner);
    // Right after `dialog` was shown.
    void dialogShown(SDL_Window* dialog);
    // Before `dialog` is destroyed (or hidden): the owner gets the keyboard back if the
    // dialog had it.
    void dialogClosing(SDL_Window* dialog, SDL_Window* owner);
    // A press of a button or a finger that the user aimed at `window` (the window itself, or
    // the dialog that keeps the window from input while it is open).
    void pressed(SDL_Window* window);

private:
    bool windowManagerRuns() const;
    bool viewable(unsigned long window) const;
    bool hasFocus(unsigned long window) const;
    void giveFocus(unsigned long window);

    _XDisplay* display_;
};

}  // namespace plat::host
