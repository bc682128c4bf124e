#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class BaseReportListItem;
class GenericPlaceholderListItem;
class GenericPlaceholderViewCell;
class ReportViewCell;
class SectionHeaderListItem;
class SectionHeaderViewCell;

// The rows of the reports tab ("ReportsController" pages): report cards under section headers,
// a loading row while the scripts fetch more, and an empty-state placeholder. A row type the tab
// does not know is logged and kept as an empty row of no height.
class ReportsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const std::string REPORT_CELL_ID = "report";
    const std::string SECTION_HEADER_CELL_ID = "sectionHeader";
    const std::string PLACEHOLDER = "generic_placeholder";
    const std::string LOADING_MORE_ID = "loadingMore";

    int sectionSpacing() override;
    // No banner. Heights 350 placeholder, 400 loading row, 100 otherwise.
    const ListRowKinds& rowKinds() const override;

    // The texts, the status capitalised, then the pill's colours from the status as given.
    virtual void configureReportCell(const std::shared_ptr<ReportViewCell>& cell,
                                     const std::shared_ptr<BaseReportListItem>& item);
    virtual void configureSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                            const std::shared_ptr<SectionHeaderListItem>& item);
    // Texts, the button's title (none without "buttonLabelText") and function, "empty-report".
    virtual void configurePlaceholderCell(const std::shared_ptr<GenericPlaceholderViewCell>& cell,
                                          const std::shared_ptr<GenericPlaceholderListItem>& item);
};
