#pragma once
// What a window needs from the application that makes it: the host it opens on, the clock
// its looks animate with, the icon pictures it shows, and the styling its looks come from. Each window keeps its own copy,
// so nothing of it is process-wide.

#include <vector>

#include "plat/host/Host.h"
#include "plat/scene/AnimationClock.h"
#include "plat/styles/StyleContext.h"

namespace plat {

class TForm;

struct WindowServices {
    host::Host* host = nullptr;            // null: the window is never opened
    AnimationClock* animations = nullptr;  // null: looks take their end values at once
    std::vector<host::IconImage> icons;    // largest first; handed to the host when the window opens
    styles::StyleContext* styles = nullptr;  // null: the default style alone, and books listed nowhere
};

// An owner of windows: gives each the services when it is created and hears when it goes.
class IFormOwner {
public:
    virtual const WindowServices& FormServices() const = 0;
    virtual void FormDestroyed(TForm& form) = 0;

protected:
    ~IFormOwner() = default;
};

}  // namespace plat
