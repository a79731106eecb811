#include "GlassParts.h"

#include <string>

#include "SpriteSheet.h"

namespace stylegen::glass {

namespace {

void rect(Writer& w, std::string_view prefix, const Sprite& s) {
    const std::string p(prefix);
    w.num(p + ".Left", s.left).num(p + ".Top", s.top).num(p + ".Right", s.right).num(p + ".Bottom", s.bottom);
}

}  // namespace

Writer& piece(Writer& w, std::string_view styleName, std::string_view spriteName, std::string_view align,
             std::string_view wrap) {
    w.open("TSubImage");
    if (!styleName.empty()) w.name(styleName);
    w.align(align).str("SourceLookup", kSheetKey);
    rect(w, "SourceRect", sprite(spriteName));
    return w.ident("WrapMode", wrap);
}

namespace {

void swapOn(Writer& w, std::string_view from, std::string_view to, std::string_view trigger,
            std::string_view inverse) {
    // A switch, not a fade: the pieces are whole pictures of each state.
    w.open("TRectAnimation").num("Duration", 0.0001).str("PropertyName", "SourceRect");
    rect(w, "StartValue", sprite(from));
    rect(w, "StopValue", sprite(to));
    w.str("Trigger", trigger).str("TriggerInverse", inverse).close();
}

}  // namespace

void swap(Writer& w, std::string_view from, std::string_view to, std::string_view state) {
    swapOn(w, from, to, std::string(state) + "=true", std::string(state) + "=false");
}

void pressable(Writer& w, std::string_view normal, std::string_view hover, std::string_view pressed) {
    piece(w, "background", normal);
    // Every switch settles in text order whenever a state it names changes: the press goes
    // first, so the pointer's switch, settling after it, has the last word. The pointer's
    // switch keeps out of the way while the control is held down, so a speed button that
    // stays down keeps its pressed piece when the pointer leaves it.
    swap(w, hover, pressed, "IsPressed");
    swapOn(w, normal, hover, "IsMouseOver=true;IsPressed=false", "IsMouseOver=false;IsPressed=false");
}

const Family& glassFamily() {
    static const Family f = [] {
        Family f;
        f.radius = 4;
        f.smallRadius = 3;
        f.panelRadius = 4;
        return f;
    }();
    return f;
}

const Palette& glassPalette() {
    static const Palette p = [] {
        Palette p;
        p.window = 0xFF0E1620;
        p.panel = 0x24FFFFFF;
        p.panelBorder = 0x40FFFFFF;
        p.field = 0x9E050A12;
        p.fieldBorder = 0x40FFFFFF;
        p.accent = {{0xFF6BD2EE, 0}, {0xFF3A9FBF, 1}};
        p.accentSolid = kGlow;
        p.accentBorder = 0xFF3A9FBF;
        p.text = p.buttonText = p.labelText = kText;
        p.mutedText = kMuted;
        p.glow = kGlow;
        p.selection = kSelection;
        p.highlight = 0x30FFFFFF;
        p.hover = 0x1AFFFFFF;
        p.pressed = 0x30000000;
        p.grip = 0x59FFFFFF;
        return p;
    }();
    return p;
}

Ctx glassCtx() {
    return Ctx{glassPalette(), glassFamily(), "hthumbstyle", "vthumbstyle", "", "scrollbarvtrackstyle",
               "scrollbarhtrackstyle", "", false};
}

}  // namespace stylegen::glass
