#pragma once

#include <memory>
#include <optional>
#include <string>

class UIColor;
class UIImage;
class UILabel;

// The report pages' own looks: the report status pill, the rating colours and icons and the
// expense type icons and thumbnails. The shared tokens (fonts, palette, cards) stay in
// ListPagesStyler. No instances; main thread only.
class ReportStyler {
public:
    ReportStyler() = delete;

    // The report pill clips and has a `border` outline only for "unreported".
    static void styleReportStatusPill(const std::shared_ptr<UILabel>& label, const std::string& status);
    static void styleRatingLabel(const std::shared_ptr<UILabel>& label, const std::string& rating);

    // Colours of status and rating strings: lower-cased, first match, the table's last row
    // otherwise.
    static std::shared_ptr<UIColor> reportStatusBackgroundColor(const std::string& status);
    static std::shared_ptr<UIColor> reportStatusTextColor(const std::string& status);
    static std::shared_ptr<UIColor> ratingColor(const std::string& rating);

    // Images of kinds and ratings, compared exactly; none outside the tables.
    static std::shared_ptr<UIImage> expenseTypeIcon(const std::optional<std::string>& type);
    static std::shared_ptr<UIImage> expenseTypeThumbnail(const std::optional<std::string>& type);
    static std::shared_ptr<UIImage> ratingIcon(const std::optional<std::string>& rating);
};
