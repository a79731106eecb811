// The grid layout's cells and the callout rectangle's pointer, as placed and drawn.

#include <gtest/gtest.h>

#include "TestWindow.h"
#include "plat/styles/TCalloutRectangle.h"
#include "plat/styles/TGridLayout.h"

namespace {

using namespace plat;

class GridAndCallout : public styletest::TestWindow {};

// In a grid of 100 x 50, cells of 30 x 20 fit three across (90) and two down (40). By rows, the
// fourth visible cell therefore wraps to (0, 20); by columns, the third wraps to (30, 0).
TEST_F(GridAndCallout, TheGridFillsRowsOrColumnsAndWraps) {
    struct Case {
        TOrientation orientation;
        std::vector<TPointF> expected;
    };
    for (const Case& c : {Case{TOrientation::orHorizontal, {{0, 0}, {30, 0}, {60, 0}, {0, 20}, {30, 20}}},
                          Case{TOrientation::orVertical, {{0, 0}, {0, 20}, {30, 0}, {30, 20}, {60, 0}}}}) {
        auto* grid = add<TGridLayout>(0, 0, 100, 50);
        grid->SetItemWidth(30);
        grid->SetItemHeight(20);
        grid->SetOrientation(c.orientation);
        std::vector<TControl*> cells;
        // Six children are made and the third is hidden, which leaves the five that the expected
        // positions name.
        for (int i = 0; i < 6; ++i) {
            auto* cell = new TControl(form.get());
            // The starting size differs from the cell size, so the 30 x 20 checked below can only
            // come from the grid.
            cell->SetSize(5, 5);
            cell->SetVisible(i != 2);  // a hidden child takes no cell
            cell->SetParent(grid);
            if (i != 2) cells.push_back(cell);
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->Position()->Point(), c.expected[i]) << "cell " << i;
            EXPECT_EQ(cells[i]->Width(), 30.0f);
            EXPECT_EQ(cells[i]->Height(), 20.0f);
        }
        // Cells of no size move nothing, and nothing hangs.
        grid->SetItemWidth(0);
        // By rows, a width of 40 would leave room for a single 30-wide column and move the last
        // cell, so finding it in its old place shows that the zero width stopped the arranging.
        grid->SetWidth(40);
        EXPECT_EQ(cells.back()->Position()->Point(), c.expected.back());
        delete grid;
    }
}

// The pointer takes its 11 pixels from inside the rectangle. With it on top, the body starts at y
// = 31, so (50, 23) lies in the pointer, (24, 24) beside it and (50, 55) in the body. An offset of
// 0 centres it; with 5 it spans x 25 to 48, so its middle is near 36 and (60, 24) is empty.
TEST_F(GridAndCallout, TheCalloutPointsOutOfTheChosenSide) {
    constexpr std::uint32_t kRed = 0xFFFF0000, kBackground = 0xFFF3F4F6;
    struct Case {
        const char* what;
        TCalloutPosition side;
        float offset;
        std::vector<std::pair<gfx::PointF, bool>> pixels;  // and whether each is filled
    };
    // A 60 x 40 rectangle at (20, 20); the pointer 23 wide and 11 long.
    const Case cases[] = {
        {"top, centred", TCalloutPosition::cpTop, 0, {{{50, 23}, true}, {{24, 24}, false}, {{50, 55}, true}}},
        {"bottom, centred", TCalloutPosition::cpBottom, 0, {{{50, 57}, true}, {{24, 56}, false}, {{50, 25}, true}}},
        {"left, centred", TCalloutPosition::cpLeft, 0, {{{23, 40}, true}, {{24, 22}, false}, {{70, 40}, true}}},
        {"top, 5 from the left corner", TCalloutPosition::cpTop, 5, {{{36, 24}, true}, {{60, 24}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* callout = add<TCalloutRectangle>(20, 20, 60, 40);
        callout->Fill()->SetColor(kRed);
        // Without an outline, a sampled pixel is either exactly the fill or exactly the
        // background.
        callout->Stroke()->SetKind(TBrushKind::bkNone);
        callout->SetCalloutPosition(c.side);
        callout->SetCalloutOffset(c.offset);
        show();
        for (const auto& [at, filled] : c.pixels)
            EXPECT_EQ(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), filled ? kRed : kBackground)
                << "at " << at.x << "," << at.y;
        delete callout;
        pump();
    }
}

}  // namespace
