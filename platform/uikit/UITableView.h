#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableViewDelegate.h"

class UINib;
class UITableViewCell;

enum class UITableViewCellSeparatorStyle { None, SingleLine };
enum class UITableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic = 100 };
enum class UITableViewScrollPosition { None, Top, Middle, Bottom };

// How long row insertions, deletions and reloads animate, on the run loop's clock.
inline constexpr double UITableViewRowAnimationDuration = 0.3;
// The space above each section header when neither the table nor its appearance sets one.
inline constexpr double UITableViewAutomaticSectionHeaderTopPadding = 22;
// The title of the swipe-delete button when the delegate gives none.
inline constexpr const char* UITableViewDefaultDeleteTitle = "Delete";

// A scrolling list of rows in sections, made by its data source and sized by its delegate.
//
// Layout: sections are stacked from the top, each a header (with the header top padding above
// it when the section has a header view), its rows and its footer band; the table footer view
// ends the content,
// whose height is the sum of all. A row's height is the delegate's, else the table's rowHeight;
// an automatic height is the fitting height of the cell that shows the row, measured each time
// a cell is given the row's content (a reused cell fits what it holds now, not what the row's
// last cell held), and its estimate until a cell has shown it. Only the rows inside the bounds
// have cells in the view tree: cells of rows that scroll out go to the reuse pool and rows that
// scroll in take cells from it.
// The one exception is the cell that holds the window's first responder (an input being edited):
// when its row scrolls out, the cell stays in the table at its row's place, outside the bounds,
// neither visible nor reusable, so that editing goes on; it goes to the pool once editing has
// ended, and is shown again, as it is, when its row scrolls back in first. A reload, or a batch
// that deletes or reloads its row, ends its editing.
//
// Changes: reloadData asks for everything again. Section and row insertions, deletions and
// reloads, alone or in a batch (beginUpdates/endUpdates or performBatchUpdates, nested), are
// applied at the batch's end, after the platform's consistency check: the data source's new
// counts must equal the old counts plus insertions minus deletions. A batch that fails it is
// logged and recorded as an inconsistency, and the table reloads all its data instead. A batch
// with changes asks the delegate for every row's height again: a row it gives one takes it, a
// row of automatic height keeps what its cell measured. A batch without changes measures the
// shown rows of automatic height again and recomputes the content size.
// Deletions use the indexes from before the batch, insertions those after it. Animated changes
// end after UITableViewRowAnimationDuration and count for the open CATransaction.
//
// Touches: a finger down on a row highlights it (when the delegate allows), lifting it on the
// same row unhighlights it and selects it (when the delegate does not refuse) and tells the
// delegate; moving off the row or a cancelled touch only unhighlights. Rows that the data source
// lets edit can be swiped open and their delete button tapped (the swipe-delete driver).
//
// Main thread only. Make tables with std::make_shared.
class UITableView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
    ~UITableView() override;

    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    // A new data source is asked for everything at the table's next layout, as the platform asks:
    // rows loaded from the one before (or from none) are not kept.
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource);
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate);

    // Process-wide defaults that tables take unless they set their own.
    struct Appearance {
        std::optional<double> sectionHeaderTopPadding;
    };
    static Appearance& appearance();

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height);
    double estimatedSectionHeaderHeight() const { return estimatedSectionHeaderHeight_; }
    void setEstimatedSectionHeaderHeight(double height);
    double sectionHeaderTopPadding() const;
    void setSectionHeaderTopPadding(double padding);
    UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(UITableViewCellSeparatorStyle style) { separatorStyle_ = style; }
    // Placed below the last section at its own height and the table's width.
    std::shared_ptr<UIView> tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(const std::shared_ptr<UIView>& view);

    // Cells for the identifier are made from the nib, whose first object is the cell.
    void registerNib(const std::shared_ptr<UINib>& nib, const std::string& identifier);
    // A cell handed back for reuse, else a new one from the registered nib; nothing when no
    // nib is registered for the identifier.
    std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier,
                                                                       const NSIndexPath& indexPath);

    void reloadData();
    // Whether the rows have been asked for yet (first layout or reload); changes before that
    // only load the table.
    bool hasLoadedData() const { return loaded_; }
    // The committed counts: those of the last reload or applied batch.
    std::size_t numberOfSections() const { return sections_.size(); }
    std::size_t numberOfRowsInSection(std::size_t section) const;
    // The cell shown for the row, or nothing when the row is not visible.
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath& indexPath) const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    // The row a shown cell stands for; nothing for a cell that shows no row.
    std::optional<NSIndexPath> indexPathForCell(const std::shared_ptr<UITableViewCell>& cell) const;
    // In order.
    std::vector<NSIndexPath> indexPathsForVisibleRows() const;
    // The header view shown for the section, or nothing. A section with a title but no view of
    // its own (or a fixed header height without either) shows a UITableViewHeaderFooterView.
    std::shared_ptr<UIView> headerViewForSection(std::size_t section) const;
    // The footer band shown for the section (a UITableViewHeaderFooterView), or nothing.
    std::shared_ptr<UIView> footerViewForSection(std::size_t section) const;
    // In the table's content coordinates.
    CGRect rectForRowAtIndexPath(const NSIndexPath& indexPath) const;
    CGRect rectForHeaderInSection(std::size_t section) const;
    CGRect rectForFooterInSection(std::size_t section) const;
    std::optional<NSIndexPath> indexPathForRowAtPoint(CGPoint point) const;
    std::optional<NSIndexPath> indexPathForSelectedRow() const { return selectedRow_; }
    // In code: the delegate is not told.
    void selectRowAtIndexPath(const NSIndexPath& indexPath, bool animated);
    void deselectRowAtIndexPath(const NSIndexPath& indexPath, bool animated);
    void scrollToRowAtIndexPath(const NSIndexPath& indexPath, UITableViewScrollPosition position,
                                bool animated);

    // Batches of changes.
    virtual void beginUpdates();
    virtual void endUpdates();
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion);
    void insertSections(const std::vector<std::size_t>& sections, UITableViewRowAnimation animation);
    void deleteSections(const std::vector<std::size_t>& sections, UITableViewRowAnimation animation);
    void reloadSections(const std::vector<std::size_t>& sections, UITableViewRowAnimation animation);
    void insertRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                UITableViewRowAnimation animation);
    void deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                UITableViewRowAnimation animation);
    void reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                UITableViewRowAnimation animation);
    // The reasons of batches that failed the consistency check, oldest first.
    const std::vector<std::string>& inconsistencies() const { return inconsistencies_; }

    // Editing: setEditing(false) also closes an open swipe.
    bool isEditing() const { return editing_; }
    void setEditing(bool editing, bool animated);
    // Swipe-delete driver: the user swipes the row open (its delete button's title, or nothing
    // when the row cannot be swiped), then taps the delete button, which commits the delete
    // editing style and leaves the swipe open until editing ends.
    std::optional<std::string> swipeRowAtIndexPath(const NSIndexPath& indexPath);
    bool tapDeleteConfirmationButton();
    std::optional<NSIndexPath> swipedRow() const { return swipedRow_; }

    void setBounds(const CGRect& bounds) override;
    void layoutSubviews() override;
    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesMoved(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;
    void touchesCancelled(const Touches& touches, const UIEvent* event) override;

    // Bookkeeping for UIWindow: the first responder inside the table's subtree resigned, so the
    // cell kept for it off screen goes to the reuse pool at the next layout.
    void firstResponderDidResign();

private:
    // The height a row's cell or a section's header fits in at the width.
    static double fittingHeight(UIView& view, double width);
    struct Section {
        bool hasHeaderView = false;
        double headerTop = 0;     // below the padding
        double headerHeight = 0;  // the measured or given height, or the estimate
        bool headerMeasured = false;
        bool hasHeaderTitle = false;
        double footerTop = 0;
        double footerHeight = 0;  // fixed: the delegate's, or a title's band
        bool hasFooterTitle = false;
        std::vector<double> rowTop;
        std::vector<double> rowHeight;
        // The delegate or the table's rowHeight fixes the row's height: no cell measures it.
        std::vector<char> rowFixed;
    };
    struct Change {
        enum class Kind { InsertSection, DeleteSection, ReloadSection, InsertRow, DeleteRow, ReloadRow } kind;
        NSIndexPath indexPath;  // a section change uses only the section
        UITableViewRowAnimation animation;
    };

    void record(Change::Kind kind, const NSIndexPath& indexPath, UITableViewRowAnimation animation);
    void applyChanges(std::vector<Change> changes);
    // An update pass without changes: the shown rows of automatic height are measured again.
    void remeasureVisibleRows();
    std::optional<std::string> inconsistencyOf(const std::vector<Change>& changes,
                                               const std::vector<std::size_t>& newCounts) const;
    void loadCounts();
    Section freshSection(std::size_t section, std::size_t rows) const;
    double fixedRowHeight(const NSIndexPath& indexPath) const;
    double estimatedRowHeightAt(const NSIndexPath& indexPath) const;
    void computeLayout();
    // Makes, reuses and places the cells and headers of the rows inside the bounds.
    void updateVisibleRows();
    void enqueue(const std::shared_ptr<UITableViewCell>& cell);
    bool holdsFirstResponder(const UITableViewCell& cell) const;
    // The kept cell goes to the reuse pool (ending its editing when it still holds the focus).
    void releaseEditingCell();
    const Section* sectionAt(std::size_t section) const;
    bool hasRow(const NSIndexPath& indexPath) const;
    void unhighlight();

    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    double rowHeight_ = 44;
    double estimatedRowHeight_ = UITableViewAutomaticDimension;
    double sectionHeaderHeight_ = UITableViewAutomaticDimension;
    double estimatedSectionHeaderHeight_ = UITableViewAutomaticDimension;
    std::optional<double> sectionHeaderTopPadding_;
    UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyle::SingleLine;
    std::shared_ptr<UIView> tableFooterView_;
    std::map<std::string, std::shared_ptr<UINib>> nibs_;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> reusable_;
    std::vector<Section> sections_;
    std::map<NSIndexPath, std::shared_ptr<UITableViewCell>> visible_;
    // The cell holding the first responder whose row is out of the bounds, and that row.
    std::shared_ptr<UITableViewCell> editingCell_;
    NSIndexPath editingRow_;
    std::map<std::size_t, std::shared_ptr<UIView>> visibleHeaders_;
    std::map<std::size_t, std::shared_ptr<UIView>> visibleFooters_;
    bool loaded_ = false;
    bool updatingVisibleRows_ = false;
    int updateDepth_ = 0;
    std::vector<Change> pendingChanges_;
    std::vector<std::string> inconsistencies_;
    bool editing_ = false;
    std::optional<NSIndexPath> swipedRow_;
    std::optional<NSIndexPath> highlightedRow_;
    std::optional<NSIndexPath> selectedRow_;
};
