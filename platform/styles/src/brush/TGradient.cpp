/*
 * Keeps a gradient's style, colour points and start and stop positions, and passes edits on
 * through OnChange. While defaultPoints_ is set, the points are only implied: black at 0 and white
 * at 1. They become objects when a point is fetched or added or the collection is listed, whereas
 * ToGfx writes them out without creating them.
 */
#include "plat/styles/TGradient.h"

namespace plat {

namespace {
constexpr std::uint32_t kDefaultStart = 0xFF000000;  // black
constexpr std::uint32_t kDefaultStop = 0xFFFFFFFF;   // white
}  // namespace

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
}

void TGradient::makeDefaultPoints() const {
    // Happens once, and raises no change because the gradient looks the same before and after. The
    // const_cast is needed since the points' callbacks call the non-const changed().
    if (!defaultPoints_) return;
    defaultPoints_ = false;
    auto& self = const_cast<TGradient&>(*this);
    points_.push_back(std::make_unique<TGradientPoint>(kDefaultStart, 0.0f));
    points_.push_back(std::make_unique<TGradientPoint>(kDefaultStop, 1.0f));
    for (auto& p : points_) self.watch(*p);
}

void TGradient::SetStyle(TGradientStyle s) {
    if (s == style_) return;
    style_ = s;
    changed();
}

TGradientPoint* TGradient::Point(int index) const {
    // An index out of range answers null before any implied point is made into an object.
    if (index < 0 || index >= PointCount()) return nullptr;
    makeDefaultPoints();
    return points_[static_cast<std::size_t>(index)].get();
}

void TGradient::ClearPoints() {
    // Dropping implied points is a change even though points_ holds nothing: ToGfx goes from two
    // points to none. Clearing a list that is really empty stays silent.
    if (defaultPoints_) {
        defaultPoints_ = false;
        return changed();
    }
    if (points_.empty()) return;
    points_.clear();
    changed();
}

TGradientPoint* TGradient::AddPoint() {
    // A new point joins the implied ones: on a gradient never cleared, the first call makes three
    // points, not one. Call ClearPoints first to start from nothing.
    makeDefaultPoints();
    points_.push_back(std::make_unique<TGradientPoint>());
    watch(*points_.back());
    changed();
    // The gradient keeps ownership. The address survives later additions, as the vector holds
    // pointers, but not ClearPoints.
    return points_.back().get();
}

void TGradient::watch(TGradientPoint& point) { point.OnChange = [this] { changed(); }; }

void TGradient::changed() {
    if (OnChange) OnChange();
}

gfx::Gradient TGradient::ToGfx() const {
    gfx::Gradient g;
    g.style = style_ == TGradientStyle::gsRadial ? gfx::Gradient::Radial : gfx::Gradient::Linear;
    if (defaultPoints_) {
        g.points = {{kDefaultStart, 0.0f}, {kDefaultStop, 1.0f}};
    } else {
        g.points.reserve(points_.size());
        for (const auto& p : points_) g.points.push_back({p->Color(), p->Offset()});
    }
    g.startPosition = {start_.X(), start_.Y()};
    g.stopPosition = {stop_.X(), stop_.Y()};
    return g;
}

std::vector<const TObject*> TGradient::CollectionItems(std::string_view name) const {
    std::vector<const TObject*> items;
    if (!equalsIgnoringAsciiCase(name, "Points")) return items;
    makeDefaultPoints();
    items.reserve(points_.size());
    for (const auto& p : points_) items.push_back(p.get());
    return items;
}

}  // namespace plat
