#include "gestures/GestureEngine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "gestures/PanRouter.h"
#include "plat/controls/TGestureManager.h"
#include "plat/window/TForm.h"

namespace plat {

namespace {

// A finger must move this far before its touch becomes a pan; less is a tap.
constexpr float kPanStart = 5;
// A release faster than this (pixels a second) glides on.
constexpr float kGlideSpeed = 150;
// The release velocity is measured over the last moments of the touch.
constexpr double kReleaseWindow = 0.1;
// A stroke's shape is compared at a few dozen points; a stroke held down for minutes keeps
// no more than this many samples, every other one let go each time it gets there.
constexpr std::size_t kMostStrokeSamples = 1024;
// A pan lets go of samples too old to count for its release, in batches of about this many.
constexpr std::size_t kPanSampleSlack = 64;

bool isInside(const TElement* e, const TControl& ancestor) {
    for (; e; e = e->Parent())
        if (e == &ancestor) return true;
    return false;
}

float distance(gfx::PointF a, gfx::PointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Gestures registered for the control and each of its ancestors, nearest first.
std::vector<TGestureID> registeredGestures(TControl* control) {
    std::vector<TGestureID> ids;
    for (TControl* c = control; c; c = c->ParentControl()) {
        auto* manager = dynamic_cast<TGestureManager*>(c->Touch()->GestureManager());
        if (!manager) continue;
        for (TStandardGesture g : manager->GesturesOf(c)) {
            const auto id = static_cast<TGestureID>(g);
            if (g != TStandardGesture::sgiNoGesture && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
    }
    return ids;
}

// The first control, from `start` upwards, whose gesture manager holds the gesture for it.
TControl* gestureOwner(TControl* start, TGestureID id) {
    for (TControl* c = start; c; c = c->ParentControl()) {
        auto* manager = dynamic_cast<TGestureManager*>(c->Touch()->GestureManager());
        if (!manager) continue;
        for (TStandardGesture g : manager->GesturesOf(c))
            if (static_cast<TGestureID>(g) == id) return c;
    }
    return nullptr;
}

gfx::PointF releaseVelocity(const std::vector<StrokeSample>& samples) {
    if (samples.size() < 2) return {};
    const StrokeSample& last = samples.back();
    auto first = samples.end() - 1;
    while (first != samples.begin() && last.time - (first - 1)->time <= kReleaseWindow) --first;
    if (first == samples.end() - 1) --first;  // only the last two are at hand
    const double dt = last.time - first->time;
    if (!(dt > 0)) return {};
    return {static_cast<float>((last.point.x - first->point.x) / dt),
            static_cast<float>((last.point.y - first->point.y) / dt)};
}

// Halves the samples of a long stroke, keeping its first and last: the shape stays.
void thin(std::vector<StrokeSample>& samples) {
    if (samples.size() < kMostStrokeSamples) return;
    const StrokeSample last = samples.back();
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) samples[kept++] = samples[i];
    samples.resize(kept);
    samples.push_back(last);
}

// Drops the samples older than the release window before the newest: the release, later
// still, measures from within that window or, failing it, from the newest. Samples that
// come faster than any hand moves are kept to the newest half of the stroke's limit.
void keepRecent(std::vector<StrokeSample>& samples) {
    if (samples.size() < 2 * kPanSampleSlack) return;
    const double since = samples.back().time - kReleaseWindow;
    auto recent = std::find_if(samples.begin(), samples.end() - 1,
                               [since](const StrokeSample& s) { return s.time >= since; });
    if (samples.end() - recent > static_cast<std::ptrdiff_t>(kMostStrokeSamples))
        recent = samples.end() - static_cast<std::ptrdiff_t>(kMostStrokeSamples / 2);
    if (recent - samples.begin() >= static_cast<std::ptrdiff_t>(kPanSampleSlack)) samples.erase(samples.begin(), recent);
}

}  // namespace

GestureEngine::GestureEngine(TForm& form) : form_(form) {}

GestureEngine::~GestureEngine() {
    coast_.Halt();
    coast_.SetParent(nullptr);
}

double GestureEngine::timeOf(const host::Event& e) const {
    return e.time != 0 ? e.time : form_.SceneTime();
}

TControl* GestureEngine::controlAt(gfx::PointF p) const {
    TControl* c = form_.ObjectAtPoint(p);
    return c ? c : &form_;
}

GestureEngine::Outcome GestureEngine::Follow(const host::Event& e, bool modal) {
    using host::EventType;
    const gfx::PointF p{e.x, e.y};
    const double t = timeOf(e);
    switch (e.type) {
        case EventType::PenDown:
            if (!modal) beginStroke(Source::Pen, e.pointerId, p, t);
            break;
        case EventType::PenMove: extendStroke(Source::Pen, e.pointerId, p, t); break;
        case EventType::PenUp: endStroke(Source::Pen, e.pointerId, p, t, modal); break;
        case EventType::MouseDown:
            if (e.button == host::MouseButton::Right && !modal) beginStroke(Source::RightButton, 0, p, t);
            break;
        case EventType::MouseMove: extendStroke(Source::RightButton, 0, p, t); break;
        case EventType::MouseUp:
            if (e.button == host::MouseButton::Right) endStroke(Source::RightButton, 0, p, t, modal);
            break;
        case EventType::TouchDown:
            if (!modal) return touchDown(e, p, t);
            break;
        case EventType::TouchMove: return touchMove(e, p, t, modal);
        case EventType::TouchUp: return touchUp(e, p, t, modal);
        case EventType::FocusLost:
            // The window no longer hears the pointer or the fingers: what was drawn is not
            // finished, and a finger held down will never lift here. A coast goes on.
            stroke_.reset();
            pan_.reset();
            break;
        default: break;
    }
    return Outcome::Pass;
}

// --- strokes --------------------------------------------------------------------------

void GestureEngine::beginStroke(Source source, std::int64_t id, gfx::PointF p, double time) {
    if (stroke_) return;  // one stroke at a time; the first one leads
    TControl* start = controlAt(p);
    std::vector<TGestureID> candidates = registeredGestures(start);
    if (candidates.empty()) return;  // nothing could be recognised here
    const gfx::PointF client = form_.AbsoluteToLocal(p).value_or(p);  // the window is only ever moved
    stroke_ = Stroke{source, id, start, client, std::move(candidates), {{p, time}}};
}

void GestureEngine::extendStroke(Source source, std::int64_t id, gfx::PointF p, double time) {
    if (!stroke_ || stroke_->source != source || stroke_->id != id) return;
    stroke_->samples.push_back({p, time});
    thin(stroke_->samples);
}

void GestureEngine::endStroke(Source source, std::int64_t id, gfx::PointF p, double time, bool modal) {
    if (!stroke_ || stroke_->source != source || stroke_->id != id) return;
    Stroke stroke = std::move(*stroke_);
    stroke_.reset();
    if (modal) return;
    stroke.samples.push_back({p, time});
    const TGestureID gesture = RecogniseStroke(stroke.samples, stroke.candidates);
    if (gesture == sgiNoGesture) return;
    TControl* owner = gestureOwner(stroke.start, gesture);
    if (!owner || !owner->OnGesture) return;
    TGestureEventInfo info;
    info.GestureID = gesture;
    info.Location = {stroke.startClient.x, stroke.startClient.y};
    bool handled = false;
    owner->OnGesture(owner, info, handled);
}

// --- touch panning --------------------------------------------------------------------

GestureEngine::Outcome GestureEngine::touchDown(const host::Event& e, gfx::PointF p, double time) {
    // A finger on the glass stops a glide.
    if (coast_.Gliding()) endCoast();
    if (pan_) return Outcome::Held;  // the first finger leads; others wait until it lifts
    TControl* over = controlAt(p);
    TControl* owner = InteractiveGestureOwner(over);
    if (owner && owner->Touch()->InteractiveGestures().contains(TInteractiveGesture::igPan)) {
        pan_ = Pan{e.pointerId, over, p, p, p, false, {{p, time}}};
        heldTouch_ = e;
        return Outcome::Held;
    }
    beginStroke(Source::Finger, e.pointerId, p, time);
    return Outcome::Pass;
}

GestureEngine::Outcome GestureEngine::touchMove(const host::Event& e, gfx::PointF p, double time, bool modal) {
    extendStroke(Source::Finger, e.pointerId, p, time);
    if (!pan_ || pan_->finger != e.pointerId) return Outcome::Pass;
    pan_->samples.push_back({p, time});
    keepRecent(pan_->samples);
    pan_->last = p;
    TInteractiveGestureFlags flags;
    if (!pan_->begun) {
        if (distance(p, pan_->down) < kPanStart) return Outcome::Held;
        pan_->begun = true;
        pan_->begin = p;
        flags = {TInteractiveGestureFlag::gfBegin};
    }
    if (!modal) {
        const Pan pan = *pan_;  // the handler may open a box, in which the pan goes on
        raisePan(*pan.target, flags, p, pan.begin, {});
    }
    return Outcome::Held;
}

GestureEngine::Outcome GestureEngine::touchUp(const host::Event& e, gfx::PointF p, double time, bool modal) {
    endStroke(Source::Finger, e.pointerId, p, time, modal);
    if (!pan_ || pan_->finger != e.pointerId) return Outcome::Pass;
    Pan pan = std::move(*pan_);
    pan_.reset();
    if (!pan.begun) return modal ? Outcome::Held : Outcome::Tap;
    if (modal) return Outcome::Held;
    pan.samples.push_back({p, time});
    const gfx::PointF velocity = releaseVelocity(pan.samples);
    if (std::hypot(velocity.x, velocity.y) < kGlideSpeed) {
        raisePan(*pan.target, {TInteractiveGestureFlag::gfEnd}, p, pan.begin, {});
        return Outcome::Held;
    }
    coastTarget_ = pan.target;
    coastBegin_ = pan.begin;
    coastVelocity_ = velocity;
    coast_.Begin(form_, p, velocity, [this](gfx::PointF at, bool resting) {
        TControl* target = coastTarget_;
        if (!target) return;
        if (resting) coastTarget_ = nullptr;
        const TInteractiveGestureFlags flags = resting ? TInteractiveGestureFlags{TInteractiveGestureFlag::gfEnd}
                                                       : TInteractiveGestureFlags{TInteractiveGestureFlag::gfInertia};
        raisePan(*target, flags, at, coastBegin_, coastVelocity_);
    });
    return Outcome::Held;
}

void GestureEngine::endCoast() {
    TControl* target = coastTarget_;
    const gfx::PointF at = coast_.Point();
    coast_.Halt();
    coastTarget_ = nullptr;
    if (target) raisePan(*target, {TInteractiveGestureFlag::gfEnd}, at, coastBegin_, coastVelocity_);
}

void GestureEngine::raisePan(TControl& target, TInteractiveGestureFlags flags, gfx::PointF at, gfx::PointF begin,
                             gfx::PointF inertia) {
    TGestureEventInfo info;
    info.GestureID = igiPan;
    const gfx::PointF client = form_.AbsoluteToLocal(at).value_or(at);  // the window is only ever moved
    info.Location = {client.x, client.y};
    info.Flags = flags;
    info.Distance = static_cast<std::int32_t>(std::lround(distance(at, begin)));
    info.InertiaVector = {inertia.x, inertia.y};
    RoutePanEvent(target, info);
}

void GestureEngine::ControlRemoved(TControl& control) {
    if (stroke_ && isInside(stroke_->start, control)) stroke_.reset();
    if (pan_ && isInside(pan_->target, control)) pan_.reset();
    if (coastTarget_ && isInside(coastTarget_, control)) {
        coast_.Halt();
        coastTarget_ = nullptr;
    }
}

}  // namespace plat
