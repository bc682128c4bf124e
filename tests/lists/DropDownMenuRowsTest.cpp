/*
 * Takes the drop-down menu's rows from model to moving view. Models are built straight from parsed
 * JSON, cells are loaded from their nibs and checked for outlets, and the entry row is then
 * pressed and released while the shared animator's records are read. The animation checks depend
 * on when the run loop advances: up to the last step no time passes, so presses and releases
 * overlap.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/lists/DropDownMenuHeader.h"
#include "app/lists/DropDownMenuHeaderListItem.h"
#include "app/lists/DropDownMenuRow.h"
#include "app/lists/DropDownMenuRowListItem.h"
#include "app/lists/DropDownMenuSeparator.h"
#include "app/lists/DropDownMenuSeparatorListItem.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CGAffineTransform.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/support/AppHomeFixture.h"

namespace {
// Gives null both for a nib without objects and for a first object of another class, so one null
// check covers the two.
template <class Cell>
std::shared_ptr<Cell> cellFromNib(const std::string& nib) {
    auto objects = UINib::loadNibNamed(nib, nullptr);
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<Cell>(objects.front());
}

// Where the view's untransformed box starts: its centre less half its bounds.
CGPoint origin(const UIView& view) {
    // The frame would not do here, because a scale changes it while centre and bounds stay put. A
    // view 100 wide with its centre at x 65 starts at 15, scaled or not.
    return {view.center().x - view.bounds().width() / 2, view.center().y - view.bounds().height() / 2};
}
}  // namespace

class DropDownMenuRowsTest : public AppHomeFixture {};

TEST_F(DropDownMenuRowsTest, ModelsReadTheirTopLevelKeysAsSent) {
    Value header = *Value::parseJSON(R"({"type": "DropDownHeaderCellIdentifier", "text": "Recent reports"})");
    Value entry =
        *Value::parseJSON(R"({"type": "DropDownCellIdentifier", "text": "Lunch", "iconType": "menu_x"})");
    Value separator = *Value::parseJSON(R"({"type": "DropDownSeparatorCellIdentifier", "text": "ignored"})");
    EXPECT_EQ(DropDownMenuHeaderListItem(header).type(), "DropDownHeaderCellIdentifier");
    EXPECT_EQ(DropDownMenuHeaderListItem(header).text(), "Recent reports");
    EXPECT_EQ(DropDownMenuRowListItem(entry).type(), "DropDownCellIdentifier");
    EXPECT_EQ(DropDownMenuRowListItem(entry).text(), "Lunch");
    EXPECT_EQ(DropDownMenuRowListItem(entry).iconType(), "menu_x");
    EXPECT_EQ(DropDownMenuSeparatorListItem(separator).type(), "DropDownSeparatorCellIdentifier");

    // An icon that is no text reads like an absent one; nothing is read from "data".
    for (const char* json :
         {R"({"type": "DropDownCellIdentifier", "text": "A", "iconType": 7})",
          R"({"type": "DropDownCellIdentifier", "text": "A"})",
          R"({"type": "DropDownCellIdentifier", "data": {"text": "B", "iconType": "i"}})"}) {
        DropDownMenuRowListItem item(*Value::parseJSON(json));
        EXPECT_EQ(item.iconType(), std::nullopt) << json;
    }
    // A missing text reads as an empty string, whereas a missing icon above reads as none.
    EXPECT_EQ(DropDownMenuRowListItem(*Value::parseJSON(R"({"data": {"text": "B"}})")).text(), "");
}

TEST_F(DropDownMenuRowsTest, TheCellsComeFromTheirNibsWithTheirOutlets) {
    auto header = cellFromNib<DropDownMenuHeader>("DropDownMenuHeaderViewCell");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->rowHeaderLabel() && header->containingView());
    auto entry = cellFromNib<DropDownMenuRow>("DropDownMenuItemViewCell");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->iconImageView() && entry->rowTextLabel() && entry->containingView());
    auto separator = cellFromNib<DropDownMenuSeparator>("DropDownMenuSeparatorViewCell");
    ASSERT_NE(separator, nullptr);
    EXPECT_NE(separator->separatorView(), nullptr);
}

TEST_F(DropDownMenuRowsTest, PressAndReleaseSpringTheContainingViewAndKeepItsSize) {
    auto entry = cellFromNib<DropDownMenuRow>("DropDownMenuItemViewCell");
    ASSERT_NE(entry, nullptr);
    auto containing = entry->containingView();
    // Copied before the first press, as the measure for the size checks that follow.
    CGSize nibSize = containing->bounds().size;

    entry->playHighlightAnimation();
    // The view holds its end values as soon as the call returns, with no time advanced. The start
    // moves 2.5 points right and down from the resting (15, 13).
    EXPECT_EQ(origin(*containing), CGPoint(17.5, 15.5));
    EXPECT_EQ(containing->transform(), CGAffineTransform::makeScale(0.9, 0.9));
    EXPECT_DOUBLE_EQ(containing->alpha(), 0.7);
    auto running = UIViewAnimator::shared().runningAnimations();
    ASSERT_FALSE(running.empty());
    for (const auto& record : running) {
        EXPECT_EQ(record.duration, 0.25) << record.property;
        EXPECT_EQ(record.damping, 0.8) << record.property;
        EXPECT_EQ(record.initialVelocity, 1.2) << record.property;
    }

    entry->playUnhighlightAnimation();
    EXPECT_EQ(origin(*containing), CGPoint(15, 13));
    EXPECT_TRUE(containing->transform().isIdentity());
    EXPECT_DOUBLE_EQ(containing->alpha(), 1);
    running = UIViewAnimator::shared().runningAnimations();
    ASSERT_FALSE(running.empty());
    // The run loop has not advanced since the press, so records of the press may still be listed.
    // The last record is the one compared with the release's spring.
    EXPECT_EQ(running.back().duration, 0.45);
    EXPECT_EQ(running.back().damping, 0.4);
    EXPECT_EQ(running.back().initialVelocity, 2.6);

    // Pressing again and again never shrinks the content: the size is the nib's, scaled or not.
    for (int tap = 0; tap < 10; ++tap) {
        // Each press comes before the last release has had time to run. If the size were taken
        // from the scaled frame, ten presses at 0.9 would leave about 35 percent of it.
        entry->playHighlightAnimation();
        EXPECT_EQ(containing->bounds().size, nibSize);
        entry->playUnhighlightAnimation();
    }
    // Longer than the release's 0.45, so the springs have ended. With the transform back at
    // identity the frame is the plain box again and can be compared directly.
    RunLoop::main().advance(1);
    EXPECT_EQ(containing->bounds().size, nibSize);
    EXPECT_EQ(containing->frame(), CGRect(CGPoint{15, 13}, nibSize));
}
