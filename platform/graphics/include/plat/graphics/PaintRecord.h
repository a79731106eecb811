#pragma once
// What a stretch of painting would draw, written down instead of drawn (Canvas::startRecording):
// every drawing and state call with all of its values, each matrix taken relative to a whole
// device pixel, the record's origin, and the device pixels the calls may touch. Two
// stretches with equal records draw the same pixels over the same background, shifted by
// the whole pixels between their origins; so a picture kept from one (PictureCache) can
// stand in for drawing the other.
//
// Parts: the code that walks a tree of drawers marks where each one begins and ends, so
// the record can tell text drawn by the first drawer from text drawn below it, and an
// effect of the first drawer's own (one that draws what its parent draws).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "plat/graphics/Geometry.h"

namespace plat::gfx {

class PaintRecord {
public:
    // Empties the record for a stretch whose origin is the device pixel (x, y).
    void start(int originX, int originY);

    int originX() const { return originX_; }
    int originY() const { return originY_; }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    void put(const T& value) {
        append(&value, sizeof value);
    }
    void putText(std::string_view text);
    // The device pixels (x1, y1)-(x2, y2) may change (any pixel they cross a part of); a
    // call whose reach is not finite makes the record one no picture can stand in for.
    void touch(double x1, double y1, double x2, double y2);
    // A call whose result the record cannot describe (one that paints a surface it did not
    // see drawn, or every pixel regardless of the clip).
    void markUnkeepable() { keepable_ = false; }
    // A call that costs more to draw than a picture of it costs to paste: anything but
    // plain rectangles in one colour.
    void markCostly() { costly_ = true; }
    bool costly() const { return costly_; }

    void enterPart() { ++depth_; }
    void leavePart() { --depth_; }
    void markText();
    // The current part draws an effect over what its parent draws.
    void markEffect();

    std::span<const std::byte> bytes() const { return {bytes_.data(), size_}; }
    bool keepable() const { return keepable_; }
    // Whether anything drawn is text (text is costly); whether the outermost part drew text itself; whether
    // one of its direct parts is an effect over it.
    bool hasText() const { return textDepths_ != 0; }
    bool textOfItsOwn() const { return (textDepths_ & 1u) != 0; }
    bool effectOverIt() const { return (effectDepths_ & 2u) != 0; }
    // The device pixels touched, rounded out; empty when nothing is.
    IntRect touched() const;

private:
    // Recording runs for every part of every look on every frame: the buffer only grows,
    // and a value is copied in without the vector's own bookkeeping.
    void append(const void* p, std::size_t n) {
        if (size_ + n > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, size_ + n + 256));
        std::memcpy(bytes_.data() + size_, p, n);
        size_ += n;
    }

    std::vector<std::byte> bytes_;
    std::size_t size_ = 0;
    int originX_ = 0, originY_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool any_ = false;
    bool keepable_ = true;
    bool costly_ = false;
    int depth_ = 0;
    std::uint64_t textDepths_ = 0, effectDepths_ = 0;
};

}  // namespace plat::gfx
