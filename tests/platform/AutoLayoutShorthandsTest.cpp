/*
 * Builds small view trees, ties them together with the shorthand constraint helpers and compares
 * the solved frames with sums done by hand. The views start without a frame, so their places come
 * from the constraints, and layoutIfNeeded has to run before a frame is read. Distribution settles
 * one axis; across it the views are tied just to the first one, which needs a further call to tie
 * it to the container.
 */
#include <gtest/gtest.h>

#include "platform/uikit/UIViewAutoLayout.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
struct Row {
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect(0, 0, 300, 100));
    std::vector<std::shared_ptr<UIView>> views;

    // Each view joins the container before it gets its size of width by 20. An empty list leaves a
    // bare 300 by 100 container, which the vertical case fills itself.
    explicit Row(const std::vector<double>& widths) {
        for (double width : widths) {
            auto view = std::make_shared<UIView>();
            container->addSubview(view);
            UIViewAutoLayout::setDimensions(view, CGSize{width, 20});
            views.push_back(view);
        }
    }
};
}  // namespace

using AutoLayoutShorthandsTest = ViewLayerTest;

TEST_F(AutoLayoutShorthandsTest, DistributedViewsChainAlongTheAxisAlignedOnTheFirst) {
    // Horizontal, spacing kept at the ends, each centred on the first one's vertical centre.
    Row row({40, 60, 160});
    // The widths fill the container exactly: 40 + 60 + 160 is 260, and four gaps of 10 make 300.
    auto made = UIViewAutoLayout::distributeViewsAlongAxis(row.views, UILayoutConstraintAxis::Horizontal,
                                                           NSLayoutAttribute::CenterY, 10, true, false);
    // Two end constraints and two between neighbours make four along the axis; centring the second
    // and third views on the first adds two.
    EXPECT_EQ(made.size(), 6u);
    // Without this the row has no vertical position. It puts the 20-point views at (100 - 20) / 2
    // = 40.
    UIViewAutoLayout::alignAxisToSuperviewAxis(row.views[0], NSLayoutAttribute::CenterY);
    row.container->layoutIfNeeded();
    EXPECT_EQ(row.views[0]->frame(), CGRect(10, 40, 40, 20));
    EXPECT_EQ(row.views[1]->frame(), CGRect(60, 40, 60, 20));
    EXPECT_EQ(row.views[2]->frame(), CGRect(130, 40, 160, 20));
    for (const auto& view : row.views) EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());

    // Vertical, no spacing at the ends, sizes matched: the views share the height evenly.
    Row column({});
    auto stacked =
        std::vector<std::shared_ptr<UIView>>{std::make_shared<UIView>(), std::make_shared<UIView>()};
    for (const auto& view : stacked) column.container->addSubview(view);
    // With no gaps at the ends, each view gets (100 - 10) / 2 = 45 points, and the second starts
    // at 45 + 10 = 55.
    UIViewAutoLayout::distributeViewsAlongAxis(stacked, UILayoutConstraintAxis::Vertical,
                                               NSLayoutAttribute::CenterX, 10, false, true);
    UIViewAutoLayout::setDimension(stacked[0], NSLayoutAttribute::Width, 30);
    UIViewAutoLayout::alignViewsToAxis(stacked, NSLayoutAttribute::CenterX);
    UIViewAutoLayout::alignAxisToSuperviewAxis(stacked[0], NSLayoutAttribute::CenterX);
    column.container->layoutIfNeeded();
    EXPECT_EQ(stacked[0]->frame().minY(), 0);
    EXPECT_EQ(stacked[0]->frame().height(), 45);
    EXPECT_EQ(stacked[1]->frame().minY(), 55);
    EXPECT_EQ(stacked[1]->frame().maxY(), 100);
    EXPECT_EQ(stacked[0]->frame().midX(), 150);
    EXPECT_EQ(stacked[1]->frame().midX(), 150);
}

TEST_F(AutoLayoutShorthandsTest, PinnedAndCentredViewsFollowTheirSuperview) {
    auto container = std::make_shared<UIView>(CGRect(0, 0, 200, 100));
    auto pinned = std::make_shared<UIView>();
    auto centred = std::make_shared<UIView>();
    container->addSubview(pinned);
    container->addSubview(centred);
    EXPECT_EQ(UIViewAutoLayout::pinEdgesToSuperviewEdges(pinned, UIEdgeInsets{1, 2, 3, 4}).size(), 4u);
    UIViewAutoLayout::setDimensions(centred, CGSize{20, 10});
    UIViewAutoLayout::centerInSuperview(centred);
    container->layoutIfNeeded();
    // The insets run top, left, bottom, right, so the width is 200 - 2 - 4 = 194 and the height
    // 100 - 1 - 3 = 96.
    EXPECT_EQ(pinned->frame(), CGRect(2, 1, 194, 96));
    EXPECT_EQ(centred->frame(), CGRect(90, 45, 20, 10));
}
