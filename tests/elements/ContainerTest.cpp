/*
 * Checks how containers size, pad, paint and tear down their contents. Elements come from the
 * fixture's manager, join a container and are then laid out, after which a scrolling container is
 * expected to have recomputed its content view and content size. Results are read from the views,
 * scroll views and layers, or by asking the manager whether an identifier still finds its element.
 * Only the last test goes through a script command.
 */
#include <gtest/gtest.h>

#include "app/elements/UIViewDrawing.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIScrollView.h"
#include "tests/elements/ElementsFixture.h"

namespace {

class ContainerTest : public ElementsFixture {
protected:
    // Adds the label first and lays it out second, so the frame is set while the label already has
    // its container. The content heights expected below come from y + height.
    std::shared_ptr<DAVOElement> child(const std::shared_ptr<DAVOContainer>& parent, double y,
                                       double height) {
        auto made = manager().createElement("label", std::nullopt);
        parent->addElement(made);
        made->setLayoutWithX(0, y, 100, height);
        return made;
    }
};

TEST_F(ContainerTest, TheContentReachesTheLowestElementButNeverLessThanTheVisibleHeight) {
    auto scrolling = container(true, 320, 300);
    // Top and bottom padding take 20 off the 300 high view, which leaves 280 visible. The first
    // label ends at 200, so the visible height decides.
    scrolling->setPaddingTop(10, 0, 10, 0);
    auto first = child(scrolling, 150, 50);  // reaches y 200
    EXPECT_EQ(scrolling->contentView()->frame(), CGRect(0, 0, 320, 280));
    EXPECT_EQ(scrolling->scrollView()->contentSize(), (CGSize{320, 280}));

    // An edge at 500 passes the 280 minimum, so from here the lowest label decides the height.
    child(scrolling, 450, 50);  // reaches y 500
    EXPECT_EQ(scrolling->contentView()->frame().height(), 500);
    EXPECT_EQ(scrolling->scrollView()->contentSize().height, 500);
    EXPECT_GT(scrolling->scrollView()->flashScrollIndicatorsCount(), 0);

    // The content size is as wide as the view less the side padding; the content view keeps it all.
    scrolling->setPaddingTop(10, 6, 10, 8);
    // No child is laid out after the padding change, so the update is asked for directly. Right 6
    // and left 8 take 14 off 320, which gives 306.
    scrolling->propagateContentViewFrameUpdate();
    EXPECT_EQ(scrolling->scrollView()->contentSize().width, 306);
    EXPECT_EQ(scrolling->contentView()->frame().width(), 320);
    // The drawable frame follows the padded view, 320 - 14 by 300 - 20, not the 500 high content.
    EXPECT_EQ(scrolling->drawableFrame(), CGRect(0, 0, 306, 280));

    // A plain container keeps its content view as it is.
    auto plain = container(false, 200, 100);
    child(plain, 400, 50);
    EXPECT_EQ(plain->contentView()->frame(), CGRect(0, 0, 200, 100));
}

TEST_F(ContainerTest, PaddingIsStoredClockwiseAndScrollsToTheTopLeftCorner) {
    auto scrolling = container(true);
    // The arguments run top, right, bottom, left. Four different numbers expose a swap of sides:
    // the second, 6, must land in right and the fourth, 8, in left.
    scrolling->setPaddingTop(5, 6, 7, 8);
    EXPECT_EQ(scrolling->padding().top, 5);
    EXPECT_EQ(scrolling->padding().left, 8);
    EXPECT_EQ(scrolling->padding().bottom, 7);
    EXPECT_EQ(scrolling->padding().right, 6);
    EXPECT_EQ(scrolling->scrollView()->contentInset().left, 8);
    // The offset is the negated left and top inset, so the padding itself is in view at the
    // corner; (0, 0) would have it scrolled away.
    EXPECT_EQ(scrolling->scrollView()->contentOffset(), (CGPoint{-8, -5}));
}

TEST_F(ContainerTest, AContainerKeepsItsFrameExactly) {
    auto plain = container(false);
    // Fractions matter here because the base layout rounds down: a label given the same numbers
    // ends up at 10, 20, 100 and 40.
    plain->setLayoutWithX(10.7, 20.2, 100.9, 40.5);
    // Not rounded: the same numbers, up to the last bit that the frame's centre form costs.
    CGRect frame = plain->view()->frame();
    EXPECT_DOUBLE_EQ(frame.origin.x, 10.7);
    EXPECT_DOUBLE_EQ(frame.origin.y, 20.2);
    EXPECT_DOUBLE_EQ(frame.width(), 100.9);
    EXPECT_DOUBLE_EQ(frame.height(), 40.5);
}

TEST_F(ContainerTest, ANestedElementUpdatesItsContainerAndTheNextOneOutOnly) {
    auto outer = container(true, 320, 100);
    auto middle = std::dynamic_pointer_cast<DAVOContainer>(manager().createElement("container", "scroll"));
    outer->addElement(middle);
    middle->setLayoutWithX(0, 0, 320, 50);
    auto inner = std::dynamic_pointer_cast<DAVOContainer>(manager().createElement("container", "scroll"));
    middle->addElement(inner);
    inner->setLayoutWithX(0, 0, 320, 40);
    // Building the nest may already have flashed the indicators, so the checks compare with counts
    // taken here rather than with zero.
    int outerFlashes = outer->scrollView()->flashScrollIndicatorsCount();
    int middleFlashes = middle->scrollView()->flashScrollIndicatorsCount();
    int innerFlashes = inner->scrollView()->flashScrollIndicatorsCount();

    // The label ends at 300 + 100 = 400 inside the 40 high innermost container. The update reaches
    // that container and middle, then stops before outer.
    child(inner, 300, 100);
    EXPECT_EQ(inner->scrollView()->contentSize().height, 400);
    EXPECT_GT(inner->scrollView()->flashScrollIndicatorsCount(), innerFlashes);
    EXPECT_GT(middle->scrollView()->flashScrollIndicatorsCount(), middleFlashes);
    EXPECT_EQ(outer->scrollView()->flashScrollIndicatorsCount(), outerFlashes);
}

TEST_F(ContainerTest, AGradientDrawnTwiceLeavesOneLayerAtTheBottom) {
    auto plain = container(false, 100, 40);
    auto other = std::make_shared<CALayer>();
    // This layer is there before any gradient, so a gradient can come first in the list only by
    // being inserted beneath it.
    plain->view()->layer()->addSublayer(other);
    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    auto blue = UIColor::colorWithRed(0, 0, 1, 1);
    UIViewDrawing::drawGradientWithStartColor(*plain->view(), red, blue, 0);
    // The second call swaps the colours and changes the direction, so the surviving layer shows
    // which call it stems from: blue comes first, and direction 1 runs from left to right at half
    // height.
    UIViewDrawing::drawGradientWithStartColor(*plain->view(), blue, red, 1);
    const auto& sublayers = plain->view()->layer()->sublayers();
    ASSERT_EQ(sublayers.size(), 2u);
    auto gradient = std::dynamic_pointer_cast<CAGradientLayer>(sublayers.front());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->name(), "backgroundGradient");
    EXPECT_EQ(gradient->colors().front(), blue);
    EXPECT_EQ(gradient->startPoint(), (CGPoint{0, 0.5}));
    EXPECT_EQ(gradient->endPoint(), (CGPoint{1, 0.5}));
    EXPECT_EQ(gradient->frame(), CGRect(0, 0, 100, 40));

    // A missing colour keeps the gradient there.
    UIViewDrawing::drawGradientWithStartColor(*plain->view(), nullptr, red, 0);
    EXPECT_EQ(plain->view()->layer()->sublayers().front(), gradient);
    UIViewDrawing::removeBackgroundGradientLayer(*plain->view());
    EXPECT_EQ(plain->view()->layer()->sublayers(), (std::vector<std::shared_ptr<CALayer>>{other}));
}

TEST_F(ContainerTest, DestroyingAContainerTakesItsContentsDownToTheDeepestButSparesDialogs) {
    auto outer = container(true, 320, 300);
    auto nested = std::dynamic_pointer_cast<DAVOContainer>(manager().createElement("container", ""));
    outer->addElement(nested);
    auto deep = child(nested, 0, 10);
    auto direct = child(outer, 0, 10);
    auto dialog = manager().createElement("dialog", std::nullopt);
    outer->addElement(dialog);
    // Never added to a container, so it shows that the destruction stays within outer's contents.
    auto elsewhere = manager().createElement("label", std::nullopt);

    manager().destroyElement(outer);
    // The local pointers keep the destroyed objects alive, so their identifiers and views can
    // still be read. The labels are checked apart because their pointers have another type than
    // the containers'.
    for (const auto& gone : {outer, nested}) {
        EXPECT_EQ(manager().elementWithId(gone->elementID()), nullptr);
    }
    EXPECT_EQ(manager().elementWithId(deep->elementID()), nullptr);
    EXPECT_EQ(manager().elementWithId(direct->elementID()), nullptr);
    EXPECT_EQ(deep->view()->superview(), nullptr);
    EXPECT_EQ(outer->view()->superview(), nullptr);
    EXPECT_EQ(manager().elementWithId(dialog->elementID()), dialog);
    EXPECT_EQ(manager().elementWithId(elsewhere->elementID()), elsewhere);
}

TEST_F(ContainerTest, EmptyingAContainerKeepsItRegisteredAndShrinksItsContent) {
    auto outer = container(true, 320, 300);
    eval("var outer = " + std::to_string(outer->elementID()) + ";");
    auto nested = std::dynamic_pointer_cast<DAVOContainer>(manager().createElement("container", ""));
    outer->addElement(nested);
    child(nested, 0, 10);
    // The label ends at 900 + 100 = 1000, so the later drop to the 300 high view is plain to see.
    child(outer, 900, 100);
    ASSERT_EQ(outer->scrollView()->contentSize().height, 1000);

    EXPECT_EQ(show("davoCall('davoDestroyAllElements', outer)"), "true");
    EXPECT_EQ(manager().elementWithId(outer->elementID()), outer);
    // Identifiers 2 to 4 went to nested and the two labels. Destroying them does not wind the
    // counter back.
    EXPECT_EQ(manager().lastElementID(), 4u);
    for (std::uint64_t id = 2; id <= 4; ++id) EXPECT_EQ(manager().elementWithId(id), nullptr);
    EXPECT_TRUE(outer->contentView()->subviews().empty());
    EXPECT_EQ(outer->scrollView()->contentSize().height, 300);
}

}  // namespace
