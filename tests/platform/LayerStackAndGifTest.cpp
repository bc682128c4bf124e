/*
 * Checks view geometry, stack layout and GIF decoding against numbers worked out by hand. The
 * layout tests build a small tree, run layoutIfNeeded and compare frames, then change one property
 * or constraint and lay out again, so they cover updates as well as the first pass. Two of them
 * also search the system log, because a constraint conflict can be reported there while the frames
 * still look right.
 */
#include <gtest/gtest.h>

#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewAutoLayout.h"
#include "tests/platform/ViewLayerFixture.h"

class LayerStackAndGifTest : public ViewLayerTest {};

TEST_F(LayerStackAndGifTest, AViewsAnchorPlacesItsFrameAroundItsCenter) {
    auto parent = std::make_shared<UIView>(CGRect(0, 0, 300, 300));
    auto view = std::make_shared<UIView>(CGRect(10, 20, 100, 40));
    parent->addSubview(view);
    auto layer = view->layer();
    // The default anchor is the middle: 10 + 100 / 2 = 60 and 20 + 40 / 2 = 40.
    EXPECT_EQ(layer->position(), (CGPoint{60, 40}));
    // The anchor is now the middle of the bottom edge. Position (60, 40) stays, so the top moves
    // to 40 - 40 = 0.
    layer->setAnchorPoint({0.5, 1});
    EXPECT_EQ(view->frame(), CGRect(10, 0, 100, 40));  // the position stays, the frame moves
    view->setFrame(CGRect(10, 20, 100, 40));
    // The center is where the anchor lies, not the middle of the frame: x = 10 + 0.5 * 100 and y =
    // 20 + 1 * 40.
    EXPECT_EQ(view->center(), (CGPoint{60, 60}));
    view->setTransform(CGAffineTransform::makeScale(0.5, 0.5));
    // Scaling leaves the anchor at (60, 60). The 50 × 20 result starts at 60 - 25 = 35 and 60 - 20
    // = 40.
    EXPECT_EQ(view->frame(), CGRect(35, 40, 50, 20));  // scaled towards the bottom edge
    // The point (50, 40) in the view's own coordinates is the anchor itself, the one point the
    // scale does not move.
    EXPECT_EQ(view->convertPointToView({50, 40}, parent), (CGPoint{60, 60}));

    // Shadow changes of a view's layer are recorded inside animations.
    layer->setShadowOpacity(0.4f);
    UIView::animate(0.1, [&] { layer->setShadowOpacity(0); });
    bool recorded = false;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        // The name is tested first because std::get throws when the variant holds another type, as
        // a record of some other property may.
        recorded |= record.property == "shadowOpacity" && std::get<double>(record.to) == 0;
    }
    EXPECT_TRUE(recorded);
}

TEST_F(LayerStackAndGifTest, AStackLaysOutItsArrangedViewsInOrderAndHiddenOnesTakeNoSpace) {
    auto stack = std::make_shared<UIStackView>(CGRect(0, 0, 300, 40));
    stack->setAlignment(UIStackViewAlignment::Center);
    stack->setSpacing(-8);
    std::vector<std::shared_ptr<UIView>> views;
    for (double width : {20, 30, 40}) views.push_back(std::make_shared<UIView>(CGRect(0, 0, width, 20)));
    for (const auto& view : views) stack->addArrangedSubview(view);
    // The view is already arranged, so it must change place and not appear twice: the order
    // becomes 2, 0, 1.
    stack->insertArrangedSubview(views[2], 0);  // moves to the front
    views[0]->setHidden(true);
    stack->layoutIfNeeded();
    EXPECT_EQ(stack->arrangedSubviews(),
              (std::vector<std::shared_ptr<UIView>>{views[2], views[0], views[1]}));
    // Centred across the 40 high stack, a 20 high view sits at (40 - 20) / 2 = 10.
    EXPECT_EQ(views[2]->frame(), CGRect(0, 10, 40, 20));
    // The hidden view between the two adds neither its width nor a second gap, so x = 40 - 8 = 32.
    EXPECT_EQ(views[1]->frame(), CGRect(32, 10, 30, 20));

    // Leaving the superview also ends the arrangement. The two left include the hidden view, which
    // still counts as arranged.
    views[1]->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
}

TEST_F(LayerStackAndGifTest, AStackArrangedByItsMarginsKeepsItsViewsInsideThem) {
    auto stack = std::make_shared<UIStackView>(CGRect(0, 0, 300, 200));
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setSpacing(25);
    stack->setLayoutMargins(UIEdgeInsets{5, 20, 0, 30});
    auto first = std::make_shared<UIView>(CGRect(0, 0, 10, 35));
    // A label's own required size beats its text's size.
    auto second = std::make_shared<UILabel>(CGRect(0, 0, 10, 20));
    second->setText("On the");
    second->heightAnchor().constraintEqualToConstant(50)->setActive(true);
    stack->addArrangedSubview(first);
    stack->addArrangedSubview(second);
    stack->layoutIfNeeded();
    EXPECT_EQ(first->frame(), CGRect(0, 0, 300, 35));  // margins unused until asked for

    stack->setLayoutMarginsRelativeArrangement(true);
    stack->layoutIfNeeded();
    // The margins are top 5, left 20, bottom 0, right 30, which leaves 300 - 20 - 30 = 250 across.
    EXPECT_EQ(first->frame(), CGRect(20, 5, 250, 35));
    // The top is 5 + 35 + 25 = 65, and the height of 50 comes from the label's constraint, not
    // from its 20 high frame.
    EXPECT_EQ(second->frame(), CGRect(20, 65, 250, 50));

    stack->setAlignment(UIStackViewAlignment::Trailing);
    stack->layoutIfNeeded();
    // Trailing alignment ends at the right margin, 300 - 30 = 270, and no longer stretches the
    // label, so its width falls back to that of its text.
    EXPECT_EQ(second->frame().maxX(), 270);
    EXPECT_EQ(second->frame().width(), second->intrinsicContentSize().width);
    EXPECT_EQ(second->frame().height(), 50);
    // Placed by the stack, the label's own height never fights the frame it came with.
    EXPECT_FALSE(second->translatesAutoresizingMaskIntoConstraints());
    EXPECT_FALSE(systemLogged("Unable to simultaneously satisfy constraints"));
}

TEST_F(LayerStackAndGifTest, AStackFitsItsShownViewsAndFillGivesTheRestToTheFlexibleView) {
    auto host = std::make_shared<UIView>(CGRect(0, 0, 200, 400));
    auto stack = std::make_shared<UIStackView>(CGRect());
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setSpacing(5);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    host->addSubview(stack);
    auto sized = [](double height) {
        auto view = std::make_shared<UIView>(CGRect());
        view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
        return view;
    };
    auto top = sized(30), hidden = sized(100), bottom = sized(50);
    auto flexible = std::make_shared<UIView>(CGRect());
    for (const auto& view : {top, hidden, flexible, bottom}) stack->addArrangedSubview(view);
    hidden->setHidden(true);
    // The hidden view counts for neither height nor gap. The flexible one has no height of its own
    // but keeps a gap on either side.
    EXPECT_EQ(stack->intrinsicContentSize().height, 30 + 5 + 0 + 5 + 50);

    // Pinned at its top and sides only, the stack takes its fitted height.
    auto pins = std::vector<std::shared_ptr<NSLayoutConstraint>>{
        stack->topAnchor().constraintEqualToAnchor(host->topAnchor(), 10),
        stack->leadingAnchor().constraintEqualToAnchor(host->leadingAnchor()),
        stack->trailingAnchor().constraintEqualToAnchor(host->trailingAnchor()),
    };
    NSLayoutConstraint::activateConstraints(pins);
    host->layoutIfNeeded();
    EXPECT_EQ(stack->frame(), CGRect(0, 10, 200, 90));
    EXPECT_EQ(bottom->frame(), CGRect(0, 40, 200, 50));

    // Pinned at its bottom too, the flexible view takes the room left, every time.
    stack->bottomAnchor().constraintEqualToAnchor(host->bottomAnchor())->setActive(true);
    host->layoutIfNeeded();
    // The stack now runs from 10 to 400, so it is 390 high. The fixed views and two gaps take 30 +
    // 50 + 10, which leaves 300, starting below the top view at 30 + 5.
    EXPECT_EQ(flexible->frame(), CGRect(0, 35, 200, 300));
    EXPECT_EQ(bottom->frame(), CGRect(0, 340, 200, 50));
    hidden->setHidden(false);
    stack->setNeedsLayout();
    host->layoutIfNeeded();
    // The view shown again takes 100 and one more gap, so the flexible one shrinks by 105 to 195
    // and starts at 30 + 5 + 100 + 5 = 140. The bottom view does not move.
    EXPECT_EQ(flexible->frame(), CGRect(0, 140, 200, 195));
    EXPECT_EQ(bottom->frame(), CGRect(0, 340, 200, 50));
}

// The stack holds its arranged views where it puts them as firmly as any required constraint:
// what is pinned inside them (a label hugging its short text) cannot shrink them, whichever is
// laid out first.
TEST_F(LayerStackAndGifTest, WhatIsPinnedInsideAnArrangedViewCannotResizeIt) {
    auto host = std::make_shared<UIView>(CGRect(0, 0, 200, 400));
    auto stack = std::make_shared<UIStackView>(CGRect());
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setSpacing(10);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    host->addSubview(stack);
    NSLayoutConstraint::activateConstraints({
        stack->topAnchor().constraintEqualToAnchor(host->topAnchor(), 20),
        stack->leadingAnchor().constraintEqualToAnchor(host->leadingAnchor(), 10),
        stack->trailingAnchor().constraintEqualToAnchor(host->trailingAnchor(), -10),
    });
    std::vector<std::shared_ptr<UIView>> containers;
    std::vector<std::shared_ptr<UILabel>> labels;
    for (int i = 0; i < 2; ++i) {
        auto container = std::make_shared<UIView>(CGRect());
        container->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->heightAnchor().constraintEqualToConstant(40)->setActive(true);
        stack->addArrangedSubview(container);
        auto label = std::make_shared<UILabel>(CGRect());
        label->setText("On");
        container->addSubview(label);
        UIViewAutoLayout::pinEdgesToSuperviewEdges(label);
        containers.push_back(container);
        labels.push_back(label);
    }
    // The second pass repeats the same expectations after the labels were marked for layout, so
    // the result may not depend on which part is laid out first.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        host->layoutIfNeeded();
        // Width is 200 - 10 - 10 = 180, and height is 40 + 10 + 40 = 90, which puts the second
        // container at 50.
        EXPECT_EQ(stack->frame(), CGRect(10, 20, 180, 90));
        EXPECT_EQ(containers[0]->frame(), CGRect(0, 0, 180, 40));
        EXPECT_EQ(containers[1]->frame(), CGRect(0, 50, 180, 40));
        EXPECT_EQ(labels[1]->frame(), CGRect(0, 0, 180, 40));
        // Laid out again from scratch, the other way round: the labels first.
        labels[0]->setNeedsLayout();
        labels[1]->setText("Off");
    }
    EXPECT_FALSE(systemLogged("Unable to simultaneously satisfy constraints"));

    // A view that leaves the arrangement is held no more.
    stack->removeArrangedSubview(containers[1]);
    // Were the stack still holding the container at 180 wide, this width would conflict with it
    // and show up in the log checked below.
    containers[1]->widthAnchor().constraintEqualToConstant(50)->setActive(true);
    host->layoutIfNeeded();
    EXPECT_EQ(containers[1]->frame().width(), 50);
    EXPECT_FALSE(systemLogged("Unable to simultaneously satisfy constraints"));
}

TEST_F(LayerStackAndGifTest, GifBytesBecomeFramesOrNothing) {
    // The lengths given here and below are needed because the data contains zero bytes, at the
    // first of which a plain literal would end.
    std::string header("GIF89a\x02\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff", 19);
    // Frame 1: red at (0, 0), 0.2 s; frame 2: blue at (1, 0), 0.05 s, the first pixel kept.
    std::string red(
        "\x21\xf9\x04\x00\x14\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 23);
    std::string blue(
        "\x21\xf9\x04\x04\x05\x00\x00\x00\x2c\x01\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x4c\x01\x00", 23);
    auto image = UIImage::animatedImageWithGIFData(header + red + blue + ";");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->images().size(), 2u);
    // The duration is the sum of the frame delays, 0.2 + 0.05.
    EXPECT_NEAR(image->duration(), 0.25, 1e-9);
    auto last = image->images()[1]->bitmap();
    ASSERT_TRUE(last);
    // Each frame supplies one pixel only, yet the second image must be the whole 2 × 1 picture,
    // with the first frame's pixel carried over.
    EXPECT_EQ(last->pixel(0, 0)[0], 255);  // red kept under the second frame
    EXPECT_EQ(last->pixel(1, 0)[2], 255);
    EXPECT_EQ(image->size(), CGSize(2, 1));

    // The last input breaks off 6 bytes into the first frame, after the 19 byte header. Cut short,
    // empty or foreign data must give null, not a partial image.
    for (std::string bad : {std::string(), std::string("GIF89a"), std::string("not a gif at all"),
                            (header + red).substr(0, 25)}) {
        EXPECT_EQ(UIImage::animatedImageWithGIFData(bad), nullptr);
    }
}
