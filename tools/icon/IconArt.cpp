/*
 * Draws the icon with cairo in two stages: a layout is chosen for the requested size, then the
 * parts are painted from it, back to front. The layout holds every size-dependent decision about
 * edges and about which details appear, so the drawing functions mostly just follow it. Two small
 * sizes have fixed layouts, while the others are scaled from one design. The finished surface is
 * handed to the caller, who owns it.
 */
#include "IconArt.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace iconmaker {

namespace {

// Holds two corners rather than a corner and a size; x1 and y1 are the far edges.
struct Box {
    double x0, y0, x1, y1;
};

// Channels run from 0 to 1, as cairo expects them.
struct Colour {
    double r, g, b;
};

constexpr Colour kFrame{0x1F / 255.0, 0x2D / 255.0, 0x4D / 255.0};
constexpr Colour kTitleTop{0x5B / 255.0, 0x8C / 255.0, 0xFF / 255.0};
constexpr Colour kTitleBottom{0x35 / 255.0, 0x63 / 255.0, 0xE9 / 255.0};
constexpr Colour kBodyTop{1.0, 1.0, 1.0};
constexpr Colour kBodyBottom{0xE6 / 255.0, 0xEC / 255.0, 0xF7 / 255.0};
constexpr Colour kAccent{0x35 / 255.0, 0x63 / 255.0, 0xE9 / 255.0};
constexpr Colour kCheck{0x1F / 255.0, 0xA9 / 255.0, 0x7A / 255.0};
constexpr Colour kTrack{0xC3 / 255.0, 0xCE / 255.0, 0xE2 / 255.0};
constexpr Colour kWhite{1.0, 1.0, 1.0};

// Everything in device pixels of the target size.
struct Layout {
    Box tile;
    double tileRadius;
    double frame;  // width of the dark outline that keeps the tile apart from light backgrounds
    double titleBottom;
    bool titleDots;
    Box button;
    double buttonRadius;
    bool buttonCaption;
    Box check;
    double checkRadius;
    bool checkMark;
    Box track;
    // The accent-coloured part of the track runs from its left end to here.
    double trackFillRight;
    double knobX, knobY, knobRadius;
    bool knobRing;
    std::optional<Box> knobBlock;  // replaces the round knob where a circle would only blur
};

// The master design lives on a 48-unit grid. Below 48 pixels every edge is
// rounded to whole pixels so fills end on pixel borders instead of smearing.
Layout scaledLayout(int size) {
    const double k = size / 48.0;
    const bool snap = size <= 48;
    // At size 32 the scale is 2/3, so 19 gives 12.67 and snaps to 13, while 8 gives 5.33 and snaps
    // to 5.
    auto u = [&](double v) { return snap ? std::round(v * k) : v * k; };
    Layout l{};
    l.tile = {u(2), u(2), u(46), u(46)};
    // Radii stay fractional, since snapping matters for straight edges and not for curves.
    l.tileRadius = 8 * k;
    // One whole pixel up to size 48; at 256 it is 0.75 * 5.33 = 4.
    l.frame = snap ? 1.0 : 0.75 * k;
    l.titleBottom = u(14);
    l.titleDots = size >= 32;
    l.button = {u(8), u(19), u(24), u(28)};
    l.buttonRadius = 3 * k;
    l.buttonCaption = size >= 48;
    l.check = {u(29), u(19), u(38), u(28)};
    l.checkRadius = 2.5 * k;
    l.checkMark = size >= 32;
    l.track = {u(8), u(35), u(40), u(37)};
    l.trackFillRight = u(26);
    l.knobX = u(26);
    // Taken from the snapped track so the knob stays centred on it: at size 32 the track spans 23
    // to 25 and the knob sits at 24.
    l.knobY = (l.track.y0 + l.track.y1) / 2;
    l.knobRadius = 4 * k;
    l.knobRing = true;
    return l;
}

// Hand-placed pixels: at these sizes a scaled design loses the shapes.
Layout layout16() {
    Layout l{};
    l.tile = {1, 1, 15, 15};
    l.tileRadius = 2.5;
    l.frame = 1;
    l.titleBottom = 5;
    l.titleDots = false;
    l.button = {3, 7, 8, 10};
    l.buttonRadius = 0.8;
    l.buttonCaption = false;
    l.check = {10, 7, 13, 10};
    l.checkRadius = 0.6;
    l.checkMark = false;
    l.track = {3, 12, 13, 13};
    l.trackFillRight = 8;
    // Centred on the end of the fill at x = 8 and one pixel taller than the track on both sides.
    // The round knob's fields stay zero, because drawSlider returns before it reads them.
    l.knobBlock = Box{7, 11, 9, 14};
    return l;
}

Layout layout24() {
    Layout l{};
    l.tile = {1, 1, 23, 23};
    l.tileRadius = 4;
    l.frame = 1;
    l.titleBottom = 7;
    l.titleDots = false;
    l.button = {4, 10, 12, 14};
    l.buttonRadius = 1.5;
    l.buttonCaption = false;
    l.check = {15, 10, 20, 15};
    l.checkRadius = 1.2;
    l.checkMark = false;
    l.track = {4, 18, 20, 19};
    l.trackFillRight = 12;
    // Half-pixel centres with a radius of 2.5 make the circle span whole pixels, 10 to 15 across
    // and 16 to 21 down.
    l.knobX = 12.5;
    l.knobY = 18.5;
    l.knobRadius = 2.5;
    l.knobRing = false;
    return l;
}

// Only exact matches get a hand-made layout; size 20, for example, is scaled and snapped.
Layout layoutFor(int size) {
    if (size == 16) return layout16();
    if (size == 24) return layout24();
    return scaledLayout(size);
}

void setColour(cairo_t* cr, const Colour& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Leaves a closed path for the caller to fill or clip.
void roundedBox(cairo_t* cr, const Box& b, double radius) {
    // Limited to half the shorter side, since larger corners would overlap.
    const double r = std::min(radius, std::min(b.x1 - b.x0, b.y1 - b.y0) / 2);
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x1 - r, b.y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x1 - r, b.y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x0 + r, b.y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x0 + r, b.y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

void drawWindowTile(cairo_t* cr, const Layout& l, int size) {
    roundedBox(cr, l.tile, l.tileRadius);
    setColour(cr, kFrame);
    cairo_fill(cr);

    const Box inner{l.tile.x0 + l.frame, l.tile.y0 + l.frame, l.tile.x1 - l.frame, l.tile.y1 - l.frame};
    // Reducing the radius by the frame width keeps the outline equally thick around the corners.
    const double innerRadius = std::max(0.0, l.tileRadius - l.frame);
    // The clip must not outlive the tile's interior, so it is undone by the restore below.
    cairo_save(cr);
    roundedBox(cr, inner, innerRadius);
    cairo_clip(cr);

    verticalGradient(cr, inner.y0, inner.y1, kBodyTop, kBodyBottom);
    cairo_paint(cr);

    // A plain rectangle is enough, because the clip rounds its upper corners.
    cairo_rectangle(cr, inner.x0, inner.y0, inner.x1 - inner.x0, l.titleBottom - inner.y0);
    verticalGradient(cr, inner.y0, l.titleBottom, kTitleTop, kTitleBottom);
    cairo_fill(cr);
    cairo_restore(cr);

    if (l.titleDots) {
        const double k = size / 48.0;
        // The middle of the title bar below the frame: at size 48, (2 + 14) / 2 + 0.5 = 8.5.
        const double cy = (l.tile.y0 + l.titleBottom) / 2 + 0.5 * l.frame;
        setColour(cr, kWhite, 0.9);
        for (double cx : {9.5, 15.0, 20.5}) {
            cairo_arc(cr, cx * k, cy, 1.9 * k, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

void drawButton(cairo_t* cr, const Layout& l) {
    roundedBox(cr, l.button, l.buttonRadius);
    setColour(cr, kAccent);
    cairo_fill(cr);
    if (!l.buttonCaption) return;
    const double w = l.button.x1 - l.button.x0;
    const double h = l.button.y1 - l.button.y0;
    // Fractions of the button keep the caption in proportion, and its height is at least one whole
    // pixel: a button 9 high gives round(1.44) = 1.
    const Box caption{l.button.x0 + w * 0.22, l.button.y0 + h * 0.42, l.button.x1 - w * 0.22,
                      l.button.y0 + h * 0.42 + std::max(1.0, std::round(h * 0.16))};
    roundedBox(cr, caption, (caption.y1 - caption.y0) / 2);
    setColour(cr, kWhite, 0.95);
    cairo_fill(cr);
}

void drawCheckBox(cairo_t* cr, const Layout& l) {
    roundedBox(cr, l.check, l.checkRadius);
    setColour(cr, kCheck);
    cairo_fill(cr);
    if (!l.checkMark) return;
    const double w = l.check.x1 - l.check.x0;
    const double h = l.check.y1 - l.check.y0;
    // The mark's three points are fractions of the box, from the left end through the low corner
    // to the upper right tip.
    cairo_move_to(cr, l.check.x0 + w * 0.24, l.check.y0 + h * 0.52);
    cairo_line_to(cr, l.check.x0 + w * 0.43, l.check.y0 + h * 0.72);
    cairo_line_to(cr, l.check.x0 + w * 0.78, l.check.y0 + h * 0.30);
    // The minimum keeps small marks visible: at size 32 the box is 6 wide, and 1.02 is raised to
    // 1.2.
    cairo_set_line_width(cr, std::max(1.2, w * 0.17));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kWhite);
    cairo_stroke(cr);
}

void drawSlider(cairo_t* cr, const Layout& l) {
    const Box& t = l.track;
    const double r = (t.y1 - t.y0) / 2;
    roundedBox(cr, t, r);
    setColour(cr, kTrack);
    cairo_fill(cr);
    // Painted over the full track with the same radius; the knob drawn later covers its right end.
    roundedBox(cr, {t.x0, t.y0, l.trackFillRight, t.y1}, r);
    setColour(cr, kAccent);
    cairo_fill(cr);

    setColour(cr, kAccent);
    if (l.knobBlock) {
        const Box& b = *l.knobBlock;
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        cairo_fill(cr);
        return;
    }
    cairo_arc(cr, l.knobX, l.knobY, l.knobRadius, 0, 2 * M_PI);
    cairo_fill(cr);
    if (l.knobRing) {
        const double ring = l.knobRadius * 0.4;
        // A white disc over the accent one leaves a ring: at size 48 the radii are 2.4 and 4.
        cairo_arc(cr, l.knobX, l.knobY, l.knobRadius - ring, 0, 2 * M_PI);
        setColour(cr, kWhite);
        cairo_fill(cr);
    }
}

}  // namespace

SurfacePtr drawShowcaseIcon(int size) {
    if (size < 16 || size > 1024)
        throw std::invalid_argument("drawShowcaseIcon: size " + std::to_string(size) + " is outside 16..1024");

    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), &cairo_surface_destroy);
    // Cairo reports a failed creation through the surface's status and not by a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawShowcaseIcon: cannot create a " + std::to_string(size) + " pixel surface");

    cairo_t* cr = cairo_create(surface.get());
    const Layout l = layoutFor(size);
    drawWindowTile(cr, l, size);
    drawButton(cr, l);
    drawCheckBox(cr, l);
    drawSlider(cr, l);
    // Cairo keeps the first error in the context and ignores later drawing, so one check covers
    // all the steps, but it must come before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("drawShowcaseIcon: drawing failed: ") + cairo_status_to_string(status));
    // Completes pending drawing so the caller can read the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace iconmaker
