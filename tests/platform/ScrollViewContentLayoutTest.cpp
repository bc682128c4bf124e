/*
 * Checks what constraints to a scroll view's edges mean. For views inside it the edges are those
 * of its content, so pinned content determines the content size; for views beside it they are
 * those of its frame. A table is the exception and keeps a content size of its own. Each test
 * activates its constraints, lays out the root and compares frames, and two of them then change a
 * constant to see the content size follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Turns off the constraints a view would otherwise get from its frame and autoresizing mask, which
// would compete with those of the test. It returns the same view so that it can wrap a creation or
// an addSubview argument.
std::shared_ptr<UIView> constrained(const std::shared_ptr<UIView>& view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}
}  // namespace

// A scroll view 320 × 480 filling a root; its descendants' constraints to its edges address its
// content area.
class ScrollViewContentLayoutTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIView>(CGRect(0, 0, 320, 480));
        scroll = std::make_shared<UIScrollView>();
        // The scroll view joins the root before its constraints are activated, since constraints
        // between two views need a common ancestor.
        root->addSubview(constrained(scroll));
        NSLayoutConstraint::activateConstraints({
            scroll->topAnchor().constraintEqualToAnchor(root->topAnchor()),
            scroll->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
            scroll->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
            scroll->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
        });
    }

    std::shared_ptr<UIView> root;
    std::shared_ptr<UIScrollView> scroll;
};

TEST_F(ScrollViewContentLayoutTest, ContentPinnedToTheEdgesGivesTheContentSize) {
    auto content = constrained(std::make_shared<UIView>());
    scroll->addSubview(content);
    // Beside the scroll view, its trailing edge is its frame's.
    auto beside = constrained(std::make_shared<UIView>());
    root->addSubview(beside);
    // Kept in a variable because the test changes its constant after the first layout.
    auto height = content->heightAnchor().constraintEqualToConstant(700);
    NSLayoutConstraint::activateConstraints({
        content->topAnchor().constraintEqualToAnchor(scroll->topAnchor()),
        content->leadingAnchor().constraintEqualToAnchor(scroll->leadingAnchor()),
        content->trailingAnchor().constraintEqualToAnchor(scroll->trailingAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(scroll->bottomAnchor()),
        content->widthAnchor().constraintEqualToAnchorMultiplier(scroll->widthAnchor(), 0.5),
        height,
        beside->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        beside->trailingAnchor().constraintEqualToAnchor(scroll->trailingAnchor()),
        beside->bottomAnchor().constraintEqualToAnchor(scroll->bottomAnchor()),
        beside->widthAnchor().constraintEqualToConstant(10),
    });
    // Frames inside a scroll view do not move with its offset.
    scroll->setContentOffset(CGPoint{0, 50});
    root->layoutIfNeeded();
    // The width anchor means the scroll view's frame, not its content: 320 × 0.5 = 160. Were it
    // the content's width, it would depend on itself.
    EXPECT_EQ(content->frame(), CGRect(0, 0, 160, 700));
    EXPECT_EQ(scroll->contentSize(), (CGSize{160, 700}));
    // The view beside the scroll view ends at the frame's right edge, 320 - 10 = 310, and is 480
    // high, not 700 like the content.
    EXPECT_EQ(beside->frame(), CGRect(310, 0, 10, 480));

    // The content size follows the content.
    height->setConstant(900);
    // No setNeedsLayout is called: changing the constant is enough to make this pass lay out
    // again.
    root->layoutIfNeeded();
    EXPECT_EQ(scroll->contentSize(), (CGSize{160, 900}));
    EXPECT_EQ(content->frame(), CGRect(0, 0, 160, 900));
}

TEST_F(ScrollViewContentLayoutTest, AViewPinnedToTheBottomSitsAtTheBottomOfTheContent) {
    // Cards, then a button 15 below them and 20 above the content's bottom, centred on the frame.
    auto cards = constrained(std::make_shared<UIView>());
    auto button = constrained(std::make_shared<UIView>());
    scroll->addSubview(cards);
    scroll->addSubview(button);
    // The bottom edge of the content is not given anywhere; it follows from this height through
    // the chain of cards, gap, button and margin.
    auto cardsHeight = cards->heightAnchor().constraintEqualToConstant(1000);
    NSLayoutConstraint::activateConstraints({
        cards->topAnchor().constraintEqualToAnchor(scroll->topAnchor()),
        cards->leftAnchor().constraintEqualToAnchor(scroll->leftAnchor()),
        cards->rightAnchor().constraintEqualToAnchor(scroll->rightAnchor()),
        cards->widthAnchor().constraintEqualToAnchor(scroll->widthAnchor()),
        cardsHeight,
        button->topAnchor().constraintEqualToAnchor(cards->bottomAnchor(), 15),
        button->bottomAnchor().constraintEqualToAnchor(scroll->bottomAnchor(), -20),
        button->centerXAnchor().constraintEqualToAnchor(scroll->centerXAnchor()),
        button->widthAnchor().constraintEqualToConstant(180),
        button->heightAnchor().constraintEqualToConstant(40),
    });
    root->layoutIfNeeded();
    // Centred on the frame, x is (320 - 180) / 2 = 70; the top is 1000 + 15 = 1015.
    EXPECT_EQ(button->frame(), CGRect(70, 1015, 180, 40));
    // The height is the button's bottom plus the margin below it: 1015 + 40 + 20 = 1075.
    EXPECT_EQ(scroll->contentSize(), (CGSize{320, 1075}));

    // Like a frame, a content size set by hand stays until the constraints it follows change.
    scroll->setContentSize(CGSize{320, 2000});
    // Asks for a layout pass although no constraint has changed, which shows that a pass alone
    // does not overwrite the size set by hand.
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(scroll->contentSize(), (CGSize{320, 2000}));
    cardsHeight->setConstant(500);
    root->layoutIfNeeded();
    // The button moves up to 500 + 15 = 515, and the content now ends at 515 + 40 + 20 = 575,
    // replacing the 2000 set by hand.
    EXPECT_EQ(button->frame(), CGRect(70, 515, 180, 40));
    EXPECT_EQ(scroll->contentSize(), (CGSize{320, 575}));
}

TEST_F(ScrollViewContentLayoutTest, ATableKeepsItsOwnContentSize) {
    auto table = std::make_shared<UITableView>();
    root->addSubview(constrained(table));
    auto backdrop = constrained(std::make_shared<UIView>());
    table->addSubview(backdrop);
    NSLayoutConstraint::activateConstraints({
        table->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        table->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        table->widthAnchor().constraintEqualToConstant(200),
        table->heightAnchor().constraintEqualToConstant(300),
        backdrop->topAnchor().constraintEqualToAnchor(table->topAnchor()),
        backdrop->leadingAnchor().constraintEqualToAnchor(table->leadingAnchor()),
        backdrop->trailingAnchor().constraintEqualToAnchor(table->trailingAnchor()),
        backdrop->bottomAnchor().constraintEqualToAnchor(table->bottomAnchor()),
    });
    // A height that matches neither the backdrop nor the rows, so the checks below can tell which
    // of them decides.
    table->setContentSize(CGSize{200, 44});
    root->layoutIfNeeded();
    // The backdrop takes the table's frame size, 200 × 300, so edges of a table mean its frame
    // even for a view inside it.
    EXPECT_EQ(backdrop->frame(), CGRect(0, 0, 200, 300));
    // Layout replaced the 44 set by hand, and the 300 high backdrop did not count as content
    // either.
    EXPECT_EQ(table->contentSize().height, 0);  // no rows: the table's own
}
