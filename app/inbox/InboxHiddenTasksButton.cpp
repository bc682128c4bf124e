/*
 * Creates the button that brings hidden tasks back and fits it into the scroll view under the
 * cards. make gives it its looks and leaves it hidden for the owner to show; placeBelowCards then
 * ties it between the cards and the end of the scrollable content.
 */
#include "app/inbox/InboxHiddenTasksButton.h"

#include "app/elements/UIImageTools.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"

namespace {
constexpr const char* kShowHiddenTasksTitle = "Show Hidden Tasks";
}  // namespace

std::shared_ptr<UIButton> InboxHiddenTasksButton::make() {
    auto button = std::make_shared<UIButton>();
    button->setImage(UIImage::imageNamed("icon_binoculars"), UIControlStateNormal);
    button->setTitle(kShowHiddenTasksTitle, UIControlStateNormal);
    button->setTitleColor(UIColorTallyvane::textSupporting(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    // The left side gets 20 points instead of 10 because the negative image inset below pulls the
    // icon that way, opening a space between icon and title.
    button->setContentEdgeInsets({10, 20, 10, 10});
    button->setImageEdgeInsets({0, -15, 0, 0});
    auto layer = button->layer();
    layer->setBorderWidth(1);
    layer->setBorderColor(UIColorTallyvane::border());
    layer->setCornerRadius(4);
    // Cuts the square highlight image to the rounded corners; without it the pressed colour would
    // stick out past the radius of 4.
    button->setClipsToBounds(true);
    button->setBackgroundImage(UIImageTools::imageWithColor(UIColorTallyvane::border()),
                               UIControlStateHighlighted);
    button->setHidden(true);
    return button;
}

void InboxHiddenTasksButton::placeBelowCards(const std::shared_ptr<UIButton>& button,
                                             const std::shared_ptr<UIScrollView>& scrollView,
                                             const std::shared_ptr<UIView>& cards) {
    UIViewTallyvane::addSubviewsForAutoLayout(scrollView, {button});
    // The chain from cards to button to the scroll view's bottom gives the scrollable content its
    // lower end. A hidden view still takes part in layout, so the room is kept while the button is
    // not shown. Its size comes from the title, icon and insets.
    NSLayoutConstraint::activateConstraints({
        button->bottomAnchor().constraintEqualToAnchor(scrollView->bottomAnchor(), -20),
        button->topAnchor().constraintEqualToAnchor(cards->bottomAnchor(), 15),
        button->centerXAnchor().constraintEqualToAnchor(scrollView->centerXAnchor()),
    });
}
