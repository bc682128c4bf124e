#pragma once

#include <memory>

#include "app/inbox/InboxTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class CardReconciliationBottomView;

// The card reconciliation setup task (type "TallyvaneCardReconciliationSetup"): the user picks
// the workspace, bank account and journals in the bottom form; every press of its button
// submits {"bankID", "policyID", "cashJournal", "accrualJournal"} as chosen at that moment. A
// task without "data" shows no form. Main thread only.
class CardReconciliationInboxTaskViewController : public InboxTaskViewController,
                                                  public CustomOnPressViewDelegate {
public:
    using InboxTaskViewController::InboxTaskViewController;

    // Loaded from the nib "CardReconciliationBottomView" on first use, once.
    const std::shared_ptr<CardReconciliationBottomView>& bottomView();

    void customViewPressed(const std::shared_ptr<UIView>& view) override;

    bool shouldToggleExpansion(CGPoint point) override;
    void setUpBottomView() override;
    bool combinesTitleAndMessage() override;

private:
    bool bottomViewLoaded_ = false;
    std::shared_ptr<CardReconciliationBottomView> bottomView_;
};
