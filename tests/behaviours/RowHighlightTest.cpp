// The highlighted row of a drop-down list: kept among the rows, and moving it touches the
// row that loses it and the row that takes it only.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lists/RowHighlight.h"

namespace {

using namespace plat;

class RowHighlightTest : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            owned.push_back(std::make_unique<TListBoxItem>(nullptr));
            rows.push_back(owned.back().get());
        }
    }
    std::vector<int> highlighted() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->IsHighlighted()) out.push_back(static_cast<int>(i));
        return out;
    }
    std::vector<std::unique_ptr<TListBoxItem>> owned;
    std::vector<TListBoxItem*> rows;
};

TEST_F(RowHighlightTest, MovesAmongTheRowsAndShowsOnOneAtATime) {
    RowHighlight highlight(1);
    highlight.showOn(rows);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    EXPECT_TRUE(highlight.moveTo(rows, 2));
    EXPECT_EQ(highlighted(), std::vector<int>{2});
    EXPECT_TRUE(highlight.moveTo(rows, 40)) << "past the end: the last row";
    EXPECT_EQ(highlight.index(), 3);
    EXPECT_TRUE(highlight.moveTo(rows, -5));
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    EXPECT_FALSE(highlight.moveTo(rows, 0));
    highlight.clearFrom(rows);
    EXPECT_TRUE(highlighted().empty());
}

TEST_F(RowHighlightTest, MovingItLeavesTheOtherRowsAlone) {
    RowHighlight highlight(0);
    highlight.showOn(rows);
    // A row hovered by other means keeps it: the highlight writes only the two rows it moves between.
    rows[3]->SetIsMouseOver(true);
    highlight.moveTo(rows, 1);
    EXPECT_EQ(highlighted(), (std::vector<int>{1, 3}));
}

TEST_F(RowHighlightTest, WithoutRowsOrWithNoneChosenNothingShows) {
    RowHighlight none;
    none.showOn(rows);
    EXPECT_TRUE(highlighted().empty());
    EXPECT_FALSE(none.moveTo({}, 2));
    EXPECT_EQ(none.index(), -1);
}

}  // namespace
