#pragma once
// Drives a rectangle property ("SourceRect", "Margins", "Padding") side by side.

#include <memory>

#include "plat/core/TPosition.h"
#include "plat/styles/TAnimation.h"

namespace plat {

class TRectAnimation : public TAnimation {
    PLAT_CLASS(TRectAnimation)
public:
    explicit TRectAnimation(TComponent* owner);
    ~TRectAnimation() override;

    TBounds* StartValue() const { return &start_; }
    TBounds* StopValue() const { return &stop_; }

protected:
    void ApplyValue(float t) override;
    void TakeCurrentAsStart() override;

private:
    TBounds* targetBounds();

    mutable TBounds start_, stop_;  // mutable: the const accessors hand them out
};

}  // namespace plat
