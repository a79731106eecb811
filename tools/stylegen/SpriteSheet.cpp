// Draws the glass sheet with Cairo. Everything is deterministic (the tile's grain comes
// from a fixed seed), so the sheet and the text that carries it are the same every run.
#include "SpriteSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace stylegen::glass {

namespace {

// The book's cyan as the 0 to 1 fractions Cairo expects, about 0.42, 0.82 and 0.93.
constexpr double kCyanR = 0x6B / 255.0, kCyanG = 0xD2 / 255.0, kCyanB = 0xEE / 255.0;

struct Box {
    double x, y, w, h;
};

// Turns the table's edges into origin and size: 4, 168, 84, 207 becomes x 4, y 168, w 80, h 39.
Box boxOf(const Sprite& s) { return {double(s.left), double(s.top), double(s.right - s.left), double(s.bottom - s.top)}; }

// Adds a closed rounded rectangle to the current path without painting it. The radius is cut to
// half the shorter side, so an oversized one gives round ends instead of crossing arcs: in a box
// 79 by 5, a radius of 7 becomes 2.5.
void roundedPath(cairo_t* cr, Box b, double r) {
    r = std::min({r, b.w / 2, b.h / 2});
    // Drops the current point, so no stray line joins an earlier path to the first arc. The four
    // arcs then run clockwise from the top right, and Cairo draws the straight edges between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// An inset of 0.5 puts a line of width 1 on whole pixels: an edge at 4 moves to 4.5, and the
// stroke covers 4 to 5 sharply instead of half covering two pixels.
Box inset(Box b, double d) { return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d}; }

// Makes a top-to-bottom gradient the current source for the next fill or stroke. Its ends are in
// sheet coordinates, so it must be given the box of the piece being painted.
void verticalGradient(cairo_t* cr, Box b, double r0, double g0, double b0, double a0, double r1, double g1,
                      double b1, double a1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    cairo_pattern_add_color_stop_rgba(p, 0, r0, g0, b0, a0);
    cairo_pattern_add_color_stop_rgba(p, 1, r1, g1, b1, a1);
    cairo_set_source(cr, p);
    // The context holds its own reference after cairo_set_source, so this only gives up ours.
    cairo_pattern_destroy(p);
}

// A pseudo-random grain from a fixed seed.
struct Grain {
    // The seed must not be zero, because shifts and exclusive-ors of zero stay zero and the grain
    // would vanish.
    std::uint32_t state = 0x2545F491u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Keeps the low 16 bits, giving a value from 0 to 1 with both ends possible.
        return (state & 0xFFFF) / 65535.0;
    }
};

// Writes pixels straight into the image memory, so the context's clip does not apply and the loop
// bounds alone keep it inside the piece. The flush beforehand finishes pending drawing, and the
// mark_dirty afterwards tells Cairo that the pixels changed behind its back.
void tile(cairo_surface_t* surface, const Sprite& s) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Grain grain;
    for (int y = s.top; y < s.bottom; ++y)
        for (int x = s.left; x < s.right; ++x) {
            const double n = grain.next() - 0.5;
            // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels
            // and x after it.
            auto* px = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
            // About xFF0E1620 with a faint grain, a little lighter towards the middle rows.
            const double lift = 2.0 * std::sin(M_PI * (y - s.top) / (s.bottom - s.top));
            // The grain shifts a channel by up to 4 either way and the lift adds up to 2. In the
            // middle row the base 0x20, or 32, therefore lands between 30 and 38. The same n
            // serves all three channels, so the grain varies brightness and not hue.
            auto channel = [&](double base) {
                return static_cast<std::uint32_t>(std::clamp(base + lift + n * 8, 0.0, 255.0));
            };
            *px = 0xFF000000u | channel(0x0E) << 16 | channel(0x16) << 8 | channel(0x20);
        }
    cairo_surface_mark_dirty(surface);
}

// A raised glass pane: a translucent body lighter at the top, a bright rim along the top
// edge, a dark outline so it reads on any background.
void glassPane(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    // Hover only raises the opacities: the body goes from 0.30 to 0.52 at the top and from 0.10 to
    // 0.21 at the bottom.
    const double lift = s.variant == 1 ? 0.22 : 0;
    const bool pressed = s.variant == 2;
    const bool selected = s.variant == 3;
    roundedPath(cr, inset(b, 0.5), s.radius);
    if (pressed)
        verticalGradient(cr, b, 0, 0, 0, 0.35, 1, 1, 1, 0.12);
    else if (selected)
        verticalGradient(cr, b, kCyanR, kCyanG, kCyanB, 0.45, kCyanR, kCyanG, kCyanB, 0.2);
    else
        verticalGradient(cr, b, 1, 1, 1, 0.30 + lift, 1, 1, 1, 0.10 + lift / 2);
    // Keeps the path, so the outline below follows the same shape as the fill.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_stroke(cr);
    // The rim: light along the top, fading down the sides.
    roundedPath(cr, inset(b, 1.5), std::max(0.0, s.radius - 1));
    // Inset by 1.5, the rim covers the ring of pixels just inside the dark outline. Its top
    // opacity is 0.55 normally, 0.77 on hover and 0.15 when pressed.
    verticalGradient(cr, b, 1, 1, 1, pressed ? 0.15 : 0.55 + lift, 1, 1, 1, 0.05);
    cairo_stroke(cr);
    if (!pressed) {
        // A cyan sheen in the lower half, the book's colour.
        cairo_save(cr);
        roundedPath(cr, inset(b, 1), s.radius);
        cairo_clip(cr);
        // The glow's centre lies below the pane by a fifth of its height, so only its upper part
        // shows. For a pane 80 by 39 the centre is 46.8 below the top and the radius is 48. The
        // clip set above keeps cairo_paint, which would otherwise cover the whole piece, within
        // the rounded shape.
        cairo_pattern_t* p = cairo_pattern_create_radial(b.x + b.w / 2, b.y + b.h * 1.2, 1, b.x + b.w / 2,
                                                         b.y + b.h * 1.2, b.w * 0.6);
        cairo_pattern_add_color_stop_rgba(p, 0, kCyanR, kCyanG, kCyanB, 0.35 + lift);
        cairo_pattern_add_color_stop_rgba(p, 1, kCyanR, kCyanG, kCyanB, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        // Lifts the clip again, so it cannot affect later drawing in this piece.
        cairo_restore(cr);
    }
}

// A sunken pane: dark and translucent, its outline brighter on hover and cyan when focused.
void fieldPane(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    roundedPath(cr, inset(b, 0.5), s.radius);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.07, 0.62);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    // Variant 2 gets the cyan outline. The others stay white, at 0.45 for variant 1 and 0.25 for
    // the rest.
    if (s.variant == 2) cairo_set_source_rgba(cr, kCyanR, kCyanG, kCyanB, 0.95);
    else cairo_set_source_rgba(cr, 1, 1, 1, s.variant == 1 ? 0.45 : 0.25);
    cairo_stroke(cr);
    // A shadow inside the top edge.
    cairo_save(cr);
    roundedPath(cr, inset(b, 1), s.radius);
    cairo_clip(cr);
    // The shade fades out over the top 4 pixels. The clip, inset by 1, rounds its ends and spares
    // the outline drawn before it.
    verticalGradient(cr, {b.x, b.y, b.w, 4}, 0, 0, 0, 0.45, 0, 0, 0, 0);
    cairo_rectangle(cr, b.x, b.y, b.w, 4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void framePane(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    roundedPath(cr, inset(b, 0.5), s.radius);
    // Opaque: text behind a pop-up must not read through its rows.
    verticalGradient(cr, b, 0.08, 0.13, 0.18, 1, 0.05, 0.08, 0.12, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, kCyanR, kCyanG, kCyanB, 0.45);
    cairo_stroke(cr);
}

// Here the variant chooses the placement and not a state: 0 has its hairline at the top, 1 at the
// bottom, and 2 is an upright bar with a flat dark body and the line at its left.
void strip(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    if (s.variant == 2) verticalGradient(cr, b, 0, 0, 0, 0.35, 0, 0, 0, 0.35);
    else verticalGradient(cr, b, 1, 1, 1, 0.14, 1, 1, 1, 0.04);
    cairo_fill(cr);
    // A hairline towards the content.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    if (s.variant == 0) cairo_rectangle(cr, b.x, b.y, b.w, 1);
    else if (s.variant == 1) cairo_rectangle(cr, b.x, b.y + b.h - 1, b.w, 1);
    else cairo_rectangle(cr, b.x, b.y, 1, b.h);
    cairo_fill(cr);
}

void groove(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    // Half the shorter side as radius gives fully rounded ends whichever way the groove runs, so
    // the table's radius plays no part.
    roundedPath(cr, inset(b, 0.5), std::min(b.w, b.h) / 2);
    cairo_set_source_rgba(cr, 0, 0, 0, s.variant == 1 ? 0.3 : 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_stroke(cr);
}

// Variant 3 is a selected row, fainter and with a radius of 2. The others are nearly opaque bars
// with round ends. Both darken downwards, to 60 percent of red and green and 70 percent of blue.
void fill(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    const bool row = s.variant == 3;
    roundedPath(cr, inset(b, 0.5), row ? 2 : std::min(b.w, b.h) / 2);
    verticalGradient(cr, b, kCyanR, kCyanG, kCyanB, row ? 0.55 : 0.95, kCyanR * 0.6, kCyanG * 0.6, kCyanB * 0.7,
                     row ? 0.4 : 0.95);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, row ? 0.25 : 0.5);
    cairo_stroke(cr);
}

// Thumbs are drawn as glass panes, so a change to glassPane changes them too.
void pill(cairo_t* cr, const Sprite& s) {
    Sprite pane = s;
    pane.radius = s.radius;
    glassPane(cr, pane);
}

// The rim is white for variant 0 and cyan otherwise. Only variant 2 goes on to draw the dot or the
// tick.
void mark(cairo_t* cr, const Sprite& s, bool round) {
    const Box b = boxOf(s);
    if (round) {
        cairo_arc(cr, b.x + b.w / 2, b.y + b.h / 2, b.w / 2 - 0.5, 0, 2 * M_PI);
    } else {
        roundedPath(cr, inset(b, 0.5), 3);
    }
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.07, 0.6);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    if (s.variant == 0) cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    else cairo_set_source_rgba(cr, kCyanR, kCyanG, kCyanB, 1);
    cairo_stroke(cr);
    if (s.variant != 2) return;
    cairo_set_source_rgba(cr, kCyanR, kCyanG, kCyanB, 1);
    if (round) {
        // A quarter of the width as radius makes the dot half as wide as the ring: 8 across in a
        // ring of 16.
        cairo_arc(cr, b.x + b.w / 2, b.y + b.h / 2, b.w / 4, 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // These offsets are fixed for a box of 16 by 16 and do not scale with the piece.
        cairo_move_to(cr, b.x + 4, b.y + 8.5);
        cairo_line_to(cr, b.x + 7, b.y + 11.5);
        cairo_line_to(cr, b.x + 12, b.y + 5);
        cairo_stroke(cr);
    }
}

// Draws an open chevron around the centre, 6 long and 3 deep. For "arrow.up" the centre is 215,
// 72, so the line runs from 212, 73.5 over the tip at 215, 70.5 to 218, 73.5.
void arrow(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, d = 3;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    switch (s.variant) {
        case 0: cairo_move_to(cr, cx - d, cy + d / 2), cairo_line_to(cr, cx, cy - d / 2), cairo_line_to(cr, cx + d, cy + d / 2); break;
        case 1: cairo_move_to(cr, cx - d, cy - d / 2), cairo_line_to(cr, cx, cy + d / 2), cairo_line_to(cr, cx + d, cy - d / 2); break;
        case 2: cairo_move_to(cr, cx + d / 2, cy - d), cairo_line_to(cr, cx - d / 2, cy), cairo_line_to(cr, cx + d / 2, cy + d); break;
        default: cairo_move_to(cr, cx - d / 2, cy - d), cairo_line_to(cr, cx + d / 2, cy), cairo_line_to(cr, cx - d / 2, cy + d); break;
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Small marks, white on nothing so they read on every pane.
void smallGlyph(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each call starts a new stretch of line, so several can share one stroke. A cairo_line_to
    // after it carries on from the end point and makes a corner.
    auto line = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, b.x + x0, b.y + y0);
        cairo_line_to(cr, b.x + x1, b.y + y1);
    };
    // Cases that break leave a path for the shared stroke at the end. Those that return have
    // already painted theirs with settings of their own.
    switch (s.variant) {
        case 0:  // expander: a chevron in a ring
            // Fill and stroke share the ring's path, and the stroke clears it. Width and colour
            // are then set back for the chevron.
            cairo_arc(cr, cx, cy, b.w / 2 - 1, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1.5);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            line(7.5, 5, 11, 9);
            cairo_line_to(cr, b.x + 7.5, b.y + 13);
            break;
        case 1:  // tree expander: a solid triangle
            cairo_move_to(cr, b.x + 5, b.y + 4);
            cairo_line_to(cr, b.x + 11, b.y + 8);
            cairo_line_to(cr, b.x + 5, b.y + 12);
            cairo_close_path(cr);
            cairo_fill(cr);
            return;
        case 2:  // size grip: three rows of dots
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            // Row 0 has one dot, row 1 two and row 2 three, all flush right, which makes a
            // triangle in the lower right corner.
            for (int row = 0; row < 3; ++row)
                for (int col = 2 - row; col < 3; ++col) cairo_rectangle(cr, b.x + 1 + col * 4, b.y + 1 + row * 4, 2, 2);
            cairo_fill(cr);
            return;
        case 3: line(1, 5, 4, 8); cairo_line_to(cr, b.x + 9, b.y + 2); break;                 // menu check
        case 4: line(2, 1, 6, 5); cairo_line_to(cr, b.x + 2, b.y + 9); break;                 // submenu
        case 5: line(4, 4, 10, 10); line(10, 4, 4, 10); break;                                 // clear
        case 6:                                                                                // ellipses
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, b.x + 2 + i * 4, cy - 1, 2, 2);
            cairo_fill(cr);
            return;
        case 7:  // password: an eye
            cairo_move_to(cr, b.x + 1.5, cy);
            cairo_curve_to(cr, b.x + 4, cy - 4, b.x + 10, cy - 4, b.x + 12.5, cy);
            cairo_curve_to(cr, b.x + 10, cy + 4, b.x + 4, cy + 4, b.x + 1.5, cy);
            cairo_stroke(cr);
            // The outline has to be stroked first. That empties the path, so the fill below
            // colours the pupil alone.
            cairo_arc(cr, cx, cy, 1.5, 0, 2 * M_PI);
            cairo_fill(cr);
            return;
        case 8:  // search: a lens
            cairo_arc(cr, b.x + 6, b.y + 6, 3.5, 0, 2 * M_PI);
            cairo_stroke(cr);
            // The handle starts just outside the lens, whose edge on the diagonal is at about 8.5.
            line(8.7, 8.7, 12, 12);
            break;
        case 9: line(2, 4, 5, 1); cairo_line_to(cr, b.x + 8, b.y + 4); line(2, 6, 5, 9); cairo_line_to(cr, b.x + 8, b.y + 6); break;
        case 10: line(7, 3, 7, 11); line(3, 7, 11, 7); break;                                  // plus
        case 11: line(3, 7, 11, 7); break;                                                     // minus
        default:                                                                               // splitter grip
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, b.x + 2, b.y + 2 + i * 5, 2, 2);
            cairo_fill(cr);
            return;
    }
    cairo_stroke(cr);
}

// Each of the 12 segments is stroked alone because its opacity differs, from 0.15 for the first to
// 1 for the last. Segments start 30 degrees apart and span 18, leaving a gap that the round caps
// partly fill.
void spinner(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Segments fading round the ring.
    for (int i = 0; i < 12; ++i) {
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 10;
        cairo_set_source_rgba(cr, kCyanR, kCyanG, kCyanB, 0.15 + 0.85 * i / 11.0);
        cairo_arc(cr, b.x + b.w / 2, b.y + b.h / 2, b.w / 2 - 2.5, a0, a1);
        cairo_stroke(cr);
    }
}

// The full width is more than roundedPath allows, so it is cut to half and the pane becomes a
// circle. The cyan dot is centred 7 below the top edge.
void dial(cairo_t* cr, const Sprite& s) {
    Sprite pane = s;
    pane.radius = s.right - s.left;
    glassPane(cr, pane);
    const Box b = boxOf(s);
    cairo_set_source_rgba(cr, kCyanR, kCyanG, kCyanB, 1);
    cairo_arc(cr, b.x + b.w / 2, b.y + 7, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
}

void dashed(cairo_t* cr, const Sprite& s) {
    const Box b = boxOf(s);
    roundedPath(cr, inset(b, 1.5), 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_fill_preserve(cr);
    const double dash[] = {4, 3};
    // Dashes of 4 with gaps of 3 apply to the outline only, and the pattern is cleared once it is
    // stroked.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, kCyanR, kCyanG, kCyanB, 0.8);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Cairo hands over the PNG in chunks, in order. The closure is the vector passed by drawSheet, and
// each chunk goes on its end.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Draws the pieces in table order onto a new image, which starts fully transparent, so whatever
// they leave uncovered stays see-through. The helpers work in sheet coordinates, with no shift of
// origin.
std::vector<std::uint8_t> drawSheet() {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetSize, kSheetSize), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    for (const Sprite& s : sprites()) {
        // The save and restore around each piece undo its clip, line width, caps and source, so no
        // piece depends on the one before.
        cairo_save(cr);
        // Nothing of a piece spills into its neighbours.
        cairo_rectangle(cr, s.left, s.top, s.right - s.left, s.bottom - s.top);
        cairo_clip(cr);
        switch (s.kind) {
            // The tile needs the surface itself, since it sets pixels without going through the
            // context.
            case Kind::Tile: tile(surface.get(), s); break;
            case Kind::Glass: glassPane(cr, s); break;
            case Kind::Field: fieldPane(cr, s); break;
            case Kind::Frame: framePane(cr, s); break;
            case Kind::Strip: strip(cr, s); break;
            case Kind::Box: mark(cr, s, false); break;
            case Kind::Ring: mark(cr, s, true); break;
            case Kind::Groove: groove(cr, s); break;
            case Kind::Fill: fill(cr, s); break;
            case Kind::Pill: pill(cr, s); break;
            case Kind::Arrow: arrow(cr, s); break;
            case Kind::Glyph: smallGlyph(cr, s); break;
            case Kind::Spinner: spinner(cr, s); break;
            case Kind::Dial: dial(cr, s); break;
            case Kind::Dashed: dashed(cr, s); break;
        }
        cairo_restore(cr);
    }
    cairo_surface_flush(surface.get());
    std::vector<std::uint8_t> png;
    // A failed encoding throws, so a partly filled vector is not returned.
    if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the sheet could not be encoded as PNG");
    return png;
}

}  // namespace stylegen::glass
