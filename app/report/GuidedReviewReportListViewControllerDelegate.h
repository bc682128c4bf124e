#pragma once

#include <memory>

#include "app/report/ReportListViewControllerDelegate.h"

// The report page of a guided review: "Reject Report" and "Approve Report" under the list, and
// expense rows that show whether they are approved. The banner is built once and never updated.
class GuidedReviewReportListViewControllerDelegate : public ReportListViewControllerDelegate {
public:
    // "rejectButtonHidden" hides the reject button and lets the approve button span the panel.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    // Always 60; nothing is read or changed.
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    void configureExpenseCell(const std::shared_ptr<ReportControllerExpenseViewCell>& cell,
                              const std::shared_ptr<ReportControllerExpenseListItem>& item) override;
};
