#include "plat/styles/TGradient.h"

namespace plat {

const ClassInfo& TGradient::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TGradient>("TGradient", nullptr)
            .property<&TGradient::Style, &TGradient::SetStyle>("Style")
            .collection<TGradientPoint, &TGradient::ClearPoints, &TGradient::AddPoint, &TGradient::PointsDone>("Points")
            .object<&TGradient::StartPosition>("StartPosition")
            .object<&TGradient::StopPosition>("StopPosition")
            .build();
    return info;
}

TGradient::TGradient()
    : start_(0.0f, 0.0f), stop_(0.0f, 1.0f) {
    start_.OnChange = [this] { changed(); };
    stop_.OnChange = [this] { changed(); };
    points_.push_back(std::make_unique<TGradientPoint>(0xFF000000, 0.0f));
    points_.push_back(std::make_unique<TGradientPoint>(0xFFFFFFFF, 1.0f));
    for (auto& p : points_) watch(*p);
}

void TGradient::SetStyle(TGradientStyle s) {
    if (s == style_) return;
    style_ = s;
    changed();
}

TGradientPoint* TGradient::Point(int index) const {
    if (index < 0 || index >= PointCount()) return nullptr;
    return points_[static_cast<std::size_t>(index)].get();
}

void TGradient::ClearPoints() {
    if (points_.empty()) return;
    points_.clear();
    changed();
}

TGradientPoint* TGradient::AddPoint() {
    points_.push_back(std::make_unique<TGradientPoint>());
    watch(*points_.back());
    changed();
    return points_.back().get();
}

void TGradient::watch(TGradientPoint& point) { point.OnChange = [this] { changed(); }; }

void TGradient::changed() {
    if (OnChange) OnChange();
}

gfx::Gradient TGradient::ToGfx() const {
    gfx::Gradient g;
    g.style = style_ == TGradientStyle::gsRadial ? gfx::Gradient::Radial : gfx::Gradient::Linear;
    g.points.reserve(points_.size());
    for (const auto& p : points_) g.points.push_back({p->Color(), p->Offset()});
    g.startPosition = {start_.X(), start_.Y()};
    g.stopPosition = {stop_.X(), stop_.Y()};
    return g;
}

std::vector<const TObject*> TGradient::CollectionItems(std::string_view name) const {
    std::vector<const TObject*> items;
    if (!equalsIgnoringAsciiCase(name, "Points")) return items;
    items.reserve(points_.size());
    for (const auto& p : points_) items.push_back(p.get());
    return items;
}

}  // namespace plat
