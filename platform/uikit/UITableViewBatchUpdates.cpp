/*
 * Carries a table's stored sections, cells and headers over to the new counts its data source
 * reports. The edit calls open a batch, record changes into one shared list and close it; a depth
 * counter lets only the outermost close apply the list. Applying fetches the new counts, checks
 * them against the changes, maps old indexes to new ones and moves what survives along those maps.
 * The data source must therefore already report the new counts when the outermost batch closes. A
 * mismatch is logged and ends in a full reload.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CATransaction.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"

// Batches: section and row insertions, deletions and reloads, recorded and applied at the end of
// the outermost batch after the consistency check; the rows kept, their heights and their cells
// (the kept cell of the first responder too) move to their new places.

void UITableView::beginUpdates() {
    ++updateDepth_;
}

void UITableView::endUpdates() {
    // An end without a matching begin does nothing, so the depth never drops below zero.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    // The list is taken out before it is applied, so a change recorded while applying starts a new
    // list instead of joining this one.
    std::vector<Change> changes = std::move(pendingChanges_);
    pendingChanges_.clear();
    // An empty batch moves no rows but still has the visible ones measured again.
    if (changes.empty())
        remeasureVisibleRows();
    else
        applyChanges(std::move(changes));
}

void UITableView::performBatchUpdates(const std::function<void()>& updates,
                                      std::function<void(bool)> completion) {
    beginUpdates();
    if (updates) updates();
    // Read before endUpdates(), which empties the list when this is the outermost batch.
    bool animated = std::any_of(pendingChanges_.begin(), pendingChanges_.end(), [](const Change& change) {
        return change.animation != UITableViewRowAnimation::None;
    });
    endUpdates();
    if (!completion) return;
    // Inside an outer batch the depth is still above zero here and the changes are still waiting,
    // so there is no animation to wait for and the delay is 0.
    RunLoop::main().after(animated && updateDepth_ == 0 ? UITableViewRowAnimationDuration : 0,
                          [completion = std::move(completion)] { completion(true); });
}

void UITableView::record(Change::Kind kind, const NSIndexPath& indexPath, UITableViewRowAnimation animation) {
    pendingChanges_.push_back({kind, indexPath, animation});
    // Outside a batch a change is applied at once, as a batch of one.
    if (updateDepth_ == 0) {
        applyChanges(std::move(pendingChanges_));
        pendingChanges_.clear();
    }
}

void UITableView::insertSections(const std::vector<std::size_t>& sections,
                                 UITableViewRowAnimation animation) {
    // The batch keeps the whole vector together. Applied one by one, the first of two insertions
    // would be checked against counts that already include both, and fail. The row 0 in each path
    // is a filler; section changes are read by section only.
    beginUpdates();
    for (std::size_t s : sections) record(Change::Kind::InsertSection, {s, 0}, animation);
    endUpdates();
}

void UITableView::deleteSections(const std::vector<std::size_t>& sections,
                                 UITableViewRowAnimation animation) {
    beginUpdates();
    for (std::size_t s : sections) record(Change::Kind::DeleteSection, {s, 0}, animation);
    endUpdates();
}

void UITableView::reloadSections(const std::vector<std::size_t>& sections,
                                 UITableViewRowAnimation animation) {
    beginUpdates();
    for (std::size_t s : sections) record(Change::Kind::ReloadSection, {s, 0}, animation);
    endUpdates();
}

void UITableView::insertRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    beginUpdates();
    for (const auto& indexPath : indexPaths) record(Change::Kind::InsertRow, indexPath, animation);
    endUpdates();
}

void UITableView::deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    beginUpdates();
    for (const auto& indexPath : indexPaths) record(Change::Kind::DeleteRow, indexPath, animation);
    endUpdates();
}

void UITableView::reloadRowsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                         UITableViewRowAnimation animation) {
    beginUpdates();
    for (const auto& indexPath : indexPaths) record(Change::Kind::ReloadRow, indexPath, animation);
    endUpdates();
}

// Returns the first mismatch as text, or nothing when the batch fits. Deletions and reloads carry
// indexes from before the update, insertions indexes from after it, whatever order they were
// recorded in.
std::optional<std::string> UITableView::inconsistencyOf(const std::vector<Change>& changes,
                                                        const std::vector<std::size_t>& newCounts) const {
    using Kind = Change::Kind;
    std::size_t oldSections = sections_.size();
    // Sets, so a section named twice is counted once.
    std::set<std::size_t> inserted, deleted, reloaded;
    for (const auto& change : changes) {
        std::size_t s = change.indexPath.section;
        if (change.kind == Kind::InsertSection) inserted.insert(s);
        if (change.kind == Kind::DeleteSection || change.kind == Kind::ReloadSection) {
            // Checked before the totals: with each deleted index in range, the unsigned
            // subtraction below can't wrap around.
            if (s >= oldSections)
                return "attempt to delete or reload section " + std::to_string(s) + ", but there are only " +
                       std::to_string(oldSections) + " sections before the update";
            (change.kind == Kind::DeleteSection ? deleted : reloaded).insert(s);
        }
    }
    if (newCounts.size() != oldSections + inserted.size() - deleted.size())
        return "invalid number of sections. The number of sections contained in the table view after the "
               "update (" +
               std::to_string(newCounts.size()) +
               ") must be equal to the number of sections contained in the table view before the update (" +
               std::to_string(oldSections) + "), plus or minus the number of sections inserted or deleted (" +
               std::to_string(inserted.size()) + " inserted, " + std::to_string(deleted.size()) +
               " deleted).";
    // With the total already right, this range check leaves exactly one free new index for each
    // surviving section, so newIndexes can't run out below.
    for (std::size_t s : inserted) {
        if (s >= newCounts.size())
            return "attempt to insert section " + std::to_string(s) + ", but there are only " +
                   std::to_string(newCounts.size()) + " sections after the update";
    }
    // Surviving sections pair up in order: old ones not deleted with new ones not inserted.
    std::vector<std::size_t> newIndexes;
    for (std::size_t n = 0; n < newCounts.size(); ++n) {
        if (!inserted.count(n)) newIndexes.push_back(n);
    }
    // With 3 old sections, 0 deleted and 2 inserted, the free new indexes are 0 and 1: old 1 pairs
    // with 0, old 2 with 1.
    std::size_t next = 0;
    for (std::size_t o = 0; o < oldSections; ++o) {
        if (deleted.count(o)) continue;
        std::size_t n = newIndexes[next++];
        // A reloaded section may change its row count freely, so its rows go unchecked. It has to
        // use up its new index first, or the later sections would pair wrongly.
        if (reloaded.count(o)) continue;
        std::size_t oldRows = sections_[o].rowHeight.size();
        std::set<std::size_t> insertedRows, deletedRows;
        for (const auto& change : changes) {
            if (change.kind == Kind::InsertRow && change.indexPath.section == n)
                insertedRows.insert(change.indexPath.row);
            if ((change.kind == Kind::DeleteRow || change.kind == Kind::ReloadRow) &&
                change.indexPath.section == o) {
                if (change.indexPath.row >= oldRows)
                    return "attempt to delete or reload row " + std::to_string(change.indexPath.row) +
                           " from section " + std::to_string(o) + " which only contains " +
                           std::to_string(oldRows) + " rows before the update";
                // A reloaded row is replaced one for one, so it is range-checked but left out of
                // the count.
                if (change.kind == Kind::DeleteRow) deletedRows.insert(change.indexPath.row);
            }
        }
        // For example, 5 rows with 1 and 3 deleted and one inserted must now be 4.
        if (newCounts[n] != oldRows + insertedRows.size() - deletedRows.size())
            return "invalid number of rows in section " + std::to_string(n) +
                   ". The number of rows contained in an existing section after the update (" +
                   std::to_string(newCounts[n]) +
                   ") must be equal to the number of rows contained in that section before the update (" +
                   std::to_string(oldRows) +
                   "), plus or minus the number of rows inserted or deleted from that section (" +
                   std::to_string(insertedRows.size()) + " inserted, " + std::to_string(deletedRows.size()) +
                   " deleted).";
        for (std::size_t row : insertedRows) {
            if (row >= newCounts[n])
                return "attempt to insert row " + std::to_string(row) + " into section " + std::to_string(n) +
                       ", but there are only " + std::to_string(newCounts[n]) + " rows in section " +
                       std::to_string(n) + " after the update";
        }
    }
    return std::nullopt;
}

void UITableView::applyChanges(std::vector<Change> changes) {
    if (changes.empty()) return;
    // Here the changes are dropped and the reload stands in for them.
    if (!loaded_) {
        reloadData();
        return;
    }
    using Kind = Change::Kind;
    auto source = dataSource_.lock();
    std::vector<std::size_t> newCounts;
    // With the data source gone the counts stay empty, which passes the check only if the batch
    // deletes every section.
    if (source) {
        std::size_t count = source->numberOfSectionsInTableView(*this);
        for (std::size_t s = 0; s < count; ++s)
            newCounts.push_back(source->tableViewNumberOfRowsInSection(*this, s));
    }
    // None of the table's sections or cells have been touched yet, so the reload doesn't start
    // from a half-applied batch.
    if (auto reason = inconsistencyOf(changes, newCounts)) {
        SystemLog::write("Invalid update: " + *reason);
        inconsistencies_.push_back(*reason);
        reloadData();
        return;
    }

    bool animated = false;
    std::set<std::size_t> inserted, deleted, reloaded;
    for (const auto& change : changes) {
        animated = animated || change.animation != UITableViewRowAnimation::None;
        if (change.kind == Kind::InsertSection) inserted.insert(change.indexPath.section);
        if (change.kind == Kind::DeleteSection) deleted.insert(change.indexPath.section);
        if (change.kind == Kind::ReloadSection) reloaded.insert(change.indexPath.section);
    }

    // Old section (or row) to new, or -1 when it goes.
    std::vector<long> sectionMap(sections_.size(), -1);
    // Deleted and reloaded sections keep an empty row map and a -1 in sectionMap, so their cells
    // and headers count as gone.
    std::vector<std::vector<long>> rowMaps(sections_.size());
    std::vector<Section> next(newCounts.size());
    std::vector<char> filled(newCounts.size(), 0);
    std::vector<std::size_t> newIndexes;
    for (std::size_t n = 0; n < newCounts.size(); ++n) {
        if (!inserted.count(n)) newIndexes.push_back(n);
    }
    std::size_t nextIndex = 0;
    // Pairs sections just as inconsistencyOf() does. The two loops must stay alike, since indexing
    // newIndexes relies on that check.
    for (std::size_t o = 0; o < sections_.size(); ++o) {
        if (deleted.count(o)) continue;
        std::size_t n = newIndexes[nextIndex++];
        if (reloaded.count(o)) continue;
        sectionMap[o] = static_cast<long>(n);
        Section& old = sections_[o];
        std::set<std::size_t> goneRows, reloadedRows, newRows;
        for (const auto& change : changes) {
            if (change.kind == Kind::DeleteRow && change.indexPath.section == o)
                goneRows.insert(change.indexPath.row);
            if (change.kind == Kind::ReloadRow && change.indexPath.section == o)
                reloadedRows.insert(change.indexPath.row);
            if (change.kind == Kind::InsertRow && change.indexPath.section == n)
                newRows.insert(change.indexPath.row);
        }
        Section fresh = freshSection(n, newCounts[n]);
        // The header's state belongs to the section, not its rows, so it is carried over; inserted
        // and reloaded sections start without it.
        fresh.hasHeaderView = old.hasHeaderView;
        fresh.headerHeight = old.headerHeight;
        fresh.headerMeasured = old.headerMeasured;
        auto& rowMap = rowMaps[o];
        rowMap.assign(old.rowHeight.size(), -1);
        std::size_t newRow = 0;
        // Kept rows fill, in order, the new places no insertion claims. With 4 rows, old row 1
        // deleted and new row 0 inserted, the map becomes 1, -1, 2, 3.
        for (std::size_t row = 0; row < old.rowHeight.size(); ++row) {
            if (goneRows.count(row)) continue;
            while (newRows.count(newRow)) ++newRow;
            if (newRow >= fresh.rowHeight.size()) break;
            // A reloaded row uses up its place but stays -1 in the map, so it loses its cell and
            // its old height.
            if (!reloadedRows.count(row)) {
                rowMap[row] = static_cast<long>(newRow);
                // The fresh section holds the heights the delegate gives now; a row it leaves
                // automatic keeps what its cell measured.
                if (!fresh.rowFixed[newRow]) fresh.rowHeight[newRow] = old.rowHeight[row];
            }
            ++newRow;
        }
        next[n] = std::move(fresh);
        filled[n] = 1;
    }
    // What is left are the inserted and reloaded sections.
    for (std::size_t n = 0; n < newCounts.size(); ++n) {
        if (!filled[n]) next[n] = freshSection(n, newCounts[n]);
    }

    // Where a row goes, or nothing when it goes away.
    auto movedRow = [&](const NSIndexPath& indexPath) -> std::optional<NSIndexPath> {
        long s = indexPath.section < sectionMap.size() ? sectionMap[indexPath.section] : -1;
        long row = s >= 0 && indexPath.row < rowMaps[indexPath.section].size()
                       ? rowMaps[indexPath.section][indexPath.row]
                       : -1;
        if (row < 0) return std::nullopt;
        return NSIndexPath{static_cast<std::size_t>(s), static_cast<std::size_t>(row)};
    };
    // Built as a separate map: moving in place, a row shifted from 0 to 1 would overwrite the cell
    // of row 1 before that one had moved.
    std::map<NSIndexPath, std::shared_ptr<UITableViewCell>> moved;
    for (auto& [indexPath, cell] : visible_) {
        if (auto to = movedRow(indexPath))
            moved[*to] = cell;
        else
            enqueue(cell);
    }
    visible_ = std::move(moved);
    // The editing row is stored apart from visible_, so it is mapped on its own; a deleted or
    // reloaded row gives up its editing cell.
    if (editingCell_) {
        if (auto to = movedRow(editingRow_))
            editingRow_ = *to;
        else
            releaseEditingCell();
    }
    std::map<std::size_t, std::shared_ptr<UIView>> movedHeaders;
    for (auto& [section, header] : visibleHeaders_) {
        // A header follows its section even when none of the section's rows survive.
        long s = section < sectionMap.size() ? sectionMap[section] : -1;
        if (s < 0) {
            header->removeFromSuperview();
            continue;
        }
        movedHeaders[static_cast<std::size_t>(s)] = header;
    }
    visibleHeaders_ = std::move(movedHeaders);
    // Footer bands hold only the data source's titles: the next pass makes them afresh.
    for (auto& [section, footer] : visibleFooters_) footer->removeFromSuperview();
    visibleFooters_.clear();
    unhighlight();
    // The selected and swiped rows are paths in the old numbering and are not mapped, so they are
    // dropped.
    selectedRow_.reset();
    swipedRow_.reset();
    // Replaced only now, because the maps were built from the old sections; the update after it
    // then finds sections and cells in the same numbering.
    sections_ = std::move(next);
    updateVisibleRows();
    // One animated change is enough to count the whole batch as animated.
    if (animated) CATransaction::noteAnimation(UITableViewRowAnimationDuration);
}
