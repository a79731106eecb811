#pragma once
#include <SDL_video.h>

#include <optional>

namespace plat::host {

// The scale an X11 desktop publishes to its programs: the Xft.dpi resource of the resource
// manager string (as the root window's RESOURCE_MANAGER held it when the connection was
// opened), over 96. Nothing for text without that resource, or with a value that is not a
// positive number; a value beyond kMinDisplayScale..kMaxDisplayScale comes back as the
// nearer end.
std::optional<double> scaleFromXResources(const char* resourceManager);

// What `window`'s X11 connection publishes, as above; nothing when SDL does not run on X11.
std::optional<double> publishedX11Scale(SDL_Window* window);

// Pixels per window unit, where SDL itself scales windows (a high-resolution display
// outside X11); nothing where window units are pixels.
std::optional<double> sdlReportedScale(SDL_Window* window);

}  // namespace plat::host
