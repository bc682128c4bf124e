#pragma once

#include <memory>

#include "app/report/ReportListViewControllerDelegate.h"

// The report page of an invoice to pay: "Decline" and "Pay" under the list. The banner is built
// once and never updated.
class InvoicePaymentListViewControllerDelegate : public ReportListViewControllerDelegate {
public:
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    // Always 60; nothing is read or changed.
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
};
