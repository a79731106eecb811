#include "WaylandPresenter.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "WaylandConnection.h"
#include "plat/host/DirtyRects.h"

namespace plat::host {

namespace {

// Two serve a compositor that gives the last buffer back when it takes the next; a third
// covers one that holds on until it has drawn.
constexpr std::size_t kMaxBuffers = 3;
// Beyond this many rectangles missed, a buffer takes the whole frame: one copy is cheaper
// than keeping the list.
constexpr std::size_t kMaxMissedRects = 32;

void onRelease(void* data, wl_buffer* buffer) { static_cast<WaylandPresenter*>(data)->released(buffer); }

const wl_buffer_listener bufferListener = {onRelease};

[[noreturn]] void failSystem(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

struct WaylandPresenter::Buffer {
    wl_buffer* buffer = nullptr;
    void* pixels = nullptr;
    std::size_t bytes = 0;
    int width = 0, height = 0;
    bool held = false;     // by the compositor, until it gives it back
    bool retired = false;  // of an older size: destroyed once given back
    bool missesAll = true;
    std::vector<IntRect> missed;
};

WaylandPresenter::WaylandPresenter(WaylandConnection& connection, wl_surface* surface)
    : connection_(connection), surface_(surface) {}

WaylandPresenter::~WaylandPresenter() {
    for (Buffer* b : buffers_) destroy(*b);
}

void WaylandPresenter::destroy(Buffer& b) {
    wl_buffer_destroy(b.buffer);
    munmap(b.pixels, b.bytes);
    delete &b;
}

void WaylandPresenter::released(wl_buffer* buffer) {
    for (Buffer* b : buffers_)
        if (b->buffer == buffer) b->held = false;
}

void WaylandPresenter::dropRetired() {
    std::erase_if(buffers_, [&](Buffer* b) {
        if (!b->retired || b->held) return false;
        if (latest_ == b) latest_ = nullptr;
        destroy(*b);
        return true;
    });
}

WaylandPresenter::Buffer& WaylandPresenter::makeBuffer(int width, int height) {
    const int stride = width * 4;
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    const int fd = memfd_create("showcase-frame", MFD_CLOEXEC);
    if (fd < 0) failSystem("cannot make a buffer for the window");
    if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        close(fd);
        failSystem("cannot make a buffer for the window");
    }
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        close(fd);
        failSystem("cannot map a buffer for the window");
    }
    wl_shm_pool* pool = wl_shm_create_pool(connection_.shm(), fd, static_cast<std::int32_t>(bytes));
    auto* b = new Buffer;
    // The frame's bytes are B, G, R, A in memory, as XRGB8888's: the compositor takes the
    // window as opaque, as X11 shows it.
    b->buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    // Made on the host's own queue: SDL's dispatch never sees the release.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(b->buffer), connection_.queue());
    wl_buffer_add_listener(b->buffer, &bufferListener, this);
    b->pixels = pixels;
    b->bytes = bytes;
    b->width = width;
    b->height = height;
    buffers_.push_back(b);
    return *b;
}

WaylandPresenter::Buffer* WaylandPresenter::freeBuffer(int width, int height) {
    for (;;) {
        connection_.dispatchPending();
        dropRetired();
        std::size_t current = 0;
        for (Buffer* b : buffers_) {
            if (b->retired) continue;
            ++current;
            if (!b->held) return b;
        }
        if (current < kMaxBuffers) return &makeBuffer(width, height);
        // Every buffer is on the screen or about to be: wait for the compositor to give one back.
        if (!connection_.dispatchNext()) return nullptr;
    }
}

void WaylandPresenter::present(const PixelView& frame, std::span<const IntRect> dirty, int bufferScale) {
    checkPixelView(frame);
    if (frame.width <= 0 || frame.height <= 0) return;
    bool resized = bufferScale != bufferScale_;
    bufferScale_ = bufferScale;
    for (Buffer* b : buffers_)
        if (!b->retired && (b->width != frame.width || b->height != frame.height)) {
            b->retired = true;
            resized = true;
        }
    Buffer* target = freeBuffer(frame.width, frame.height);
    // A broken connection: the host's next wait reports it.
    if (!target) return;

    const std::vector<IntRect> damage = clipDirtyRects(resized ? std::span<const IntRect>{} : dirty, frame.width,
                                                       frame.height);
    const bool whole = damage.size() == 1 && damage[0] == IntRect{0, 0, frame.width, frame.height};
    std::vector<IntRect> copies = target->missesAll ? std::vector<IntRect>{{0, 0, frame.width, frame.height}}
                                                    : target->missed;
    if (!target->missesAll) copies.insert(copies.end(), damage.begin(), damage.end());
    for (const IntRect& r : copies) copyRect(frame, r, static_cast<std::uint32_t*>(target->pixels), frame.width * 4);
    target->missesAll = false;
    target->missed.clear();
    for (Buffer* b : buffers_) {
        if (b == target || b->retired || b->missesAll) continue;
        b->missed.insert(b->missed.end(), damage.begin(), damage.end());
        if (whole || b->missed.size() > kMaxMissedRects) {
            b->missesAll = true;
            b->missed.clear();
        }
    }
    latest_ = target;
    if (showing_) attach(*target, damage);
}

void WaylandPresenter::shown() {
    showing_ = true;
    if (latest_ && !latest_->retired) attach(*latest_, {});
}

void WaylandPresenter::refresh() {
    if (!showing_ || !attached_) return;
    wl_surface_commit(surface_);
    connection_.flush();
}

void WaylandPresenter::attach(Buffer& b, std::span<const IntRect> damage) {
    wl_surface_attach(surface_, b.buffer, 0, 0);
    // Set at every commit: SDL sets its own guess of the scale as the window enters outputs,
    // and the frames keep the scale the host started with.
    wl_surface_set_buffer_scale(surface_, bufferScale_);
    const bool inBufferPixels =
        wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION;
    const IntRect all{0, 0, b.width, b.height};
    for (const IntRect& r : damage.empty() ? std::span<const IntRect>(&all, 1) : damage) {
        if (inBufferPixels) {
            wl_surface_damage_buffer(surface_, r.x, r.y, r.width, r.height);
        } else {
            // In the surface's own units; rounded outwards.
            const int s = bufferScale_;
            const int left = r.x / s, top = r.y / s;
            wl_surface_damage(surface_, left, top, (r.x + r.width + s - 1) / s - left, (r.y + r.height + s - 1) / s - top);
        }
    }
    wl_surface_commit(surface_);
    b.held = true;
    attached_ = true;
    connection_.flush();
}

}  // namespace plat::host
