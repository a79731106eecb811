#pragma once
// Events are bound methods: an object and a member function of it, found by name in a
// form's published method table. Each event type is its own signature; binding checks it.

#include <cstdint>

#include "plat/core/Set.h"

namespace plat {

class TObject;

// A value unique to each event signature, so a handler's signature can be checked at bind time.
using SignatureId = const void*;

template <class... Args>
class TEvent {
public:
    using Thunk = void (*)(TObject* self, Args... args);

    TEvent() = default;
    TEvent(TObject* self, Thunk thunk) : self_(self), thunk_(thunk) {}

    explicit operator bool() const { return thunk_ != nullptr; }
    void operator()(Args... args) const {
        if (thunk_) thunk_(self_, args...);
    }
    TObject* object() const { return self_; }

    static SignatureId signature() {
        static const char tag = 0;
        return &tag;
    }

private:
    TObject* self_ = nullptr;
    Thunk thunk_ = nullptr;
};

enum class TShiftStateFlag : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch, ssPen };
using TShiftState = TSet<TShiftStateFlag>;

struct TPointF {
    float X = 0, Y = 0;
    friend bool operator==(const TPointF&, const TPointF&) = default;
};

enum class TInteractiveGestureFlag : std::uint8_t { gfBegin, gfInertia, gfEnd };
using TInteractiveGestureFlags = TSet<TInteractiveGestureFlag>;

using TGestureID = std::int16_t;
inline constexpr TGestureID sgiNoGesture = 0;
inline constexpr TGestureID sgiLeft = 1;
inline constexpr TGestureID igiPan = 260;

struct TGestureEventInfo {
    TGestureID GestureID = sgiNoGesture;
    TPointF Location;
    TInteractiveGestureFlags Flags;
    double Angle = 0;
    TPointF InertiaVector;
    std::int32_t Distance = 0;
    TPointF TapLocation;
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, bool&>;
using TGestureEvent = TEvent<TObject*, const TGestureEventInfo&, bool&>;

}  // namespace plat
