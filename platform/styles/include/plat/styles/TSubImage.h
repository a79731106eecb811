#pragma once
// Shows a rectangle of another picture of the same style text: the TImage whose StyleName
// is SourceLookup, cut at SourceRect (left, top, right, bottom in picture pixels). The
// sheet is found once, when the text is read; copies of the style share it, and each
// piece is cut once and kept.

#include <memory>
#include <string>

#include "plat/core/TPosition.h"
#include "plat/scene/TControl.h"
#include "plat/styles/IClonePayload.h"
#include "plat/styles/ImageWrapMode.h"

namespace plat {

namespace gfx {
class Bitmap;
class Picture;
}

class TSubImage : public TControl, public styles::IClonePayload {
    PLAT_CLASS(TSubImage)
public:
    explicit TSubImage(TComponent* owner);
    ~TSubImage() override;

    const std::string& SourceLookup() const { return sourceLookup_; }
    void SetSourceLookup(const std::string& name);
    TBounds* SourceRect() const { return sourceRect_.get(); }
    TImageWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TImageWrapMode m);

    // The sheet in use, or null when SourceLookup names no picture of the tree. It is
    // decoded when the first piece is cut.
    const std::shared_ptr<const gfx::Picture>& Source() const { return source_; }
    // The piece shown now, or null.
    std::shared_ptr<const gfx::Bitmap> Piece() const;

    void CopyPayloadTo(TObject& target) const override;

protected:
    void Paint(gfx::Canvas& canvas) override;
    void Loaded() override;

private:
    void findSource();
    void pieceChanged();

    std::string sourceLookup_;
    std::unique_ptr<TBounds> sourceRect_;
    TImageWrapMode wrapMode_ = TImageWrapMode::iwStretch;
    std::shared_ptr<const gfx::Picture> source_;
    mutable std::shared_ptr<const gfx::Bitmap> piece_;
    mutable bool pieceValid_ = false;
};

}  // namespace plat
