#pragma once
// A window's accessibility model: built from the live controls, the menu and the open
// drop-down whenever something may have changed and someone listens, compared with what
// was sent, and sent to the host as changes with the events they make. Requests from
// assistive technology are carried out here through the controls' own input handling.

#include <map>
#include <unordered_map>
#include <vector>

#include "plat/host/Access.h"

namespace plat {
class TForm;
class TControl;
class TMenuItem;
}  // namespace plat

namespace plat::access {

class AccessPublisher {
public:
    explicit AccessPublisher(TForm& form) : form_(form) {}

    // Something may have changed; the next publish() looks.
    void touch() { dirty_ = true; }
    // The window system gave the window the keyboard focus, or took it.
    void windowActivated(bool active) {
        active_ = active;
        dirty_ = true;
    }
    // Sends what changed since the last update, if anyone listens (and the answers due).
    void publish();
    // Carries out the request; `modal`: a box is open over the window, which takes no input.
    void perform(const host::AccessRequest& request, bool modal);

private:
    struct Target {
        TControl* control = nullptr;
        TMenuItem* item = nullptr;
    };
    struct Built {
        std::vector<host::AccessNode> nodes;  // the frame first
        std::map<host::AccessId, Target> targets;
    };
    Built build();
    host::AccessId idOf(const void* key);
    std::size_t add(Built& built, std::size_t parent, host::AccessNode node, Target target);
    void addControls(Built& built, TControl& parent, std::size_t parentNode);
    void addControl(Built& built, TControl& control, std::size_t parentNode);
    void addMenu(Built& built, TMenuItem& item, std::size_t parentNode);
    host::AccessNode controlNode(const TControl& control) const;
    bool carryOut(const Target& target, const host::AccessRequest& request);
    host::AccessId hitTest(const Built& built, float x, float y);

    TForm& form_;
    std::unordered_map<const void*, host::AccessId> ids_;
    host::AccessId nextId_ = 1;
    std::map<host::AccessId, host::AccessNode> sent_;
    host::AccessId sentFocus_ = host::kNoAccessNode;
    std::vector<host::AccessAnswer> answers_;
    bool listening_ = false, dirty_ = true, active_ = false;
};

}  // namespace plat::access
