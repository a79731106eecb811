/*
 * Keeps an outline as a list of verbs with their points, and measures, compares and builds such
 * lists. The drawing calls append to the list, and hasCurrentPoint_ tells them whether a line or
 * curve has somewhere to start; if not, they put in a move themselves. fromRecords checks outside
 * data and then goes through the same calls, so it follows the same rules. The bounds are worked
 * out afresh from the list on each call.
 */
#include "plat/graphics/Path.h"

#include <algorithm>
#include <cmath>

namespace plat::gfx {
namespace {

// The smallest box around the points added. The first point sets all four edges, so the initial
// zeros don't pull the box towards the origin.
struct Extent {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;

    void add(PointF p) {
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
            return;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
};

// A point on the cubic for one coordinate, in double to keep rounding small before the result goes
// back to float.
double cubicAt(double a, double b, double c, double d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// Parameters in (0, 1) where one coordinate of the cubic a-b-c-d has a zero derivative.
int cubicExtremes(double a, double b, double c, double d, double out[2]) {
    // B'(t)/3 = (b-a)(1-t)^2 + 2(c-b)t(1-t) + (d-c)t^2 = qa t^2 + qb t + qc
    const double qa = (b - a) - 2 * (c - b) + (d - c);
    const double qb = 2 * ((c - b) - (b - a));
    const double qc = b - a;
    int n = 0;
    // The ends at 0 and 1 are left out, because bounds adds the end points itself.
    auto keep = [&](double t) {
        if (t > 0 && t < 1) out[n++] = t;
    };
    // Without a square term the derivative is linear and has one zero at most. For 0, 10, 10, 0,
    // qa is 0, qb is -20 and qc is 10, so t is 0.5 and the curve peaks at 7.5. If qb vanishes too,
    // the coordinate never turns back.
    if (std::fabs(qa) < 1e-12) {
        if (std::fabs(qb) > 1e-12) keep(-qc / qb);
        return n;
    }
    const double disc = qb * qb - 4 * qa * qc;
    // With no real root the coordinate runs one way only. Otherwise there are two roots, equal
    // when disc is 0, which out has room for.
    if (disc < 0) return 0;
    const double root = std::sqrt(disc);
    keep((-qb + root) / (2 * qa));
    keep((-qb - root) / (2 * qa));
    return n;
}

bool finite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void Path::moveTo(PointF p) {
    elements_.push_back({Verb::Move, {p, {}, {}}});
    hasCurrentPoint_ = true;
    figureStart_ = p;
}

void Path::lineTo(PointF p) {
    // With nothing to draw from, the point only starts the figure and no line is added.
    if (!hasCurrentPoint_) {
        moveTo(p);
        return;
    }
    elements_.push_back({Verb::Line, {p, {}, {}}});
}

void Path::curveTo(PointF control1, PointF control2, PointF end) {
    // A curve with no start begins at its own first control point.
    if (!hasCurrentPoint_) moveTo(control1);
    elements_.push_back({Verb::Curve, {control1, control2, end}});
}

// The current point stays set, so a line or curve may follow without a move and then continues
// from the start of the closed figure.
void Path::close() {
    if (!hasCurrentPoint_) return;  // nothing to close
    elements_.push_back({Verb::Close, {}});
}

void Path::clear() {
    elements_.clear();
    hasCurrentPoint_ = false;
    figureStart_ = {};
}

// The box is tight around the curves, not around their control points: (0,0), (0,10), (10,10),
// (10,0) gives a height of 7.5, not 10.
RectF Path::bounds() const {
    Extent e;
    PointF current{};
    PointF start{};
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Element& el = elements_[i];
        switch (el.verb) {
        case Verb::Move:
            // A move that nothing draws from adds no extent.
            if (i + 1 < elements_.size() && elements_[i + 1].verb != Verb::Move) e.add(el.p[0]);
            // Kept up to date even when the move adds no extent, since later curves and closes are
            // measured from here.
            current = start = el.p[0];
            break;
        case Verb::Line:
            e.add(el.p[0]);
            current = el.p[0];
            break;
        case Verb::Curve: {
            e.add(el.p[2]);
            double ts[2];
            // Where x turns, the whole point on the curve is added. Its y lies on the curve too,
            // so it can't make the box too large. The second pass does the same for y.
            const int nx = cubicExtremes(current.x, el.p[0].x, el.p[1].x, el.p[2].x, ts);
            for (int k = 0; k < nx; ++k)
                e.add({static_cast<float>(cubicAt(current.x, el.p[0].x, el.p[1].x, el.p[2].x, ts[k])),
                       static_cast<float>(cubicAt(current.y, el.p[0].y, el.p[1].y, el.p[2].y, ts[k]))});
            const int ny = cubicExtremes(current.y, el.p[0].y, el.p[1].y, el.p[2].y, ts);
            for (int k = 0; k < ny; ++k)
                e.add({static_cast<float>(cubicAt(current.x, el.p[0].x, el.p[1].x, el.p[2].x, ts[k])),
                       static_cast<float>(cubicAt(current.y, el.p[0].y, el.p[1].y, el.p[2].y, ts[k]))});
            // Changed only after both passes, which need the point where the curve begins.
            current = el.p[2];
            break;
        }
        case Verb::Close:
            // The start needs no adding here: the move that opened the figure has already done so.
            current = start;
            break;
        }
    }
    // An empty path, or one made only of moves, has an empty box at the origin.
    if (!e.any) return {};
    return {e.minX, e.minY, e.maxX, e.maxY};
}

// All or nothing: the first bad record ends the build, and error, if given, receives its index and
// the reason. On success error is emptied.
std::optional<Path> Path::fromRecords(std::span<const PathRecord> records, std::string* error) {
    auto fail = [&](std::size_t index, const std::string& why) -> std::optional<Path> {
        if (error) *error = "path point " + std::to_string(index) + ": " + why;
        return std::nullopt;
    };
    Path path;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PathRecord& r = records[i];
        const PointF p{r.x, r.y};
        // A close has no use for its coordinates, so they aren't checked.
        if (r.kind != 3 && !finite(p)) return fail(i, "coordinate is not a finite number");
        switch (r.kind) {
        case 0:
            path.moveTo(p);
            break;
        case 1:
            path.lineTo(p);
            break;
        case 2: {
            // One curve takes three records. With kinds 0, 2, 2, 2, 1 the curve at index 1 reads 1
            // to 3, and the loop goes on at 4. A fourth curve point would count as the start of
            // another curve and fail unless two more follow.
            if (i + 2 >= records.size() || records[i + 1].kind != 2 || records[i + 2].kind != 2)
                return fail(i, "a curve needs three curve points in a row (two controls and an end)");
            const PointF c2{records[i + 1].x, records[i + 1].y};
            const PointF end{records[i + 2].x, records[i + 2].y};
            if (!finite(c2)) return fail(i + 1, "coordinate is not a finite number");
            if (!finite(end)) return fail(i + 2, "coordinate is not a finite number");
            path.curveTo(p, c2, end);
            i += 2;
            break;
        }
        case 3:
            path.close();
            break;
        default:
            return fail(i, "unknown kind " + std::to_string(r.kind) + " (0 move, 1 line, 2 curve, 3 close)");
        }
    }
    if (error) error->clear();
    return path;
}

// Two paths are equal if they list the same steps, so the same shape drawn in another order or
// from another start differs.
bool operator==(const Path& a, const Path& b) {
    if (a.elements_.size() != b.elements_.size()) return false;
    for (std::size_t i = 0; i < a.elements_.size(); ++i) {
        const Path::Element& x = a.elements_[i];
        const Path::Element& y = b.elements_[i];
        if (x.verb != y.verb) return false;
        // Only the points a verb uses are compared; the spare slots of an element don't count.
        const int n = x.verb == Path::Verb::Curve ? 3 : (x.verb == Path::Verb::Close ? 0 : 1);
        for (int k = 0; k < n; ++k)
            if (!(x.p[k] == y.p[k])) return false;
    }
    return true;
}

}  // namespace plat::gfx
