/*
 * Builds the picture, field container and submit button of a text task in code, and fills the
 * container once the view awakes. buildNib stacks the three with constraints and keeps the
 * adjustable ones as outlets, so that a task screen can later open up room for a picture.
 * awakeFromNib depends on those outlets, as it puts the separately loaded titled field into the
 * container. Until a screen sets a picture, the picture view is hidden and has no height.
 */
#include "app/inbox/TextFieldBottomView.h"

#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIViewAutoLayout.h"

TALLYVANE_REGISTER_CLASS(TextFieldBottomView);
TALLYVANE_REGISTER_NIB(TextFieldBottomView);

namespace {
// Design geometry: the button's frame width is what an animated picture is sized to before
// the first layout pass.
constexpr double kWidth = 335;
constexpr double kMargin = TallyvaneSubmitButtonConstants::sideMargin;
constexpr double kInputHeight = 56;
constexpr double kButtonHeight = TallyvaneSubmitButtonConstants::height;
constexpr double kInnerWidth = kWidth - 2 * kMargin;

// The frame gives a view its size until the first layout pass; constraints take over from there,
// hence the autoresizing translation is turned off.
template <class T>
std::shared_ptr<T> make(const CGRect& frame) {
    auto view = std::make_shared<T>(frame);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}
}  // namespace

UINib::Objects TextFieldBottomView::buildNib(const std::shared_ptr<NSObject>&) {
    double buttonTop = kInputHeight + kMargin;
    // Field height, margin, button height and margin again, the same sum that the constraints
    // below arrive at while the picture has no height.
    auto bottom =
        std::make_shared<TextFieldBottomView>(CGRect(0, 0, kWidth, buttonTop + kButtonHeight + kMargin));
    auto imageView = make<UIImageView>(CGRect(kMargin, 0, kInnerWidth, 0));
    auto container = make<UIView>(CGRect(kMargin, 0, kInnerWidth, kInputHeight));
    auto button = make<TallyvaneSubmitButton>(CGRect(kMargin, buttonTop, kInnerWidth, kButtonHeight));
    bottom->addSubview(imageView);
    bottom->addSubview(container);
    bottom->addSubview(button);

    // Named rather than written inside the list below, because the outlets need them: a screen
    // showing a picture changes their constants instead of adding constraints.
    auto imageWidth = imageView->widthAnchor().constraintEqualToConstant(kInnerWidth);
    auto imageHeight = imageView->heightAnchor().constraintEqualToConstant(0);
    auto imageTop = imageView->topAnchor().constraintEqualToAnchor(bottom->topAnchor(), 0);
    auto fieldTop = container->topAnchor().constraintEqualToAnchor(imageView->bottomAnchor(), 0);
    auto buttonBottom = bottom->bottomAnchor().constraintEqualToAnchor(button->bottomAnchor(), kMargin);
    // From top to bottom the chain runs through picture, container and button to the view's own
    // bottom edge, so the view's height follows from its content and grows with the picture. The
    // picture is centred with a width of its own instead of being tied to the sides, which leaves
    // its width free to change.
    NSLayoutConstraint::activateConstraints({
        imageWidth,
        imageHeight,
        imageTop,
        fieldTop,
        buttonBottom,
        imageView->centerXAnchor().constraintEqualToAnchor(bottom->centerXAnchor()),
        container->leadingAnchor().constraintEqualToAnchor(bottom->leadingAnchor(), kMargin),
        container->trailingAnchor().constraintEqualToAnchor(bottom->trailingAnchor(), -kMargin),
        container->heightAnchor().constraintEqualToConstant(kInputHeight),
        button->topAnchor().constraintEqualToAnchor(container->bottomAnchor(), kMargin),
        button->leadingAnchor().constraintEqualToAnchor(bottom->leadingAnchor(), kMargin),
        button->trailingAnchor().constraintEqualToAnchor(bottom->trailingAnchor(), -kMargin),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
    });

    bottom->outlets_ = {.imageViewWidthConstraint = imageWidth,
                        .textFieldTopMargin = fieldTop,
                        .imageViewTopMargin = imageTop,
                        .imageView = imageView,
                        .button = button,
                        .inputContainerView = container,
                        .imageViewHeightConstraint = imageHeight,
                        .buttonBottomConstraint = buttonBottom};
    return {bottom};
}

// Uses the container and the picture view without a null check, so buildNib must have set the
// outlets first.
void TextFieldBottomView::awakeFromNib() {
    UIView::awakeFromNib();
    // Kept in an owning member, unlike the views that buildNib makes.
    textFieldWithTitle_ = TextFieldWithTitle::loadFromNib();
    auto container = inputContainerView();
    container->addSubview(textFieldWithTitle_);
    // Has to follow addSubview, since the edges are pinned to whatever superview the field has.
    UIViewAutoLayout::pinEdgesToSuperviewEdges(textFieldWithTitle_);
    imageView()->setHidden(true);
}
