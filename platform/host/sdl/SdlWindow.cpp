#include "SdlWindow.h"

#include <SDL_surface.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "WaylandPresenter.h"
#include "WindowOptionsCheck.h"
#include "plat/host/DirtyRects.h"
#include "plat/host/DisplayScale.h"
#include "plat/host/MemoryPages.h"

namespace plat::host {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Formats whose bytes are laid out like our frames' (B, G, R, A in memory on little-endian
// machines); the X byte of XRGB is ignored by the screen, so the frame's alpha may go there.
bool sameLayoutAsFrame(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

wl_surface* waylandSurface(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    return info.info.wl.surface;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options, SDL_Window* owner, double unitScale, WaylandConnection* wayland,
                     int bufferScale)
    : options_(options), unitScale_(unitScale), bufferScale_(bufferScale) {
    checkWindowOptions(options);
    const int width = physicalPixels(options.clientWidth, unitScale);
    const int height = physicalPixels(options.clientHeight, unitScale);
    int x = SDL_WINDOWPOS_UNDEFINED, y = SDL_WINDOWPOS_UNDEFINED;
    // Where SDL scales windows itself, the frame then comes at the display's resolution.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.kind == WindowKind::Main) {
        flags |= SDL_WINDOW_RESIZABLE;
    } else {
        flags |= SDL_WINDOW_SKIP_TASKBAR;
        // The dialog draws its own fixed look. Undecorated, its frame has no decoration
        // surfaces on Wayland, and the host may end it for real (see SdlHost::destroyWindow),
        // so the compositor hands the keyboard back to the owner.
        if (wayland) flags |= SDL_WINDOW_BORDERLESS;
        if (owner) {
            int ownerX = 0, ownerY = 0, ownerWidth = 0, ownerHeight = 0;
            SDL_GetWindowPosition(owner, &ownerX, &ownerY);
            SDL_GetWindowSize(owner, &ownerWidth, &ownerHeight);
            x = ownerX + (ownerWidth - width) / 2;
            y = ownerY + (ownerHeight - height) / 2;
        } else {
            x = y = SDL_WINDOWPOS_CENTERED;
        }
    }
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!window_) fail("cannot create the window \"" + options.title + "\"");
    if (wayland) {
        wl_surface* surface = waylandSurface(window_);
        if (!surface) {
            SDL_DestroyWindow(window_);
            fail("cannot reach the Wayland surface of the window \"" + options.title + "\"");
        }
        wayland_ = std::make_unique<WaylandPresenter>(*wayland, surface);
        pendingOwner_ = owner ? SDL_GetWindowID(owner) : 0;
        owner = nullptr;
    }
    // On X11 this sets WM_TRANSIENT_FOR and the modal state, so the window manager keeps the
    // dialog above its owner and does not list it on its own.
    if (owner && SDL_SetWindowModalFor(window_, owner) != 0) {
        SDL_DestroyWindow(window_);
        fail("cannot make the window \"" + options.title + "\" a dialog of its owner");
    }
    // The icon waits for the first frame (see present).
}

SdlWindow::~SdlWindow() {
    wayland_.reset();
    SDL_DestroyWindow(window_);
}

void SdlWindow::refreshWayland() {
    if (wayland_) wayland_->refresh();
}

void SdlWindow::retire() {
    SDL_HideWindow(window_);
    wayland_.reset();
}

void SdlWindow::show() {
    SDL_ShowWindow(window_);
    if (!wayland_) return;
    wayland_->shown();
    // Keeps the dialog above its owner and out of the task list. An owner not shown has no
    // role to be a parent: the dialog then stands alone rather than not at all.
    SDL_Window* owner = pendingOwner_ ? SDL_GetWindowFromID(pendingOwner_) : nullptr;
    if (owner && !(SDL_GetWindowFlags(owner) & SDL_WINDOW_HIDDEN)) SDL_SetWindowModalFor(window_, owner);
    pendingOwner_ = 0;
}

void SdlWindow::clientSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
    width = logicalPixels(width, unitScale_);
    height = logicalPixels(height, unitScale_);
}

void SdlWindow::resize(int width, int height) {
    // SDL reports the new size as a size-changed event, which the translator passes on.
    SDL_SetWindowSize(window_, physicalPixels(std::max(1, width), unitScale_),
                      physicalPixels(std::max(1, height), unitScale_));
}

void SdlWindow::setTitle(const std::string& title) {
    options_.title = title;
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::setIcon() {
    const IconImage* icon = largestIcon(options_);
    if (!icon) return;
    // SDL copies the pixels, so the surface may borrow ours for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon->argb.data()),
                                                              icon->width, icon->height, 32, icon->width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) fail("cannot make the icon of the window \"" + options_.title + "\"");
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    // The window system keeps the pictures; a quarter of a megabyte need not stay here too.
    options_.icons = {};
}

void SdlWindow::present(const PixelView& frame, std::span<const IntRect> dirty) {
    if (wayland_) {
        wayland_->present(frame, dirty, bufferScale_);
        return;
    }
    checkPixelView(frame);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) fail("cannot reach the pixels of the window \"" + options_.title + "\"");
    const bool fresh = surface != lastSurface_ || surface->w != lastWidth_ || surface->h != lastHeight_;
    lastSurface_ = surface;
    lastWidth_ = surface->w;
    lastHeight_ = surface->h;

    const int width = std::min(frame.width, surface->w);
    const int height = std::min(frame.height, surface->h);
    const std::vector<IntRect> rects = clipDirtyRects(fresh ? std::span<const IntRect>{} : dirty, width, height);

    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) fail("cannot lock the window surface");
    // A new surface is written all over now: its pages at once, not a fault each.
    if (fresh) takePagesAtOnce(surface->pixels, static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h));
    // A new surface holds nothing yet; where the frame does not reach, show black, not garbage.
    if (fresh && (width < surface->w || height < surface->h)) SDL_FillRect(surface, nullptr, 0);
    const bool direct = sameLayoutAsFrame(surface->format->format);
    for (const IntRect& r : rects) {
        if (direct) {
            copyRect(frame, r, static_cast<std::uint32_t*>(surface->pixels), surface->pitch);
        } else {
            const auto* from = reinterpret_cast<const std::uint8_t*>(frame.pixels) +
                               static_cast<std::ptrdiff_t>(r.y) * frame.stride + static_cast<std::ptrdiff_t>(r.x) * 4;
            auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(r.y) * surface->pitch +
                       static_cast<std::ptrdiff_t>(r.x) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_ARGB8888, from, frame.stride,
                              surface->format->format, to, surface->pitch);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    if (fresh) {
        if (SDL_UpdateWindowSurface(window_) != 0) fail("cannot show the window \"" + options_.title + "\"");
        // Right after the first frame, not before it: SDL sends the window system a long
        // per pixel (half a megabyte for the largest picture), which the first frame would
        // otherwise wait behind.
        if (!options_.icons.empty()) setIcon();
        return;
    }
    if (rects.empty()) return;
    std::vector<SDL_Rect> sdlRects;
    sdlRects.reserve(rects.size());
    for (const IntRect& r : rects) sdlRects.push_back({r.x, r.y, r.width, r.height});
    if (SDL_UpdateWindowSurfaceRects(window_, sdlRects.data(), static_cast<int>(sdlRects.size())) != 0)
        fail("cannot show the window \"" + options_.title + "\"");
}

}  // namespace plat::host
