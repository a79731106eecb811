#include "plat/controls/TStyledControl.h"

#include "plat/controls/IWindow.h"
#include "plat/styles/StyleClone.h"
#include "plat/styles/StyleLookup.h"
#include "plat/styles/TStyleBook.h"
#include "plat/styles/TStyleTag.h"

namespace plat {

namespace {

// Depth first through a style copy; controls nested in it are found, their own looks
// are not searched.
TElement* findPart(const TElement& parent, std::string_view name) {
    for (TElement* child : parent.Children()) {
        if (equalsIgnoringAsciiCase(child->StyleName(), name)) return child;
        if (dynamic_cast<const styles::IStyledControl*>(child)) continue;
        if (TElement* found = findPart(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

const ClassInfo& TStyledControl::StaticClass() {
    static const ClassInfo info =
        ClassBuilder<TStyledControl>("TStyledControl", &TControl::StaticClass())
            .property<&TStyledControl::StyleLookup, &TStyledControl::SetStyleLookup>("StyleLookup")
            .build();
    return info;
}

TStyledControl::TStyledControl(TComponent* owner) : TControl(owner) { NeedsPreparing(); }

TStyledControl::~TStyledControl() {
    // Owned components go first, while the control is whole; then its look, which is no
    // component of anyone (a window's components are what its definition made).
    DestroyComponents();
    triggers_.clear();
    // Out of the member first: what the copy does while going sees no look.
    std::unique_ptr<TControl> look = std::move(resourceLink_);
}

void TStyledControl::SetStyleLookup(const std::string& key) {
    if (key == styleLookup_) return;
    styleLookup_ = key;
    NeedStyleLookup();
}

void TStyledControl::NeedStyleLookup() {
    needsLookup_ = true;
    NeedsPreparing();
    InvalidateArea();
}

std::string TStyledControl::DefaultStyleLookupName() const {
    const std::string_view name = ClassName();
    if (name.size() < 2) return {};
    std::string key(name.substr(1));
    key += "style";
    return key;
}

IWindow* TStyledControl::Window() const {
    const IScene* scene = Scene();
    if (scene != windowFor_) {
        windowFor_ = scene;
        window_ = nullptr;
        // The window is the nearest styled control above that is one; a scene is always a window.
        for (const TElement* e = this; scene && e && !window_; e = e->Parent())
            if (const auto* styled = dynamic_cast<const TStyledControl*>(e)) window_ = styled->OwnWindow();
    }
    return window_;
}

const styles::StyleContext& TStyledControl::StyleContextInUse() const {
    const IWindow* window = Window();
    return window ? window->Styles() : styles::StyleContext::Unattached();
}

const TStyleBook* TStyledControl::StyleBookInUse() const {
    const IWindow* window = Window();
    return window ? window->StyleBookInUse() : nullptr;
}

void TStyledControl::ApplyStyleLookup() {
    if (!needsLookup_) return;
    needsLookup_ = false;
    const TStyleBook* sourceBook = nullptr;
    const TControl* source = styles::FindStyleObject(StyleContextInUse(), StyleBookInUse(), *this, &sourceBook);
    // Nothing anywhere: the control keeps the look it has.
    if (!source) return;
    if (std::unique_ptr<TControl> copy = styles::CloneStyle(*source)) replaceStyle(std::move(copy), *source, sourceBook);
}

namespace {
// A look's parts draw only through the canvas, so pictures of them may be kept; a styled
// control nested in a look finds and marks its own look.
void markParts(TControl& part) {
    if (dynamic_cast<TStyledControl*>(&part)) return;
    part.SetPictureKept(true);
    for (TControl* c : part.Controls()) markParts(*c);
}
}  // namespace

void TStyledControl::replaceStyle(std::unique_ptr<TControl> look, const TControl& source, const TStyleBook* sourceBook) {
    TControl* copy = look.get();
    removeStyle();
    copy->SetAlign(TAlignLayout::alContents);
    copy->SetHitTest(false);
    copy->SetLocked(true);
    copy->SetVisible(true);
    applySizeMarkers(*copy, source);
    markParts(*copy);
    resourceLink_ = std::move(look);
    styleSource_ = &source;
    styleSourceBook_ = sourceBook;
    copy->SetParent(this);
    // Backmost: everything else of the control is drawn over its look.
    if (Children().front() != copy) {
        detachChild(copy);
        attachChild(copy, 0);
    }
    triggers_.collect(*copy);
    bindParts();
    ApplyStyle();
    // After the parts are bound, so controls take the style's own values as defaults.
    triggers_.styleApplied(*this);
    // A look may draw beyond the rectangle (glows, shadows).
    PaintBoundsChanged();
    InvalidateArea();
}

void TStyledControl::removeStyle() {
    if (!resourceLink_) return;
    FreeStyle();
    unbindParts();
    triggers_.clear();
    styleSource_ = nullptr;
    styleSourceBook_ = nullptr;
    std::unique_ptr<TControl> old = std::move(resourceLink_);
}

void TStyledControl::applySizeMarkers(const TControl& copy, const TControl& source) {
    fixedWidth_.reset();
    fixedHeight_.reset();
    auto marker = [&copy](std::string_view name) { return dynamic_cast<TStyleTag*>(findPart(copy, name)) != nullptr; };
    if (marker(TStyleTag::kFixedSize)) {
        fixedWidth_ = source.Width();
        fixedHeight_ = source.Height();
    } else if (marker(TStyleTag::kFixedHeight)) {
        fixedHeight_ = source.Height();
    }
    if (fixedWidth_ || fixedHeight_) TControl::SetSize(fixedWidth_.value_or(Width()), fixedHeight_.value_or(Height()));
}

void TStyledControl::SetWidth(float w) { TControl::SetWidth(fixedWidth_.value_or(w)); }

void TStyledControl::SetHeight(float h) { TControl::SetHeight(fixedHeight_.value_or(h)); }

void TStyledControl::SetSize(float w, float h) {
    TControl::SetSize(fixedWidth_.value_or(w), fixedHeight_.value_or(h));
}

TControl* TStyledControl::FindStylePart(std::string_view styleName) const {
    if (!resourceLink_) return nullptr;
    return dynamic_cast<TControl*>(findPart(*resourceLink_, styleName));
}

const TControl* TStyledControl::FindDefaultStylePart(std::string_view styleName) const {
    const TElement* look = StyleContextInUse().DefaultStyle().FindStyle(DefaultStyleLookupName());
    return look ? dynamic_cast<const TControl*>(findPart(*look, styleName)) : nullptr;
}

const LookContract& TStyledControl::LookParts() const {
    static const LookContract none;
    return none;
}

// Each declared part from the look, or from the default style's look where it may come
// from there; one that is not of its declared class counts as missing.
void TStyledControl::bindParts() {
    missingParts_.clear();
    for (const LookPart& part : LookParts().Parts()) {
        const TElement* found = findPart(*resourceLink_, part.name);
        if (found && !found->InheritsFrom(*part.kind)) found = nullptr;
        if (!found && part.missing == PartSource::DefaultStyle)
            if (const TElement* look = StyleContextInUse().DefaultStyle().FindStyle(DefaultStyleLookupName()))
                if ((found = findPart(*look, part.name)) && !found->InheritsFrom(*part.kind)) found = nullptr;
        if (!found && part.need == PartNeed::Required) missingParts_.push_back(part.name);
        part.bind(*this, found);
    }
}

void TStyledControl::unbindParts() {
    for (const LookPart& part : LookParts().Parts()) part.bind(*this, nullptr);
    missingParts_.clear();
}

void TStyledControl::StateChanged(ControlState state) {
    TControl::StateChanged(state);
    // Whoever changed the state repaints the control; the triggered values repaint themselves.
    if (!triggers_.empty()) triggers_.stateChanged(*this, state);
}

void TStyledControl::Paint(gfx::Canvas& canvas) {
    TControl::Paint(canvas);
    // The window looks marked controls up before painting; this covers any it missed.
    ApplyStyleLookup();
}

}  // namespace plat
