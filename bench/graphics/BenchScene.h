/*
 * Supplies the button picture that the frame benchmarks time, and a matrix that shows a frame
 * turned. ButtonScene lays out boxes and labels once, when constructed, and its const drawing
 * methods only read them, so a loop times drawing and not setup. Shapes and labels can be drawn
 * apart to split the cost.
 */
#pragma once
// The reference frame: 640 x 480, 60 rounded buttons with three-stop gradients and 1 px
// outlines, 40 of them labelled.

#include <string>
#include <vector>

#include "plat/graphics/Canvas.h"

namespace bench {

using namespace plat::gfx;

struct ButtonScene {
    std::vector<RectF> boxes;
    std::vector<std::string> labels;
    Brush fill = Brush::linear({{0xFF008DE5u, 0}, {0xFF006BBBu, 0.5f}, {0xFF0067B3u, 1}});
    Brush outline = Brush::solid(0xFF00325Au);
    StrokeStyle hairline{1};
    Font font{"Inter", 12};
    TextOptions centred{TextAlign::Center, TextAlign::Center};

    ButtonScene() {
        for (int i = 0; i < 60; ++i) {
            const float x = 10 + static_cast<float>(i % 6) * 104, y = 10 + static_cast<float>(i / 6) * 46;
            boxes.push_back(RectF::fromSize(x, y, 96, 38));
            if (i < 40) labels.push_back("Button " + std::to_string(i + 1));
        }
    }

    void drawShapes(Canvas& c) const {
        for (const RectF& r : boxes) {
            c.fillRect(r, 4, 4, Corners::All, fill);
            // Pulled in by half a pixel, the 1 px line fills whole pixels: a left edge at 10 is
            // stroked along 10.5.
            c.strokeRect(r.inflated(-0.5f, -0.5f), 4, 4, Corners::All, Sides::All, outline, hairline);
        }
    }
    void drawLabels(Canvas& c) const {
        // A label goes into the box of the same index, so labels must not outnumber boxes.
        for (std::size_t i = 0; i < labels.size(); ++i) c.fillText(boxes[i], labels[i], font, 0xFFFFFFFFu, centred);
    }
    void draw(Canvas& c) const {
        c.clear(0xFF252525u);
        drawShapes(c);
        drawLabels(c);
    }
};

// 10 degrees about the frame's centre and a zoom of 1.1, as a turned panel is shown.
inline Matrix turnedAndZoomed() {
    const float zoom = 1.1f;
    const float theta = 10.0f * (3.14159265358979f / 180.0f);
    // The factors apply from left to right, so the centre is already zoomed to (352, 264) when the
    // turn happens; the last shift brings it back to (320, 240).
    const PointF c{320 * zoom, 240 * zoom};
    return Matrix::scaling(zoom, zoom) * Matrix::translation(-c.x, -c.y) * Matrix::rotation(theta) *
           Matrix::translation(c.x, c.y) * Matrix::translation(-32, -24);
}

}  // namespace bench
