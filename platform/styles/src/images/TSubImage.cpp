/*
 * Draws a rectangular piece of a picture that belongs to a TImage found by name. findSource turns
 * the name into a picture, Piece cuts the area on demand and caches it, and Paint draws what Piece
 * returns. A new source or rectangle goes through pieceChanged, which marks the cache stale. While
 * loading, the lookup waits for Loaded.
 */
#include "plat/styles/TSubImage.h"

#include <cmath>

#include "plat/graphics/Bitmap.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/Picture.h"
#include "plat/styles/TImage.h"

namespace plat {

const ClassInfo& TSubImage::StaticClass() {
    static const ClassInfo info = ClassBuilder<TSubImage>("TSubImage", &TControl::StaticClass())
                                      .creatable()
                                      .property<&TSubImage::SourceLookup, &TSubImage::SetSourceLookup>("SourceLookup")
                                      .object<&TSubImage::SourceRect>("SourceRect")
                                      .property<&TSubImage::WrapMode, &TSubImage::SetWrapMode>("WrapMode")
                                      .build();
    return info;
}

TSubImage::TSubImage(TComponent* owner) : TControl(owner), sourceRect_(std::make_unique<TBounds>()) {
    SetHitTest(false);
    sourceRect_->OnChange = [this] { pieceChanged(); };
}

TSubImage::~TSubImage() = default;

void TSubImage::SetSourceLookup(const std::string& name) {
    if (name == sourceLookup_) return;
    sourceLookup_ = name;
    // While the text is read the sheet may come later; it is looked for once all is read.
    if (!IsLoading()) findSource();
}

void TSubImage::SetWrapMode(TImageWrapMode m) {
    if (m == wrapMode_) return;
    wrapMode_ = m;
    if (!IsLoading()) Repaint();
}

void TSubImage::Loaded() {
    TControl::Loaded();
    // A source already handed over by CopyPayloadTo is kept and not looked up again.
    if (!source_) findSource();
}

// Searches from the topmost element, so the sheet may sit in another branch of the tree. An empty
// name, no match, or a match that is not a TImage clears the source.
void TSubImage::findSource() {
    const TElement* top = this;
    while (top->Parent()) top = top->Parent();
    const auto* sheet = sourceLookup_.empty() ? nullptr : dynamic_cast<const TImage*>(top->FindStyleResource(sourceLookup_));
    source_ = sheet ? sheet->Bitmap()->Picture() : nullptr;
    pieceChanged();
}

void TSubImage::pieceChanged() {
    pieceValid_ = false;
    if (!IsLoading()) Repaint();
}

std::shared_ptr<const gfx::Bitmap> TSubImage::Piece() const {
    if (!pieceValid_) {
        const TBounds& r = *sourceRect_;
        // Each edge is rounded by itself: Left 10.4 and Right 20.6 give 10 to 21, a piece 11
        // pixels wide.
        const gfx::IntRect area{static_cast<int>(std::lround(r.Left())), static_cast<int>(std::lround(r.Top())),
                                static_cast<int>(std::lround(r.Right())), static_cast<int>(std::lround(r.Bottom()))};
        const std::shared_ptr<const gfx::Bitmap> sheet = source_ && !area.isEmpty() ? source_->bitmap() : nullptr;
        piece_ = sheet ? sheet->subImage(area) : nullptr;
        // Set for a null piece too, so a cut that gave nothing is not tried again until
        // pieceChanged.
        pieceValid_ = true;
    }
    return piece_;
}

void TSubImage::CopyPayloadTo(TObject& target) const {
    auto* other = dynamic_cast<TSubImage*>(&target);
    if (!other) return;
    // Passes on the source, not the cut piece; the target cuts its own from its own rectangle.
    other->source_ = source_;
    other->pieceChanged();
}

void TSubImage::Paint(gfx::Canvas& canvas) {
    if (const auto piece = Piece()) styles::drawPicture(canvas, *piece, LocalRect(), wrapMode_, true);
}

}  // namespace plat
