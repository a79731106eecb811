#pragma once
// The window's gestures. It follows every pointer event of the window before the controls
// do: strokes drawn with a pen, a finger or the right mouse button are collected point by
// point with their times and, when they end, recognised against the standard gestures
// registered for the control under their start and its ancestors; a touch that begins over
// a control with touch panning becomes a pan, whose events travel up the control chain;
// such a touch reaches the controls only if it lifts without panning, as a tap.
//
// While a modal box is open over the window, what is in progress is still followed (so a
// lift is never missed), but nothing is raised and nothing new begins: a stroke that ends
// then is dropped, a pan goes on silently and speaks again after the box has closed. Nothing
// is kept to be raised later.

#include <cstdint>
#include <optional>
#include <vector>

#include "gestures/PanCoast.h"
#include "plat/controls/StrokeRecogniser.h"
#include "plat/host/Host.h"

namespace plat {

class TControl;
class TForm;

class GestureEngine {
public:
    explicit GestureEngine(TForm& form);
    ~GestureEngine();
    GestureEngine(const GestureEngine&) = delete;
    GestureEngine& operator=(const GestureEngine&) = delete;

    enum class Outcome : std::uint8_t {
        Pass,  // the controls see the event as usual
        Held,  // the finger may pan or pans: the controls do not see it
        Tap,   // it lifted without panning: the controls get HeldTouch(), then this event
    };
    Outcome Follow(const host::Event& e, bool modal);
    // The touch-down of the finger that just tapped.
    const host::Event& HeldTouch() const { return heldTouch_; }

    // The control is leaving the window: a stroke or pan that began over it ends unheard.
    void ControlRemoved(TControl& control);

private:
    enum class Source : std::uint8_t { Pen, Finger, RightButton };
    struct Stroke {
        Source source;
        std::int64_t id;
        TControl* start;
        gfx::PointF startClient;
        std::vector<TGestureID> candidates;
        std::vector<StrokeSample> samples;
    };
    struct Pan {
        std::int64_t finger;
        TControl* target;
        gfx::PointF down, begin, last;  // window coordinates
        bool begun = false;
        std::vector<StrokeSample> samples;
    };

    void beginStroke(Source source, std::int64_t id, gfx::PointF p, double time);
    void extendStroke(Source source, std::int64_t id, gfx::PointF p, double time);
    void endStroke(Source source, std::int64_t id, gfx::PointF p, double time, bool modal);
    Outcome touchDown(const host::Event& e, gfx::PointF p, double time);
    Outcome touchMove(const host::Event& e, gfx::PointF p, double time, bool modal);
    Outcome touchUp(const host::Event& e, gfx::PointF p, double time, bool modal);
    void endCoast();
    void raisePan(TControl& target, TInteractiveGestureFlags flags, gfx::PointF at, gfx::PointF begin,
                  gfx::PointF inertia);
    TControl* controlAt(gfx::PointF p) const;
    double timeOf(const host::Event& e) const;

    TForm& form_;
    std::optional<Stroke> stroke_;
    std::optional<Pan> pan_;
    host::Event heldTouch_;
    PanCoast coast_;
    TControl* coastTarget_ = nullptr;
    gfx::PointF coastBegin_, coastVelocity_;
};

}  // namespace plat
