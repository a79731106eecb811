#pragma once
#include <memory>

#include "plat/controls/TStyledControl.h"
#include "plat/styles/TBrush.h"
#include "plat/styles/TPath.h"

namespace plat {

// A glyph drawn from path data: filled with the "foreground" brush of its look
// ("pathlabelstyle"), or with its own Fill when the look has none or there is no look (the
// default style's look has none, so a book without the key leaves the glyph its own colour).
class TPathLabel : public TStyledControl {
    PLAT_CLASS(TPathLabel)
public:
    explicit TPathLabel(TComponent* owner);
    ~TPathLabel() override;

    TPathData* Data() const { return data_.get(); }
    TPathWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TPathWrapMode m);
    TBrush* Fill() const { return fill_.get(); }

    // Where the outline's box lands in own coordinates under the wrap mode.
    gfx::RectF OutlineTarget() const;

protected:
    void ApplyStyle() override;
    void FreeStyle() override;
    // Over the look: the glyph is the label's content.
    void AfterPaint(gfx::Canvas& canvas) override;

private:
    std::unique_ptr<TPathData> data_;
    std::unique_ptr<TBrush> fill_;
    TPathWrapMode wrapMode_ = TPathWrapMode::pwFit;
    const TBrush* foreground_ = nullptr;
};

}  // namespace plat
