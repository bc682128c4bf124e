#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITableViewHeaderFooterView.h"
#include "platform/uikit/UIWindow.h"

// The visible cells: the cells, headers and footer bands of what lies inside the bounds, the
// reuse pool that cells of rows scrolled out go to, and the cell kept out of sight for the first
// responder while its row is out of the bounds.

namespace {
std::shared_ptr<UIView> titleBand(const std::optional<std::string>& title) {
    auto band = std::make_shared<UITableViewHeaderFooterView>();
    band->textLabel()->setText(title.value_or(""));
    return band;
}
}  // namespace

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

void UITableView::enqueue(const std::shared_ptr<UITableViewCell>& cell) {
    cell->removeFromSuperview();
    reusable_[cell->reuseIdentifier()].push_back(cell);
}

bool UITableView::holdsFirstResponder(const UITableViewCell& cell) const {
    auto win = window();
    auto responder = win ? std::dynamic_pointer_cast<UIView>(win->firstResponder()) : nullptr;
    return responder && responder->isDescendantOfView(&cell);
}

void UITableView::releaseEditingCell() {
    if (auto cell = std::exchange(editingCell_, nullptr)) enqueue(cell);
}

void UITableView::firstResponderDidResign() {
    if (editingCell_ && !holdsFirstResponder(*editingCell_)) setNeedsLayout();
}

void UITableView::updateVisibleRows() {
    if (updatingVisibleRows_) return;
    updatingVisibleRows_ = true;
    auto source = dataSource_.lock();
    auto delegate = delegate_.lock();
    double width = bounds().width();
    auto hasHeaderBand = [](const Section& section) {
        return section.hasHeaderView || section.headerHeight > 0 || section.rowHeight.empty() ||
               section.hasHeaderTitle;
    };
    auto inWindow = [](double top, double height, double minY, double maxY) {
        return height > 0 ? top < maxY && top + height > minY : top >= minY && top < maxY;
    };
    if (editingCell_ && !holdsFirstResponder(*editingCell_)) releaseEditingCell();

    // Automatic heights settle as each pass measures the rows and headers it newly shows, which
    // move what lies below them; the passes go on until nothing moves, however far the estimates
    // were off. A pass that moves something shows a row or header it did not show before, so a
    // pass per row and header bounds them; the bound only stops cells that never settle.
    std::size_t maxPasses = 1 + sections_.size();
    for (const Section& section : sections_) maxPasses += section.rowHeight.size();
    for (std::size_t pass = 0; pass < maxPasses; ++pass) {
        computeLayout();
        double minY = bounds().minY(), maxY = bounds().maxY();
        std::vector<NSIndexPath> wantedRows;
        std::vector<std::size_t> wantedHeaders;
        std::vector<std::size_t> wantedFooters;
        if (bounds().height() > 0) {
            for (std::size_t s = 0; s < sections_.size(); ++s) {
                const Section& section = sections_[s];
                if (section.headerTop > maxY) break;
                // A header not yet measured is asked for even at no estimate: its view may fit
                // a height the estimate did not give it.
                if ((hasHeaderBand(section) || !section.headerMeasured) &&
                    inWindow(section.headerTop, section.headerHeight, minY, maxY))
                    wantedHeaders.push_back(s);
                for (std::size_t row = 0; row < section.rowHeight.size(); ++row) {
                    if (inWindow(section.rowTop[row], section.rowHeight[row], minY, maxY))
                        wantedRows.push_back({s, row});
                }
                if ((section.footerHeight > 0 || section.hasFooterTitle) &&
                    inWindow(section.footerTop, section.footerHeight, minY, maxY))
                    wantedFooters.push_back(s);
            }
        }

        std::set<NSIndexPath> wantedRowSet(wantedRows.begin(), wantedRows.end());
        for (auto it = visible_.begin(); it != visible_.end();) {
            if (wantedRowSet.count(it->first)) {
                ++it;
                continue;
            }
            if (holdsFirstResponder(*it->second)) {
                releaseEditingCell();
                editingCell_ = it->second;
                editingRow_ = it->first;
            } else {
                enqueue(it->second);
            }
            it = visible_.erase(it);
        }
        // The section bands that left the bounds leave the view tree.
        auto dropUnwanted = [](std::map<std::size_t, std::shared_ptr<UIView>>& shown,
                               const std::vector<std::size_t>& wanted) {
            std::set<std::size_t> wantedSet(wanted.begin(), wanted.end());
            for (auto it = shown.begin(); it != shown.end();) {
                if (wantedSet.count(it->first)) {
                    ++it;
                    continue;
                }
                it->second->removeFromSuperview();
                it = shown.erase(it);
            }
        };
        dropUnwanted(visibleHeaders_, wantedHeaders);
        dropUnwanted(visibleFooters_, wantedFooters);

        bool changed = false;
        for (std::size_t s : wantedHeaders) {
            if (visibleHeaders_.count(s) || s >= sections_.size()) continue;
            Section& section = sections_[s];
            auto header = delegate ? delegate->tableViewViewForHeaderInSection(*this, s) : nullptr;
            if (!header && (section.hasHeaderTitle || (section.headerMeasured && section.headerHeight > 0)))
                header =
                    titleBand(source ? source->tableViewTitleForHeaderInSection(*this, s) : std::nullopt);
            if (!header) {
                // No view: an automatic header has no height, whatever its estimate said.
                if (!section.headerMeasured) {
                    changed = changed || section.headerHeight != 0;
                    section.headerHeight = 0;
                    section.headerMeasured = true;
                }
                continue;
            }
            bool banded = hasHeaderBand(section);
            if (!section.headerMeasured) {
                double height = fittingHeight(*header, width);
                changed = changed || height != section.headerHeight;
                section.headerHeight = height;
                section.headerMeasured = true;
            }
            // Asked for only to be measured, a header that fits no height takes no place.
            if (!banded && section.headerHeight == 0) continue;
            if (!section.hasHeaderView) changed = true;
            section.hasHeaderView = true;
            visibleHeaders_[s] = header;
            addSubview(header);
            header->setFrame(CGRect(0, section.headerTop, width, section.headerHeight));
            if (delegate) delegate->tableViewWillDisplayHeaderView(*this, header, s);
        }
        for (std::size_t s : wantedFooters) {
            if (visibleFooters_.count(s) || s >= sections_.size()) continue;
            auto footer =
                titleBand(source ? source->tableViewTitleForFooterInSection(*this, s) : std::nullopt);
            visibleFooters_[s] = footer;
            addSubview(footer);
            footer->setFrame(CGRect(0, sections_[s].footerTop, width, sections_[s].footerHeight));
            if (delegate) delegate->tableViewWillDisplayFooterView(*this, footer, s);
        }
        for (const auto& indexPath : wantedRows) {
            if (visible_.count(indexPath) || !hasRow(indexPath)) continue;
            std::shared_ptr<UITableViewCell> cell;
            bool filled = false;
            if (editingCell_ && editingRow_ == indexPath) {
                cell = std::exchange(editingCell_, nullptr);
            } else if (source) {
                cell = source->tableViewCellForRowAtIndexPath(*this, indexPath);
                filled = true;
            }
            if (!cell || !hasRow(indexPath)) continue;
            Section& section = sections_[indexPath.section];
            // A cell given the row's content is measured as it now is; the kept cell of the
            // first responder comes back as it was, already measured while out of sight.
            if (filled && !section.rowFixed[indexPath.row]) {
                double height = fittingHeight(*cell, width);
                changed = changed || height != section.rowHeight[indexPath.row];
                section.rowHeight[indexPath.row] = height;
            }
            visible_[indexPath] = cell;
            cell->setFrame(CGRect(0, section.rowTop[indexPath.row], width, section.rowHeight[indexPath.row]));
            addSubview(cell);
            if (delegate) delegate->tableViewWillDisplayCell(*this, cell, indexPath);
        }
        if (!changed) break;
    }

    computeLayout();
    for (auto& [indexPath, cell] : visible_) {
        if (!hasRow(indexPath)) continue;
        const Section& section = sections_[indexPath.section];
        cell->setFrame(CGRect(0, section.rowTop[indexPath.row], width, section.rowHeight[indexPath.row]));
    }
    if (editingCell_) editingCell_->setFrame(rectForRowAtIndexPath(editingRow_));
    for (auto& [s, header] : visibleHeaders_) {
        if (s < sections_.size())
            header->setFrame(CGRect(0, sections_[s].headerTop, width, sections_[s].headerHeight));
    }
    for (auto& [s, footer] : visibleFooters_) {
        if (s < sections_.size())
            footer->setFrame(CGRect(0, sections_[s].footerTop, width, sections_[s].footerHeight));
    }
    updatingVisibleRows_ = false;
}
