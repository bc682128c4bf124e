#pragma once

#include <memory>

class ListBaseViewCell;
class NSLayoutConstraint;
class UIButton;
class UILabel;
class UIShadowView;
class UITableViewCell;
class UIView;

// The looks of the sign-in and account settings pages and of the workspace plan cards. No
// instances; main thread only.
class AccountSettingsStyler {
public:
    AccountSettingsStyler() = delete;

    // A profile form row: no margins, a white card on `tableBackground`, and a separator on
    // every row but the last (set both ways, since the form's cells are reused).
    static void styleFormCell(const std::shared_ptr<ListBaseViewCell>& cell, bool isLast);
    // The invite page's card: the help cards' shadow and corner radius 5.
    static void styleInviteCard(const std::shared_ptr<UIView>& view);
    // Regular 13 `textBody`.
    static void styleInviteSubheader(const std::shared_ptr<UILabel>& label);
    // A title in regular 17 `textBody` over a detail in regular 14 `textSupporting`.
    static void styleDetailedHeader(const std::shared_ptr<UILabel>& title,
                                    const std::shared_ptr<UILabel>& detail);
    // A 1-point `lightGray` outline with radius 10 and a faint shadow (black at 0.05, blur 10).
    static void styleCardView(const std::shared_ptr<UIShadowView>& view);
    // Title bold 18 `textHeading`, subtitle regular 14 `textBody`.
    static void styleModalHeader(const std::shared_ptr<UILabel>& title,
                                 const std::shared_ptr<UILabel>& subtitle);
    // Title bold 17 `textHeading`; the button reads "Cancel" in regular 14 `textSupporting`.
    static void styleModalTitleAndCancelButton(const std::shared_ptr<UILabel>& title,
                                               const std::shared_ptr<UIButton>& button);
    // A plan card's texts and its button: a green, touchable button and no accessory when
    // enabled; an inert clear one with the accessory shown otherwise.
    static void stylePlanCardContent(const std::shared_ptr<UILabel>& title,
                                     const std::shared_ptr<UILabel>& description, bool isEnabled,
                                     const std::shared_ptr<UIButton>& button,
                                     const std::shared_ptr<UIView>& accessory);

    // A plan card (roundedOutlineShadowView, the name and price outlets, the two outline margin
    // constraints and the cell's baseTopMargin). The top margin starts from the layout's value
    // on every call, so a reused cell never drifts down.
    template <class PlanCell>
    static void stylePlanCell(const std::shared_ptr<PlanCell>& cell, bool isSectionFooter,
                              bool isSectionHeader, bool hidesPrice, bool isSelected) {
        if (!cell) return;
        stylePlanCard(cell,
                      PlanCardParts{cell->roundedOutlineShadowView(), cell->policyLabelCenterConstraint(),
                                    cell->policyLabelLeadingConstraint(), cell->priceLabel(),
                                    cell->priceDescriptionLabel(), cell->policyDescriptionLabel(),
                                    cell->roundedOutlineBottomMarginConstraint(),
                                    cell->roundedOutlineTopMarginConstraint(), cell->baseTopMargin()},
                      isSectionFooter, isSectionHeader, hidesPrice, isSelected);
    }

private:
    struct PlanCardParts {
        std::shared_ptr<UIShadowView> outline;
        std::shared_ptr<NSLayoutConstraint> nameCenter;
        std::shared_ptr<NSLayoutConstraint> nameLeading;
        std::shared_ptr<UILabel> price;
        std::shared_ptr<UILabel> priceDescription;
        std::shared_ptr<UILabel> description;
        std::shared_ptr<NSLayoutConstraint> bottomMargin;
        std::shared_ptr<NSLayoutConstraint> topMargin;
        double baseTopMargin;
    };
    static void stylePlanCard(const std::shared_ptr<UITableViewCell>& cell, const PlanCardParts& parts,
                              bool isSectionFooter, bool isSectionHeader, bool hidesPrice, bool isSelected);
};
