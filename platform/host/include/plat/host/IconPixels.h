#pragma once
// The pixels of one icon picture. Copies share them: the application, the window's options
// and the host hold the same ones, and pixels linked into the program are not copied at all.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace plat::host {

class IconPixels {
public:
    IconPixels() = default;
    // Pixels of its own (made at run time).
    IconPixels(std::vector<std::uint32_t> pixels)  // NOLINT(google-explicit-constructor): a list of pixels is one
        : owned_(std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels))), view_(*owned_) {}
    // Pixels that last as long as the program (linked into it), used where they are.
    static IconPixels Lasting(std::span<const std::uint32_t> pixels) {
        IconPixels p;
        p.view_ = pixels;
        return p;
    }

    std::size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    const std::uint32_t* data() const { return view_.data(); }
    std::uint32_t operator[](std::size_t i) const { return view_[i]; }
    auto begin() const { return view_.begin(); }
    auto end() const { return view_.end(); }

private:
    std::shared_ptr<const std::vector<std::uint32_t>> owned_;
    std::span<const std::uint32_t> view_;
};

}  // namespace plat::host
