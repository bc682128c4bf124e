#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UIScrollView.h"

class UINib;
class UITableViewCell;
class UITableViewDataSource;
class UITableViewDelegate;

enum class UITableViewCellSeparatorStyle { None, SingleLine };

// A scrolling list of rows in sections, made by its data source and sized by its delegate.
// Every row has its cell in the view tree (rows are stacked from the top; there is no
// scrolling-driven reuse). reloadData hands the old cells back for reuse and asks for the rows
// again; the first layout loads the rows when nothing has yet.
//
// Touches: a finger down on a row highlights it (when the delegate allows), lifting it on the
// same row unhighlights it, selects it and tells the delegate; moving off the row or a
// cancelled touch only unhighlights.
//
// Main thread only. Make tables with std::make_shared.
class UITableView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
    ~UITableView() override;

    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource) { dataSource_ = dataSource; }
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate);

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height) { rowHeight_ = height; }
    UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(UITableViewCellSeparatorStyle style) { separatorStyle_ = style; }

    // Cells for the identifier are made from the nib, whose first object is the cell.
    void registerNib(const std::shared_ptr<UINib>& nib, const std::string& identifier);
    // A cell handed back for reuse, else a new one from the registered nib; nothing when no
    // nib is registered for the identifier.
    std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier,
                                                                       const NSIndexPath& indexPath);

    void reloadData();
    std::size_t numberOfSections() const { return rowCounts_.size(); }
    std::size_t numberOfRowsInSection(std::size_t section) const;
    // The cell shown for the row, or nothing.
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath& indexPath) const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    // In the table's content coordinates.
    CGRect rectForRowAtIndexPath(const NSIndexPath& indexPath) const;
    std::optional<NSIndexPath> indexPathForRowAtPoint(CGPoint point) const;
    std::optional<NSIndexPath> indexPathForSelectedRow() const { return selectedRow_; }
    // In code: the delegate is not told.
    void selectRowAtIndexPath(const NSIndexPath& indexPath, bool animated);
    void deselectRowAtIndexPath(const NSIndexPath& indexPath, bool animated);

    void layoutSubviews() override;
    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesMoved(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;
    void touchesCancelled(const Touches& touches, const UIEvent* event) override;

private:
    struct Row {
        NSIndexPath indexPath;
        CGRect frame;
        std::shared_ptr<UITableViewCell> cell;
    };

    const Row* rowAt(const NSIndexPath& indexPath) const;
    void unhighlight();

    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    double rowHeight_ = 44;
    UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyle::SingleLine;
    std::map<std::string, std::shared_ptr<UINib>> nibs_;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> reusable_;
    std::vector<std::size_t> rowCounts_;
    std::vector<Row> rows_;
    bool loaded_ = false;
    std::optional<NSIndexPath> highlightedRow_;
    std::optional<NSIndexPath> selectedRow_;
};
