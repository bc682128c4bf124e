/*
 * Supplies the decline and pay banner of an invoice's report page. setupControlBanner builds the
 * two-button panel around the model's callback and gives its height; updateControlBanner only
 * repeats that height.
 */
#include "app/report/InvoicePaymentListViewControllerDelegate.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TwoChoicePanel.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"

TALLYVANE_REGISTER_CLASS(InvoicePaymentListViewControllerDelegate);

namespace {
constexpr int kBannerHeight = 60;
}  // namespace

int InvoicePaymentListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                                 const Value& model) {
    Value onButtonTapped = bannerCallback(model);
    // Without a callback the buttons would have nothing to call, so no panel is added and the
    // height is 0.
    if (onButtonTapped.isNull()) return 0;
    auto panel = addChoicePanel(banner, onButtonTapped, "decline", "pay");
    // Also 0 when no panel was made, since there are no buttons to style.
    if (!panel) return 0;
    auto decline = panel->leftButton();
    ListPagesStyler::styleDangerButton(decline);
    decline->setTitle("Decline", UIControlStateNormal);
    auto pay = panel->rightButton();
    ListPagesStyler::styleSuccessButton(pay);
    pay->setTitle("Pay", UIControlStateNormal);
    return kBannerHeight;
}

int InvoicePaymentListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&,
                                                                  const Value&) {
    return kBannerHeight;
}
