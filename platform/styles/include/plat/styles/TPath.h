#pragma once
// A vector outline filled and stroked in the object's rectangle.

#include <memory>

#include "plat/styles/TPathData.h"
#include "plat/styles/TShape.h"

namespace plat {

enum class TPathWrapMode : unsigned char { pwOriginal, pwFit, pwStretch };
PLAT_ENUM_NAMES(TPathWrapMode, "pwOriginal", "pwFit", "pwStretch");

class TPath : public TShape {
    PLAT_CLASS(TPath)
public:
    explicit TPath(TComponent* owner);

    TPathData* Data() const { return data_.get(); }
    TPathWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TPathWrapMode m);

    // Where the outline's box lands in own coordinates under the wrap mode.
    gfx::RectF OutlineTarget() const;

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    std::unique_ptr<TPathData> data_;
    TPathWrapMode wrapMode_ = TPathWrapMode::pwStretch;
};

}  // namespace plat
