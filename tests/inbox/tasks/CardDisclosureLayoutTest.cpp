#include <gtest/gtest.h>

#include <memory>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/AddToWalletTaskViewController.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/ConstraintConflictCheck.h"
#include "tests/support/ScriptFixture.h"

using CardDisclosureLayoutTest = ScriptFixture;

TEST_F(CardDisclosureLayoutTest, ANarrowerCardWrapsTheDisclosureToMoreLinesUnderAButtonThatKeepsItsPlace) {
    struct Shown {
        double areaHeight;
        double labelHeight;
        CGRect button;
        double areaWidth;
    };
    // The card is loaded on its own, outside the inbox page that places it before its kind lays it
    // out: collapsed at the height of a view of its own, its header's height is broken once for
    // each of the two widths.
    ConstraintConflictCheck::allowInThisTest(2);
    auto showAt = [](double width) {
        auto task = std::make_shared<AddToWalletTaskViewController>();
        task->setTask(*Value::parseJSON(R"({"title":"T","message":"M","data":{"type":"AddToWallet"}})"));
        auto view = task->view();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->widthAnchor().constraintEqualToConstant(width)->setActive(true);
        view->layoutIfNeeded();
        auto area = task->bottomView();
        auto label = std::dynamic_pointer_cast<UILabel>(area->subviews().back());
        return Shown{area->frame().height(), label ? label->frame().height() : -1, task->button()->frame(),
                     area->frame().width()};
    };
    Shown wide = showAt(375);
    Shown narrow = showAt(240);
    ASSERT_GT(wide.labelHeight, 0);
    EXPECT_GT(narrow.labelHeight, wide.labelHeight);
    EXPECT_GT(narrow.areaHeight, wide.areaHeight);
    for (const Shown& shown : {wide, narrow}) {
        EXPECT_EQ(shown.button, CGRect(20, 0, shown.areaWidth - 40, 50));
        EXPECT_EQ(shown.areaHeight, 50 + 12 + shown.labelHeight);
    }
}
