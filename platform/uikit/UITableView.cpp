#include "platform/uikit/UITableView.h"

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITouch.h"

UITableView::~UITableView() = default;

void UITableView::setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) {
    delegate_ = delegate;
    UIScrollView::setDelegate(delegate);
}

void UITableView::registerNib(const std::shared_ptr<UINib>& nib, const std::string& identifier) {
    nibs_[identifier] = nib;
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier,
                                                                                const NSIndexPath&) {
    auto& pool = reusable_[identifier];
    if (!pool.empty()) {
        auto cell = pool.back();
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto nib = nibs_.find(identifier);
    if (nib == nibs_.end() || !nib->second) return nullptr;
    for (const auto& object : nib->second->instantiateWithOwner(nullptr)) {
        if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(object)) {
            cell->setReuseIdentifier(identifier);
            return cell;
        }
    }
    return nullptr;
}

void UITableView::reloadData() {
    UIKIT_ASSERT_MAIN_THREAD();
    loaded_ = true;
    unhighlight();
    for (auto& row : rows_) {
        if (!row.cell) continue;
        row.cell->removeFromSuperview();
        reusable_[row.cell->reuseIdentifier()].push_back(row.cell);
    }
    rows_.clear();
    rowCounts_.clear();
    selectedRow_.reset();

    auto source = dataSource_.lock();
    if (!source) {
        setContentSize(CGSize{bounds().width(), 0});
        return;
    }
    auto delegate = delegate_.lock();
    std::size_t sections = source->numberOfSectionsInTableView(*this);
    for (std::size_t section = 0; section < sections; ++section)
        rowCounts_.push_back(source->tableViewNumberOfRowsInSection(*this, section));

    double y = 0;
    double width = bounds().width();
    for (std::size_t section = 0; section < sections; ++section) {
        for (std::size_t index = 0; index < rowCounts_[section]; ++index) {
            NSIndexPath indexPath{section, index};
            double height = delegate ? delegate->tableViewHeightForRowAtIndexPath(*this, indexPath)
                                     : UITableViewAutomaticDimension;
            if (height < 0) height = rowHeight_;
            rows_.push_back(Row{indexPath, CGRect(0, y, width, height), nullptr});
            y += height;
        }
    }
    setContentSize(CGSize{width, y});
    // Cells are asked for after every row has its place, as the data source may look at them.
    for (auto& row : rows_) {
        row.cell = source->tableViewCellForRowAtIndexPath(*this, row.indexPath);
        if (!row.cell) continue;
        row.cell->setFrame(row.frame);
        addSubview(row.cell);
    }
}

std::size_t UITableView::numberOfRowsInSection(std::size_t section) const {
    return section < rowCounts_.size() ? rowCounts_[section] : 0;
}

const UITableView::Row* UITableView::rowAt(const NSIndexPath& indexPath) const {
    for (const auto& row : rows_) {
        if (row.indexPath == indexPath) return &row;
    }
    return nullptr;
}

std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath) const {
    const Row* row = rowAt(indexPath);
    return row ? row->cell : nullptr;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const auto& row : rows_) {
        if (row.cell) cells.push_back(row.cell);
    }
    return cells;
}

CGRect UITableView::rectForRowAtIndexPath(const NSIndexPath& indexPath) const {
    const Row* row = rowAt(indexPath);
    return row ? row->frame : CGRect();
}

std::optional<NSIndexPath> UITableView::indexPathForRowAtPoint(CGPoint point) const {
    for (const auto& row : rows_) {
        if (row.frame.contains(point)) return row.indexPath;
    }
    return std::nullopt;
}

void UITableView::selectRowAtIndexPath(const NSIndexPath& indexPath, bool) {
    if (!rowAt(indexPath)) return;
    if (selectedRow_ && *selectedRow_ != indexPath) {
        if (auto cell = cellForRowAtIndexPath(*selectedRow_)) cell->setSelected(false);
    }
    selectedRow_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(true);
}

void UITableView::deselectRowAtIndexPath(const NSIndexPath& indexPath, bool) {
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setSelected(false);
    if (selectedRow_ == indexPath) selectedRow_.reset();
}

void UITableView::layoutSubviews() {
    if (!loaded_) {
        reloadData();
        return;
    }
    double width = bounds().width();
    for (auto& row : rows_) {
        row.frame.size.width = width;
        if (row.cell) row.cell->setFrame(row.frame);
    }
    setContentSize(CGSize{width, contentSize().height});
}

void UITableView::touchesBegan(const Touches& touches, const UIEvent*) {
    if (touches.empty()) return;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    if (!indexPath) return;
    auto delegate = delegate_.lock();
    if (delegate && !delegate->tableViewShouldHighlightRowAtIndexPath(*this, *indexPath)) return;
    highlightedRow_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(*indexPath)) cell->setHighlighted(true);
    if (delegate) delegate->tableViewDidHighlightRowAtIndexPath(*this, *indexPath);
}

void UITableView::touchesMoved(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !highlightedRow_) return;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    if (indexPath != highlightedRow_) unhighlight();
}

void UITableView::touchesEnded(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !highlightedRow_) return;
    NSIndexPath touched = *highlightedRow_;
    auto indexPath = indexPathForRowAtPoint(touches.front()->locationInView(sharedFromThis<UIView>()));
    unhighlight();
    if (indexPath != touched) return;
    selectRowAtIndexPath(touched, false);
    if (auto delegate = delegate_.lock()) delegate->tableViewDidSelectRowAtIndexPath(*this, touched);
}

void UITableView::touchesCancelled(const Touches&, const UIEvent*) {
    unhighlight();
}

void UITableView::unhighlight() {
    if (!highlightedRow_) return;
    NSIndexPath indexPath = *highlightedRow_;
    highlightedRow_.reset();
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->setHighlighted(false);
    if (auto delegate = delegate_.lock()) delegate->tableViewDidUnhighlightRowAtIndexPath(*this, indexPath);
}
