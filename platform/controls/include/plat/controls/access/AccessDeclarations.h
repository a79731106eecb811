#pragma once
// What each control class tells assistive technology: its role, what it adds to the node
// its window builds for it (name, states, value, text, actions), and how it carries out a
// request, always through the path the user's own input takes.

#include "plat/host/Access.h"

namespace plat {
class TControl;
}

namespace plat::access {

struct Declaration {
    host::AccessRole role;
    // Adds to a node that already holds the common states and the bounds.
    void (*describe)(const TControl& control, host::AccessNode& node);
    // Whether the control did what was asked; called only for a shown, enabled control,
    // which its window has given the focus first where a press would give it.
    bool (*act)(TControl& control, const host::AccessRequest& request);
};

// The declaration of the control's class or of its nearest base that has one; null for
// a class that takes no part (its children stand in its place).
const Declaration* declarationOf(const TControl& control);

// The list of the combo box's open drop-down, or null.
TControl* openDropDownList(const TControl& comboBox);

// A press and a release at the control's centre, as the pointer gives them.
void pressAndRelease(TControl& control);

}  // namespace plat::access
