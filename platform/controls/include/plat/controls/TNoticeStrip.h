#pragma once
// A strip of notices along the bottom edge of a window, above its status bar: what went
// wrong with something the user is working on (a style text that did not read), said
// without stopping the window. It wears one fixed look, the system's, as the message box
// does: what it reports on may be the look itself, and no look may make it unreadable.
//
// Aligned to the bottom and made a child of the window after the status bar, it stands
// just above that bar and follows the window's size; it covers what is behind it and
// moves nothing. Hidden while there is nothing to say.

#include <string>
#include <vector>

#include "plat/scene/TControl.h"

namespace plat {

class TNoticeStrip : public TControl {
    PLAT_CLASS(TNoticeStrip)
public:
    explicit TNoticeStrip(TComponent* owner);

    static constexpr int kMaxLines = 3;
    static constexpr float kLineHeight = 18, kPadding = 4;

    // One notice a line. Up to kMaxLines are shown; when there are more, the last line
    // shown says how many are left out.
    void SetNotices(std::vector<std::string> notices);
    const std::vector<std::string>& Notices() const { return notices_; }
    // The lines as drawn.
    const std::vector<std::string>& ShownLines() const { return shown_; }

protected:
    void Paint(gfx::Canvas& canvas) override;

private:
    std::vector<std::string> notices_, shown_;
};

}  // namespace plat
