#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/ReportPageLooks.h"

class UIColor;
class UIImage;
class UILabel;

// The report pages' own looks that ListPagesStyler offers (ReportPageLooks): the report status
// pill, the rating colours and icons, the expense type icons and thumbnails and the report page's
// rows and buttons. This library sets them as the shared ones when it loads. The shared tokens
// (fonts, palette, cards) stay in ListPagesStyler. Main thread only.
class ReportStyler final : public ReportPageLooks {
public:
    // As ListPagesStyler's operations of the same names describe them.
    void styleScanStatusLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label,
                              bool hasFailed) const override;
    void styleScanningLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label, bool isSubtitleVisible,
                            bool isScanningIconVisible) const override;
    void showUnreadIndicator(const std::shared_ptr<UILabel>& label,
                             const std::shared_ptr<UIView>& line) const override;
    void styleReportTitle(const std::shared_ptr<UILabel>& label, const std::shared_ptr<UITextView>& textView,
                          bool isReadonly) const override;
    void styleAddExpenseButton(const std::shared_ptr<UIButton>& button) const override;
    void styleSubmitReportButton(const std::shared_ptr<UIButton>& button, bool isEnabled,
                                 bool isHidden) const override;
    void styleReportComment(const std::shared_ptr<ListBaseViewCell>& cell,
                            const std::shared_ptr<NSLayoutConstraint>& topPadding) const override;
    void styleReportHistory(const std::shared_ptr<ListBaseViewCell>& cell,
                            const std::shared_ptr<UILabel>& title,
                            const std::shared_ptr<TallyvaneLoadingSpinner>& spinner) const override;
    void styleReportListBackground(const std::shared_ptr<ListBaseViewCell>& cell) const override;
    void styleReportStatusPill(const std::shared_ptr<UILabel>& label,
                               const std::string& status) const override;
    void styleRatingLabel(const std::shared_ptr<UILabel>& label, const std::string& rating) const override;
    std::shared_ptr<UIColor> reportStatusBackgroundColor(const std::string& status) const override;
    std::shared_ptr<UIColor> reportStatusTextColor(const std::string& status) const override;
    std::shared_ptr<UIColor> ratingColor(const std::string& rating) const override;
    std::shared_ptr<UIImage> expenseTypeIcon(const std::optional<std::string>& type) const override;
    std::shared_ptr<UIImage> expenseTypeThumbnail(const std::optional<std::string>& type) const override;
    std::shared_ptr<UIImage> ratingIcon(const std::optional<std::string>& rating) const override;
};
