#pragma once
// The first byte of every call written into a PaintRecord.
#include <cstdint>

namespace plat::gfx::record {

enum Tag : std::uint8_t {
    Start = 1,
    Save,
    Restore,
    SetMatrix,
    ClipRect,
    ClipRects,
    BeginLayer,
    EndLayer,
    FillRect,
    StrokeRect,
    FillEllipse,
    StrokeEllipse,
    FillPath,
    StrokePath,
    DrawLine,
    DrawBitmap,
    FillText,
};

}  // namespace plat::gfx::record

namespace plat::gfx {
struct StrokeStyle;
// How far a stroke may reach beyond its outline, in its own units; its corners are right
// angles or rounded when `rightAngles` (a rectangle's).
float strokeReach(const StrokeStyle& stroke, bool rightAngles = false);
// Device pixels beyond a filtered picture's edge that it may still colour.
inline constexpr double kPictureRim = 2;
// Glyph images may reach a pixel beyond the ink the font reports.
inline constexpr double kGlyphRim = 1;
}  // namespace plat::gfx
