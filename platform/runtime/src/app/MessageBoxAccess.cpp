// The message box as assistive technology sees it: a modal dialog with its text and its
// one button, whose "click" closes it as a click on OK does.

#include "app/MessageBox.h"

namespace plat {

namespace {
// Both methods below must use the same ids, since requests name nodes by the ids that were
// published.
constexpr host::AccessId kDialog = 1, kText = 2, kOk = 3;

// Turns edges into origin and size: 232, 92, 320, 120 becomes 232, 92, 88, 28.
host::AccessRect rectOf(const gfx::RectF& r) { return {r.left, r.top, r.width(), r.height()}; }
}  // namespace

void MessageBox::publishAccess() {
    using host::AccessState;
    using host::accessBit;
    if (!host_.accessibilityWanted()) {
        // Forgotten while nobody listens, so the whole tree is sent again once accessibility is
        // wanted.
        accessSent_ = false;
        return;
    }
    // The text and layout never change after construction, so one full update is enough.
    if (accessSent_ || closed_) return;
    accessSent_ = true;
    const host::AccessStates shown = accessBit(AccessState::Enabled) | accessBit(AccessState::Sensitive) |
                                     accessBit(AccessState::Visible) | accessBit(AccessState::Showing);
    host::AccessUpdate update;
    update.root = kDialog;
    update.focus = kOk;
    host::AccessNode dialog;
    dialog.id = kDialog;
    dialog.role = host::AccessRole::Dialog;
    dialog.states = shown | accessBit(AccessState::Modal) | accessBit(AccessState::Active);
    dialog.bounds = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    dialog.children = {kText, kOk};
    host::AccessNode text;
    text.id = kText;
    text.parent = kDialog;
    text.role = host::AccessRole::Label;
    text.name = text_;
    text.states = shown;
    text.bounds = rectOf(textRect());
    host::AccessNode ok;
    ok.id = kOk;
    ok.parent = kDialog;
    ok.role = host::AccessRole::PushButton;
    ok.name = "OK";
    ok.states = shown | accessBit(AccessState::Focusable) | accessBit(AccessState::Focused);
    ok.bounds = rectOf(buttonRect());
    // The position in this list matters: answerAccess takes action index 0 on this node as the
    // click.
    ok.actions = {"click"};
    update.nodes = {std::move(dialog), std::move(text), std::move(ok)};
    host_.updateAccessibility(window_, update);
}

// Answered at once: the box may be gone before it paints again.
void MessageBox::answerAccess(const host::AccessRequest& request) {
    using Kind = host::AccessRequestKind;
    // Starts as a refusal carrying the request's serial; only the cases below turn it into a
    // success.
    host::AccessAnswer answer{request.serial, false, host::kNoAccessNode};
    if (request.kind == Kind::HitTest) {
        answer.done = true;
        // Any point off the button is answered with the dialog, even one over the text.
        answer.node = buttonRect().contains({request.x, request.y}) ? kOk : kDialog;
    } else if (request.node == kOk && ((request.kind == Kind::DoAction && request.index == 0) || request.kind == Kind::Focus)) {
        // A focus request succeeds without changing anything, because OK is already published as
        // the focus.
        answer.done = true;
        // Only sets the flag; the loop in ShowMessageBox ends when it next checks it.
        if (request.kind == Kind::DoAction) closed_ = true;
    }
    // Carries no nodes, just the answer with the same root and focus as the published tree.
    host::AccessUpdate update;
    update.root = kDialog;
    update.focus = kOk;
    update.answers = {answer};
    host_.updateAccessibility(window_, update);
}

}  // namespace plat
