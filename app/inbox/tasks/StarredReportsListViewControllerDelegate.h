#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"
#include "app/runtime/ScriptValue.h"

class GenericSingleTextFieldListItem;
class GenericSingleTextFieldViewCell;
class SearchBarPanel;
class StarredReportListItem;
class StarredReportTableViewCell;
class UITextField;

// The full list of starred reports ("StarredReportsController" pages): report rows and plain
// text lines under a search field. The page filters nothing itself: every edit of the search
// text goes to the banner model's "onFilterTextChanged" and the scripts send the rows to show.
// A row of another type, or one lacking a key it needs, is logged and left out.
// Main thread only.
class StarredReportsListViewControllerDelegate
    : public ListViewControllerDelegate,
      public std::enable_shared_from_this<StarredReportsListViewControllerDelegate> {
public:
    const std::string STARRED_REPORT_CELL_ID = "starred_report";
    const std::string SINGLE_TEXT_FIELD = "generic.single.text.field";

    const std::shared_ptr<SearchBarPanel>& searchBarPanel() const { return searchBarPanel_; }
    const ScriptValue& onFilterTextChangedCallback() const { return onFilterTextChangedCallback_; }

    int sectionSpacing() override;
    // A white table that does not bounce.
    void didCreateTableView(const std::shared_ptr<UITableView>& tableView) override;
    // Estimates 58 text line, 133 otherwise. A row of an unknown type, or lacking a key, is
    // logged and left out.
    const ListRowKinds& rowKinds() const override;
    // Builds the search panel and answers 60.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    // Changes nothing; 60.
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;

    virtual void configureStarredReportCell(const std::shared_ptr<StarredReportTableViewCell>& cell,
                                            const std::shared_ptr<StarredReportListItem>& item);
    virtual void configureSingleTextFieldCell(const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
                                              const std::shared_ptr<GenericSingleTextFieldListItem>& item);
    // The search icon shows only on an empty field; the whole text goes to the scripts.
    virtual void filterFieldDidChange(const std::shared_ptr<UITextField>& textField);

private:
    std::shared_ptr<SearchBarPanel> searchBarPanel_;
    ScriptValue onFilterTextChangedCallback_;
};
