/*
 * Checks that a label which may wrap gets the height its text needs at the width its constraints
 * leave it, not the height of one unwrapped line. The fixture builds a small constrained tree and
 * lays it out. The tests then compare the label's frame with a direct measurement by the text
 * engine, change the root's width or the text, and lay out again. A second view hangs below the
 * label, so a wrong height also shows as a wrong position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/AppHomeFixture.h"

namespace {
constexpr const char* kText = "Some words that need several lines once the width they get is narrow enough";

// Measures with the label's own text and font, so the expected height follows the font in use
// instead of being written down as a number.
double textHeight(const UILabel& label, double width, int lines) {
    return TextLayout().boundingRect(label.text(), label.font()->textFont(), width, lines).height();
}
}  // namespace

class WrappingLabelLayoutTest : public AppHomeFixture {
protected:
    // A label pinned to the sides and top of a root `width` wide, with a view 5 below it.
    void build(int lines, double width) {
        root = std::make_shared<UIView>(CGRect(0, 0, width, 1000));
        label = std::make_shared<UILabel>();
        label->setText(kText);
        label->setFont(UIFont::systemFontOfSize(14));
        label->setNumberOfLines(lines);
        below = std::make_shared<UIView>();
        for (const auto& view : {std::static_pointer_cast<UIView>(label), below}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            root->addSubview(view);
        }
        // The label has no height constraint, so its height can come only from its text. Its width
        // is the root's less 10 on each side: 220 leaves 200, and 120 leaves 100.
        NSLayoutConstraint::activateConstraints({
            label->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 10),
            label->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -10),
            label->topAnchor().constraintEqualToAnchor(root->topAnchor()),
            below->topAnchor().constraintEqualToAnchor(label->bottomAnchor(), 5),
            below->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
            below->widthAnchor().constraintEqualToConstant(10),
            below->heightAnchor().constraintEqualToConstant(10),
        });
        root->layoutIfNeeded();
    }

    std::shared_ptr<UIView> root;
    std::shared_ptr<UILabel> label;
    std::shared_ptr<UIView> below;
};

TEST_F(WrappingLabelLayoutTest, AMultiLineLabelTakesTheHeightItsTextNeedsAtItsLaidOutWidth) {
    build(0, 220);
    double oneLine = label->intrinsicContentSize().height;
    EXPECT_EQ(label->frame().width(), 200);
    EXPECT_EQ(label->frame().height(), textHeight(*label, 200, 0));
    EXPECT_GT(label->frame().height(), 2 * oneLine);
    EXPECT_EQ(below->frame().minY(), label->frame().maxY() + 5);

    // Narrower: more lines, and what stands below moves down.
    double before = label->frame().height();
    root->setFrame(CGRect(0, 0, 120, 1000));
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().height(), textHeight(*label, 100, 0));
    EXPECT_GT(label->frame().height(), before);
    EXPECT_EQ(below->frame().minY(), label->frame().maxY() + 5);

    // New text re-wraps at the same width.
    label->setText("Short");
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().height(), oneLine);
}

TEST_F(WrappingLabelLayoutTest, TheLineLimitHoldsAndASingleLineLabelNeverWraps) {
    build(2, 120);
    EXPECT_EQ(label->frame().height(), textHeight(*label, 100, 2));
    // Building again replaces the root, the label and the view below, so nothing of the two-line
    // case carries over.
    build(1, 120);
    EXPECT_EQ(label->frame().height(), label->intrinsicContentSize().height);
}
