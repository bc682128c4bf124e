/*
 * Builds the plan card's view tree in code and measures it. buildNib places a white outline of
 * fixed height on a clear card, puts the content into the outline and stores the parts in the
 * outlets, through which the filling later reaches them. The outline's top and bottom margin
 * constraints are shared state: whoever changes their constants also changes the height that
 * sizeThatFits reports.
 */
#include "app/workspaces/PolicyPlanViewCell.h"

#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(PolicyPlanViewCell);
TALLYVANE_REGISTER_NIB(PolicyPlanViewCell);

namespace {
// Inset of the content from the outline's edges.
constexpr double kSide = 20;
constexpr double kIconSide = 48;
constexpr double kCheckSide = 24;
constexpr double kButtonHeight = 36;
// Goes into both the cell's initial height and the bottom constraint, which have to agree.
constexpr double kBottomMargin = 10;
}  // namespace

// Reads the live constants, so margins changed after loading count. With the initial ones the
// outline part is 300 + 10 + 10 = 320; a margin whose constraint is gone counts as 0.
CGSize PolicyPlanViewCell::sizeThatFits(CGSize size) const {
    auto top = roundedOutlineTopMarginConstraint();
    auto bottom = roundedOutlineBottomMarginConstraint();
    double outline = kOutlineHeight + (top ? top->constant() : 0) + (bottom ? bottom->constant() : 0);
    return cardRowSize(size, outline);
}

UINib::Objects PolicyPlanViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<PolicyPlanViewCell>(kOutlineTopMargin + kOutlineHeight + kBottomMargin);
    // Clear, so that the margins above and below the white outline show what lies behind the cell.
    card->setBackgroundColor(UIColor::clearColor());
    auto outline = std::make_shared<UIShadowView>(CGRect(0, kOutlineTopMargin, 370, kOutlineHeight));
    outline->setBackgroundColor(UIColor::whiteColor());
    UIViewTallyvane::addSubviewsForAutoLayout(card, {outline});

    // The constraints below stack the content from the top with the same sums as these frames: the
    // icon ends at 20 + 48 = 68, the name starts 12 lower at 80, the price wording at 80 + 22 + 2
    // = 104 and the description at 104 + 16 + 10 = 130.
    auto icon = std::make_shared<UIImageView>(CGRect(kSide, kSide, kIconSide, kIconSide));
    auto name = std::make_shared<UILabel>(CGRect(kSide, 80, 200, 22));
    auto price = std::make_shared<UILabel>(CGRect(250, 80, 100, 22));
    auto priceWording = std::make_shared<UILabel>(CGRect(250, 104, 100, 16));
    // Fixed wording, set here once; PolicyPlanCellFiller writes only the price itself.
    priceWording->setText("per active user");
    auto description = std::make_shared<UILabel>(CGRect(kSide, 130, 330, 90));
    // 0 lifts the line limit, so the description wraps.
    description->setNumberOfLines(0);
    auto button = std::make_shared<UIButton>(CGRect(kSide, 240, 330, kButtonHeight));
    // Centred on the button, whose place it takes: 20 + 330 / 2 - 12 = 173 across and 240 + 36 / 2
    // - 12 = 246 down.
    auto check = std::make_shared<UIImageView>(CGRect(173, 246, kCheckSide, kCheckSide));
    check->setImage(UIImage::imageNamed("selected_checkmark"));
    UIViewTallyvane::addSubviewsForAutoLayout(outline,
                                              {icon, name, price, priceWording, description, button, check});
    auto top = outline->topAnchor().constraintEqualToAnchor(card->topAnchor(), kOutlineTopMargin);
    // Runs from the outline to the card's bottom, which makes the constant a positive margin that
    // sizeThatFits can add as it stands.
    auto bottom = card->bottomAnchor().constraintEqualToAnchor(outline->bottomAnchor(), kBottomMargin);
    // Two rival horizontal positions for the name. They must not be active together, so when
    // switching, turn one off before turning the other on.
    auto centered = name->centerXAnchor().constraintEqualToAnchor(outline->centerXAnchor());
    auto leading = name->leadingAnchor().constraintEqualToAnchor(outline->leadingAnchor(), kSide);
    NSLayoutConstraint::activateConstraints({
        top,
        bottom,
        outline->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        outline->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
        outline->heightAnchor().constraintEqualToConstant(kOutlineHeight),
        icon->topAnchor().constraintEqualToAnchor(outline->topAnchor(), kSide),
        icon->centerXAnchor().constraintEqualToAnchor(outline->centerXAnchor()),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
        name->topAnchor().constraintEqualToAnchor(icon->bottomAnchor(), 12),
        centered,
        price->topAnchor().constraintEqualToAnchor(name->topAnchor()),
        outline->trailingAnchor().constraintEqualToAnchor(price->trailingAnchor(), kSide),
        priceWording->topAnchor().constraintEqualToAnchor(price->bottomAnchor(), 2),
        priceWording->trailingAnchor().constraintEqualToAnchor(price->trailingAnchor()),
        description->topAnchor().constraintEqualToAnchor(priceWording->bottomAnchor(), 10),
        description->leadingAnchor().constraintEqualToAnchor(outline->leadingAnchor(), kSide),
        outline->trailingAnchor().constraintEqualToAnchor(description->trailingAnchor(), kSide),
        button->leadingAnchor().constraintEqualToAnchor(outline->leadingAnchor(), kSide),
        outline->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), kSide),
        outline->bottomAnchor().constraintEqualToAnchor(button->bottomAnchor(), kSide),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
        check->centerXAnchor().constraintEqualToAnchor(button->centerXAnchor()),
        check->centerYAnchor().constraintEqualToAnchor(button->centerYAnchor()),
        check->widthAnchor().constraintEqualToConstant(kCheckSide),
        check->heightAnchor().constraintEqualToConstant(kCheckSide),
    });
    // The price outlets are shown until a filling says otherwise; the name sits centred.
    leading->setActive(false);
    // The views are held weakly here and live on because their superviews own them, so they must
    // be added to the card before this function returns. The initialisers have to keep the order
    // in which Outlets declares its members.
    cell->outlets_ = {.policyTypeLabel = name,
                      .roundedOutlineShadowView = outline,
                      .actionButton = button,
                      .policyIconImageView = icon,
                      .checkmarkImageView = check,
                      .policyDescriptionLabel = description,
                      .priceLabel = price,
                      .priceDescriptionLabel = priceWording,
                      .policyLabelCenterConstraint = centered,
                      .policyLabelLeadingConstraint = leading,
                      .roundedOutlineBottomMarginConstraint = bottom,
                      .roundedOutlineTopMarginConstraint = top};
    return {cell};
}
