#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/SharedImplementation.h"

class CapturelyningAnimatedLabel;
class ListBaseViewCell;
class NSLayoutConstraint;
class TallyvaneLoadingSpinner;
class UIButton;
class UIColor;
class UIImage;
class UILabel;
class UITextView;
class UIView;

// The looks ListPagesStyler offers that are the report pages' own, and the scanning label's that
// the expense page shares with them. The report library above implements them (ReportStyler)
// and sets its looks as the shared ones when it loads. Until then each look leaves its views as
// they are and each colour or image is none (the first one asked for is reported as a fault).
// Main thread only.
class ReportPageLooks : public SharedImplementation<ReportPageLooks> {
public:
    virtual ~ReportPageLooks() = default;

    virtual void styleScanStatusLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label,
                                      bool hasFailed) const = 0;
    virtual void styleScanningLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label,
                                    bool isSubtitleVisible, bool isScanningIconVisible) const = 0;
    virtual void showUnreadIndicator(const std::shared_ptr<UILabel>& label,
                                     const std::shared_ptr<UIView>& line) const = 0;
    virtual void styleReportTitle(const std::shared_ptr<UILabel>& label,
                                  const std::shared_ptr<UITextView>& textView, bool isReadonly) const = 0;
    virtual void styleAddExpenseButton(const std::shared_ptr<UIButton>& button) const = 0;
    virtual void styleSubmitReportButton(const std::shared_ptr<UIButton>& button, bool isEnabled,
                                         bool isHidden) const = 0;
    // The report page's comment row (its top padding) and loading row (title and spinner), and
    // the report list's flat background.
    virtual void styleReportComment(const std::shared_ptr<ListBaseViewCell>& cell,
                                    const std::shared_ptr<NSLayoutConstraint>& topPadding) const = 0;
    virtual void styleReportHistory(const std::shared_ptr<ListBaseViewCell>& cell,
                                    const std::shared_ptr<UILabel>& title,
                                    const std::shared_ptr<TallyvaneLoadingSpinner>& spinner) const = 0;
    virtual void styleReportListBackground(const std::shared_ptr<ListBaseViewCell>& cell) const = 0;

    // The report status pill and the rating label, the colours of statuses and ratings, and the
    // images of expense kinds and ratings.
    virtual void styleReportStatusPill(const std::shared_ptr<UILabel>& label,
                                       const std::string& status) const = 0;
    virtual void styleRatingLabel(const std::shared_ptr<UILabel>& label, const std::string& rating) const = 0;
    virtual std::shared_ptr<UIColor> reportStatusBackgroundColor(const std::string& status) const = 0;
    virtual std::shared_ptr<UIColor> reportStatusTextColor(const std::string& status) const = 0;
    virtual std::shared_ptr<UIColor> ratingColor(const std::string& rating) const = 0;
    virtual std::shared_ptr<UIImage> expenseTypeIcon(const std::optional<std::string>& type) const = 0;
    virtual std::shared_ptr<UIImage> expenseTypeThumbnail(const std::optional<std::string>& type) const = 0;
    virtual std::shared_ptr<UIImage> ratingIcon(const std::optional<std::string>& rating) const = 0;
};
