#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/elements/DAVOElement.h"
#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class DAVOTableViewCell;
class UITableView;

// The table element (type "table"): a table view whose whole content comes from script
// functions. The scripts declare row types (the element types a row of that type holds), answer
// counts, types, heights, titles and flags on demand, and fill each row's elements when the
// load-row function hears of its cell. Cells are made per row type, their elements through the
// registry, and reused for rows of the same type.
//
// Answers the table view cannot use are made safe: counts below 0 read as 0, negative or
// non-finite heights as 0, and a row change that does not match what the count functions now
// answer is logged and replaced by a full reload.
//
// Main thread only; every script function runs inside the table view's own questions.
class DAVOTable : public DAVOElement, public UITableViewDataSource, public UITableViewDelegate {
public:
    bool init() override;

    // The first of the view and its superviews, walking up, that is a table view; a view without
    // a superview is never itself examined.
    static std::shared_ptr<UITableView> tableViewFromView(const std::shared_ptr<UIView>& view);

    std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }

    // Appends to the row type's template; the element type's position in it.
    std::size_t createElementType(const std::string& elementType, const std::string& rowType);
    void updateRowsAnimated(bool animated);
    void updateRow(std::size_t row, std::size_t section, bool animated);
    void insertRow(std::int32_t row, std::int32_t section);
    void deleteRow(std::int32_t row, std::int32_t section);
    void showRow(std::int32_t row, std::int32_t section, bool animated);
    bool tableViewContainsRowAtIndexPath(UITableView& tableView, std::int64_t row,
                                         std::int64_t section) const;
    void setScrollOffset(std::uint32_t offset);
    // Truncated toward zero; 0 while pulled down beyond the top.
    std::uint32_t scrollOffset() const;
    void setScrollsToTop(bool scrollsToTop);
    bool scrollsToTop() const;
    // One dictionary per shown row: "rowIndex", "sectionIndex", "elementIDs".
    Value visibleCells() const;

    void setLoadRowCallback(const ScriptValue& callback) { loadRowCallback_ = callback; }
    void setRowTapCallback(const ScriptValue& callback) { rowTapCallback_ = callback; }
    void setRowDeleteCallback(const ScriptValue& callback) { rowDeleteCallback_ = callback; }
    void setRowIsDeletableCallback(const ScriptValue& callback) { rowIsDeletableCallback_ = callback; }
    void setRowHeightCallback(const ScriptValue& callback) { rowHeightCallback_ = callback; }
    void setRowCountCallback(const ScriptValue& callback) { rowCountCallback_ = callback; }
    void setSectionCountCallback(const ScriptValue& callback) { sectionCountCallback_ = callback; }
    void setSectionTitleCallback(const ScriptValue& callback) { sectionTitleCallback_ = callback; }
    void setRowTypeCallback(const ScriptValue& callback) { rowTypeCallback_ = callback; }
    void setRowIsSelectableCallback(const ScriptValue& callback) { rowIsSelectableCallback_ = callback; }

    // Reach cells made afterwards; the height is added to every row at the next layout.
    void setSeparatorHeight(double height) { separatorHeight_ = height; }
    double separatorHeight() const { return separatorHeight_; }
    void setSeparatorColor(std::shared_ptr<UIColor> color) { separatorColor_ = std::move(color); }
    void setSeparatorPadding(const UIEdgeInsets& padding) { separatorPadding_ = padding; }
    const std::string& deleteButtonTitle() const { return deleteButtonTitle_; }

    bool answers(DAVOElementOperation operation) const override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    // Taken so that the general commands act on a table without effect.
    void setText(const std::string&) override {}
    void setFontColor(std::shared_ptr<UIColor>) override {}
    void setFontSize(double) override {}
    void setEnabled(bool) override {}

    // Data source.
    std::size_t numberOfSectionsInTableView(UITableView& tableView) override;
    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    bool tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewCommitEditingStyle(UITableView& tableView, UITableViewCellEditingStyle style,
                                     const NSIndexPath& indexPath) override;

    // Delegate.
    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    double tableViewHeightForHeaderInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView,
                                                            std::size_t section) override;
    std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView& tableView,
                                                                 const NSIndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

private:
    std::shared_ptr<DAVOTableViewCell> makeCell(const std::string& rowType, const std::string& identifier,
                                                bool selectable);
    // The counts the functions answer now, one per section.
    std::vector<std::size_t> answeredCounts();
    // Whether the table view can apply the change against the counts the functions answer now;
    // when not, the change is logged and the whole table reloaded instead.
    bool canApply(std::optional<std::int64_t> insertedRow, std::optional<std::int64_t> deletedRow,
                  std::optional<std::int64_t> reloadedRow, std::int64_t section);
    void reloadInstead();
    static std::vector<Value> indexArguments(std::size_t section, std::size_t row);

    ScriptValue loadRowCallback_;
    ScriptValue rowTapCallback_;
    ScriptValue rowDeleteCallback_;
    ScriptValue rowIsDeletableCallback_;
    ScriptValue rowHeightCallback_;
    ScriptValue rowCountCallback_;
    ScriptValue sectionCountCallback_;
    ScriptValue sectionTitleCallback_;
    ScriptValue rowTypeCallback_;
    ScriptValue rowIsSelectableCallback_;
    std::string deleteButtonTitle_ = "Delete";
    double separatorHeight_ = 0;
    std::shared_ptr<UIColor> separatorColor_;
    std::weak_ptr<UITableView> tableView_;
    std::map<std::string, std::vector<std::string>> elementTypesByRowType_;
    UIEdgeInsets separatorPadding_{};
};
