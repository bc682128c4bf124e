#pragma once

#include <memory>

#include "app/inbox/InboxTaskViewController.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class CAGradientLayer;
class InboxTaskTable;
class NSLayoutConstraint;
class UITableView;
class UIView;

// Template of the tasks that list items in a table inside their card. The table's top and
// bottom edges fade out over TABLE_VIEW_FADE_HEIGHT points while its rows scroll under them.
// A subclass places the table, is its data source and delegate, and fills its cells: the table's
// rows, their cells and heights are those of the subclass's row kinds (`rowKinds`), for the
// rows it counts. Main thread only.
class GenericInboxTableTaskViewController : public InboxTaskViewController,
                                            public UITableViewDelegate,
                                            public UITableViewDataSource {
public:
    static constexpr double TABLE_VIEW_FADE_HEIGHT = 10;

    GenericInboxTableTaskViewController();
    explicit GenericInboxTableTaskViewController(std::string nibName);

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<CAGradientLayer>& tableViewMaskLayer() const { return tableViewMaskLayer_; }
    virtual std::shared_ptr<NSLayoutConstraint> tableViewHeightContraint() const {
        return tableViewHeightContraint_;
    }
    virtual void setTableViewHeightContraint(std::shared_ptr<NSLayoutConstraint> constraint) {
        tableViewHeightContraint_ = std::move(constraint);
    }

    // The kinds of the table's rows; none by default.
    virtual const InboxTaskTable& rowKinds() const;
    // How many rows the table has (none by default), and the kind of each, an index into
    // `rowKinds()` (the first by default).
    virtual std::size_t rowCount() const { return 0; }
    virtual std::size_t kindOfRow(std::size_t row) const { return 0; }

    // Places the table in `holder` as the row kinds install it (InboxTaskTable::install), fed by
    // this task, keeps its height constraint and fades its edges.
    void installTable(const std::shared_ptr<UIView>& holder, bool pinBottom = true);
    // The table's height, through its height constraint; nothing before the table is installed.
    void setTableHeight(double height);
    // The rows' heights summed.
    double rowsHeight() const;

    // True on a view's first use (its tag 0, which becomes 1), false after.
    virtual bool markFirstUse(UIView& view);
    // Makes the fade mask the table's; once, after the table is placed.
    virtual void setUpTableViewMask();
    // Fits the mask to the table's current size.
    virtual void updateTableViewMask();
    // Keeps the mask over the visible part of the table.
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // One section of `rowCount()` rows, each a cell of its kind and as high as its kind says.
    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<NSLayoutConstraint> tableViewHeightContraint_;
    std::shared_ptr<CAGradientLayer> tableViewMaskLayer_;
};
