/*
 * Holds the two end colours of a run, while TAnimation keeps the clock, triggers and progress and
 * asks for a colour through ApplyValue.
 */
#pragma once
// Drives a colour property ("Fill.Color", "Color") channel by channel.

#include <cstdint>

#include "plat/styles/TAnimation.h"

namespace plat {

class TColorAnimation : public TAnimation {
    PLAT_CLASS(TColorAnimation)
public:
    explicit TColorAnimation(TComponent* owner);

    std::uint32_t StartValue() const { return start_; }
    // Only stored; the driven property is not touched here.
    void SetStartValue(std::uint32_t c) { start_ = c; }
    std::uint32_t StopValue() const { return stop_; }
    void SetStopValue(std::uint32_t c) { stop_ = c; }

protected:
    void ApplyValue(float t) override;
    void TakeCurrentAsStart() override;

private:
    std::uint32_t start_ = 0xFFFFFFFF, stop_ = 0xFFFFFFFF;
};

}  // namespace plat
