/*
 * Runs a bar along the bottom edge of a page that shows short notices until the user dismisses it.
 * setUp hides the bar and builds its layout, each update shows it again with freshly joined text
 * and a level colour, and dismiss hides it and sets wasDismissed_. No method here clears that
 * flag, so after a dismissal update returns at once.
 */
#include "app/inbox/InboxServerMessagesBanner.h"

#include <string>

#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"

InboxServerMessagesBanner::InboxServerMessagesBanner()
    : containerView_(std::make_shared<UIView>()), label_(std::make_shared<UILabel>()) {}

void InboxServerMessagesBanner::setUp(const std::shared_ptr<UIView>& pageView) {
    auto container = containerView_;
    container->setHidden(true);
    UIViewTallyvane::addSubviewsForAutoLayout(pageView, {container});
    // Three edges and a fixed height of 90 settle the frame, so longer text does not make the bar
    // taller. The container is added to the page's view first, because constraints between two
    // views need a common ancestor when they are activated.
    NSLayoutConstraint::activateConstraints({
        container->leftAnchor().constraintEqualToAnchor(pageView->leftAnchor()),
        container->rightAnchor().constraintEqualToAnchor(pageView->rightAnchor()),
        container->bottomAnchor().constraintEqualToAnchor(pageView->bottomAnchor()),
        container->heightAnchor().constraintEqualToConstant(90),
    });

    auto dismiss = std::make_shared<UILabel>();
    dismissLabel_ = dismiss;
    UIViewTallyvane::addSubviewsForAutoLayout(container, {label_, dismiss});

    // Zero means no limit on the number of lines, so long notices wrap.
    label_->setNumberOfLines(0);
    label_->setFont(UIFontTallyvane::appFontRegularOfSize(11));
    label_->setTextColor(UIColorTallyvane::textHeading());
    dismiss->setText("Dismiss");
    dismiss->setFont(UIFontTallyvane::appFontBoldOfSize(11));
    dismiss->setTextColor(UIColorTallyvane::textHeading());
    // A UILabel ignores touches by default, so a tap on this one would never arrive without this.
    dismiss->setUserInteractionEnabled(true);
    // The vertical chain takes 15 + 10 + 15 of the 90 points, which leaves 50 for the two labels
    // together.
    NSLayoutConstraint::activateConstraints({
        label_->topAnchor().constraintEqualToAnchor(container->topAnchor(), 15),
        label_->leftAnchor().constraintEqualToAnchor(container->leftAnchor(), 15),
        label_->rightAnchor().constraintEqualToAnchor(container->rightAnchor(), -75),
        dismiss->topAnchor().constraintEqualToAnchor(label_->bottomAnchor(), 10),
        dismiss->leftAnchor().constraintEqualToAnchor(container->leftAnchor(), 15),
        dismiss->rightAnchor().constraintEqualToAnchor(container->rightAnchor(), -15),
        dismiss->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor(), -15),
    });
}

void InboxServerMessagesBanner::update(const Value& banner) {
    if (wasDismissed_) return;
    containerView_->setHidden(false);
    struct Level {
        const char* key;
        std::shared_ptr<UIColor> (*color)();
    };
    // The order of this table sets both the order of the text and which colour wins.
    static const Level levels[] = {
        {"alert", &UIColorTallyvane::serverMessagesBannerAlert},
        {"warn", &UIColorTallyvane::serverMessagesBannerWarn},
        {"info", &UIColorTallyvane::serverMessagesBannerInfo},
    };
    std::string text;
    for (const auto& level : levels) {
        // A missing string counts the same as an empty one. With alert "A", no warn and info "B",
        // the text becomes "AB", and the alert colour set first is replaced by the info colour.
        std::string part = ScriptDataReader::optionalString(banner, level.key).value_or("");
        if (part.empty()) continue;
        text += part;
        containerView_->setBackgroundColor(level.color());
    }
    label_->setText(text);
}

void InboxServerMessagesBanner::dismiss() {
    wasDismissed_ = true;
    containerView_->setHidden(true);
}
