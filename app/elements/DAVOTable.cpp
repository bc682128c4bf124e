/*
 * Bridges UITableView's data source and delegate questions to script functions. Each question
 * becomes a call with the section and row, and the answer is converted to a value the table view
 * can use. A cell request asks for the row type, dequeues or builds a cell from that type's
 * template, then hands its element identifiers to the load-row function. Row changes run the other
 * way: the scripts change their model first, then canApply compares the new counts with those the
 * table view still holds before any animated update. The table view is held weakly, so its users
 * lock it first.
 */
#include "app/elements/DAVOTable.h"

#include <cmath>
#include <limits>

#include "app/elements/DAVOElementManager.h"
#include "app/elements/DAVOTableViewCell.h"
#include "app/elements/ElementStyle.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(DAVOTable);

namespace {
constexpr double kHeaderHeight = 25;
constexpr double kHeaderViewHeight = 30;
constexpr double kHeaderGrey = 0.9686274528503418;  // 247/255 in single precision
constexpr double kHeaderFontSize = 14;
// A count past this is taken as this: the table view lays out every row it is told of.
constexpr double kMaximumCount = std::numeric_limits<std::int32_t>::max();

// A count from a script answer: NaN and values below 0 give 0.
std::size_t countFromNumber(double number) {
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // here.
    if (!(number > 0)) return 0;
    // The limit is applied before the cast, because converting a double outside the target's range
    // is undefined. 2.9 gives 2, and infinity gives kMaximumCount.
    return static_cast<std::size_t>(std::min(std::trunc(number), kMaximumCount));
}

// A height the table view can lay out: negative and non-finite values give 0.
double usableHeight(double height) {
    return std::isfinite(height) && height > 0 ? height : 0;
}
}  // namespace

// Needs the object to be owned by a shared pointer already, since shared_from_this is used below;
// that is why this work cannot sit in a constructor.
bool DAVOTable::init() {
    auto tableView = std::make_shared<UITableView>(CGRect());
    // tableView_ does not own the table view, so the local shared pointer has to keep it alive
    // until setView has received it.
    tableView_ = tableView;
    setView(tableView);
    tableView->setBackgroundColor(UIColor::clearColor());
    auto self = std::static_pointer_cast<DAVOTable>(shared_from_this());
    // Aliasing shared pointers: they point at the delegate and data source bases of this object
    // but share the element's own reference count, so no second owner with its own count arises.
    tableView->setDelegate(
        std::shared_ptr<UITableViewDelegate>(self, static_cast<UITableViewDelegate*>(this)));
    tableView->setDataSource(
        std::shared_ptr<UITableViewDataSource>(self, static_cast<UITableViewDataSource*>(this)));
    // The cells draw their own separators.
    tableView->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    // UIKit answers a status bar tap only when a single scroll view on screen has this flag set,
    // so a table stays out of it until setScrollsToTop turns it on.
    tableView->setScrollsToTop(false);
    return true;
}

std::shared_ptr<UITableView> DAVOTable::tableViewFromView(const std::shared_ptr<UIView>& view) {
    for (auto current = view; current && current->superview(); current = current->superview()) {
        if (auto table = std::dynamic_pointer_cast<UITableView>(current)) return table;
    }
    return nullptr;
}

// Claims the operations this class overrides, whatever the base class would say about them; all
// others are left to the base class.
bool DAVOTable::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::SetText:
        case DAVOElementOperation::SetFontColor:
        case DAVOElementOperation::SetFontSize:
        case DAVOElementOperation::SetEnabled:
        case DAVOElementOperation::SetBackgroundColor:
            return true;
        default:
            return DAVOElement::answers(operation);
    }
}

void DAVOTable::setBackgroundColor(std::shared_ptr<UIColor> color) {
    if (auto tableView = tableView_.lock()) tableView->setBackgroundColor(std::move(color));
}

// Positions count from 0 per row type, and duplicates are kept: adding "label" twice to a new row
// type gives 0 and then 1. makeCell reads the template when it builds a cell, so an addition does
// not reach cells that exist already.
std::size_t DAVOTable::createElementType(const std::string& elementType, const std::string& rowType) {
    auto& elementTypes = elementTypesByRowType_[rowType];
    elementTypes.push_back(elementType);
    return elementTypes.size() - 1;
}

// Section first, then row: the order in which the per-row script functions receive their
// arguments.
std::vector<Value> DAVOTable::indexArguments(std::size_t section, std::size_t row) {
    return {Value(section), Value(row)};
}

// Rows

std::size_t DAVOTable::numberOfSectionsInTableView(UITableView&) {
    // An undefined function value is set: it answers null, which counts as no section.
    if (VAVIVE::jsValueIsNull(sectionCountCallback_)) return 1;
    // Only a null function value means the single default section. A function that is set and
    // answers 0 gives an empty table.
    return countFromNumber(VAVIVE::doubleWithJSValue(VAVIVE::callFunction(sectionCountCallback_)));
}

std::size_t DAVOTable::tableViewNumberOfRowsInSection(UITableView&, std::size_t section) {
    // The sign is tested while the number is still signed; cast directly, -1 would turn into an
    // enormous row count.
    std::int32_t rows = VAVIVE::callFunction(rowCountCallback_, {Value(section)}).toInt32();
    return rows > 0 ? static_cast<std::size_t>(rows) : 0;
}

double DAVOTable::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    if (VAVIVE::jsValueIsNull(rowHeightCallback_)) {
        DAVOLogManager::logAlert("rowHeightCallback is null. Returning rowHeight=0.");
        return 0;
    }
    auto answer = VAVIVE::callFunction(rowHeightCallback_, indexArguments(indexPath.section, indexPath.row));
    // The inner call cleans the script's answer before the separator is added, the outer one
    // cleans the sum. An answer of -5 with a separator of 1 gives 1, not 0; an answer of 44 gives
    // 45. The separator needs this room because the cell draws it inside the row's height.
    return usableHeight(usableHeight(VAVIVE::doubleWithJSValue(answer)) + separatorHeight_);
}

double DAVOTable::tableViewHeightForHeaderInSection(UITableView&, std::size_t section) {
    // The title function is called here and again when the header view is built, so it should give
    // the same answer both times.
    auto title = VAVIVE::callFunction(sectionTitleCallback_, {Value(section)});
    return VAVIVE::jsValueIsNull(title) ? 0 : kHeaderHeight;
}

std::shared_ptr<UIView> DAVOTable::tableViewViewForHeaderInSection(UITableView& tableView,
                                                                   std::size_t section) {
    auto title = VAVIVE::callFunction(sectionTitleCallback_, {Value(section)});
    // Without a title the header has no height: no view shows.
    if (VAVIVE::jsValueIsNull(title)) return nullptr;
    double width = tableView.bounds().width();
    auto header = std::make_shared<UIView>(CGRect(0, 0, width, kHeaderViewHeight));
    header->setBackgroundColor(UIColor::colorWithRed(kHeaderGrey, kHeaderGrey, kHeaderGrey, 1));
    header->setOpaque(true);
    auto label = std::make_shared<UILabel>(CGRect(10, 1, width - 20, 20));
    // The label spans the width less 10 points on either side: a 320 point table gives it 300.
    label->setText(VAVIVE::NSStringWithJSValue(title));
    label->setFont(ElementStyle::callShared(&ElementStyle::appFontBoldOfSize, kHeaderFontSize));
    header->addSubview(label);
    return header;
}

std::shared_ptr<UITableViewCell> DAVOTable::tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                           const NSIndexPath& indexPath) {
    auto arguments = indexArguments(indexPath.section, indexPath.row);
    // The row type is asked for on each request, as it selects both the reuse queue and the
    // template. Cells of different types never share an identifier, so a reused cell already has
    // the right elements.
    std::string rowType = VAVIVE::NSStringWithJSValue(VAVIVE::callFunction(rowTypeCallback_, arguments));
    bool selectable = VAVIVE::boolWithJSValue(VAVIVE::callFunction(rowIsSelectableCallback_, arguments));
    std::string identifier = "DAVOReusableCell_" + rowType;

    // A dequeued cell of another class fails the cast and is treated like no cell at all, so a new
    // one is made.
    auto cell = std::dynamic_pointer_cast<DAVOTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(identifier, indexPath));
    // Recorded before cell is filled in below; afterwards a new cell could not be told from a
    // reused one.
    bool isNewCell = !cell;
    if (cell) {
        // In a selectable row the whole row is one tap target.
        for (const auto& subview : cell->contentView()->subviews())
            subview->setUserInteractionEnabled(!selectable);
    } else {
        cell = makeCell(rowType, identifier, selectable);
    }
    // The load-row function gets section, row, the identifiers as JSON text and whether the cell
    // is new. A reused cell still shows its former row's content until the scripts fill its
    // elements.
    arguments.emplace_back(cell->elementIDsString());
    arguments.emplace_back(isNewCell);
    VAVIVE::callFunction(loadRowCallback_, arguments);
    return cell;
}

std::shared_ptr<DAVOTableViewCell> DAVOTable::makeCell(const std::string& rowType,
                                                       const std::string& identifier, bool selectable) {
    auto cell = DAVOTableViewCell::cellWithReuseIdentifier(identifier);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    cell->setUserInteractionEnabled(true);
    cell->setOpaque(false);
    cell->setBackgroundColor(UIColor::clearColor());
    // The separator settings are copied once, here. A reused cell keeps those it was made with,
    // while tableViewHeightForRowAtIndexPath adds the current separatorHeight_.
    cell->setSeparatorHeight(separatorHeight_);
    cell->setSeparatorViewColor(separatorColor_);
    cell->setSeparatorPadding(separatorPadding_);

    // A copy: making an element must not see the template change under it.
    std::vector<std::string> elementTypes;
    // Looked up with find rather than operator[], so an undeclared row type gives a cell without
    // elements and leaves no empty template behind.
    if (auto found = elementTypesByRowType_.find(rowType); found != elementTypesByRowType_.end())
        elementTypes = found->second;
    std::vector<std::uint64_t> elementIDs;
    elementIDs.reserve(elementTypes.size());
    for (const auto& elementType : elementTypes) {
        // An "input" element in a table is created with the subtype "number"; other types get an
        // empty subtype.
        auto element = DAVOElementManager::instance().createElement(
            elementType, elementType == "input" ? std::string("number") : std::string());
        // An entry the registry cannot make keeps its place with the identifier 0, so that the
        // scripts' positions still line up with the template.
        if (!element) {
            elementIDs.push_back(0);
            continue;
        }
        if (const auto& view = element->view()) {
            cell->contentView()->addSubview(view);
            // The tag is a 32-bit value, so the identifier is narrowed here; the full one goes
            // into elementIDs.
            view->setTag(static_cast<std::int32_t>(element->elementID()));
            view->setUserInteractionEnabled(!selectable);
        }
        element->setRootContainer(rootContainer());
        elementIDs.push_back(element->elementID());
    }
    // Handed over only when the list is complete, since the cell builds its JSON text from it on
    // first request and then keeps that text.
    cell->setElementIDs(std::move(elementIDs));
    return cell;
}

std::optional<NSIndexPath> DAVOTable::tableViewWillSelectRowAtIndexPath(UITableView&,
                                                                        const NSIndexPath& indexPath) {
    // A tap is reported from the question asked before selection. The empty answer below refuses
    // the selection, so the tap function must be called here.
    if (!VAVIVE::jsValueIsNull(rowTapCallback_))
        VAVIVE::callFunction(rowTapCallback_, indexArguments(indexPath.section, indexPath.row));
    return std::nullopt;  // rows are never shown selected
}

bool DAVOTable::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    return VAVIVE::boolWithJSValue(
        VAVIVE::callFunction(rowIsDeletableCallback_, indexArguments(indexPath.section, indexPath.row)));
}

void DAVOTable::tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle style,
                                            const NSIndexPath& indexPath) {
    // The scripts remove the row from their model and then call davoTableDeleteRow.
    if (style != UITableViewCellEditingStyle::Delete || VAVIVE::jsValueIsNull(rowDeleteCallback_)) return;
    VAVIVE::callFunction(rowDeleteCallback_, indexArguments(indexPath.section, indexPath.row));
}

std::optional<std::string> DAVOTable::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    UITableView&, const NSIndexPath&) {
    return deleteButtonTitle_;
}

// Updates

std::vector<std::size_t> DAVOTable::answeredCounts() {
    std::vector<std::size_t> counts;
    auto tableView = tableView_.lock();
    if (!tableView) return counts;
    std::size_t sections = numberOfSectionsInTableView(*tableView);
    counts.reserve(sections);
    for (std::size_t section = 0; section < sections; ++section)
        counts.push_back(tableViewNumberOfRowsInSection(*tableView, section));
    return counts;
}

// The fallback for a mismatched change: it loses the animation but takes all counts anew.
// UITableView raises an exception when an animated change contradicts its data source.
void DAVOTable::reloadInstead() {
    DAVOLogManager::logAlert(
        "[DAVOTable] The row change does not match the row counts; reloading the whole table.");
    if (auto tableView = tableView_.lock()) tableView->reloadData();
}

// Callers pass exactly one of the three rows. This is more than a test: on false with a live table
// view the reload has already been started, so the caller just returns.
bool DAVOTable::canApply(std::optional<std::int64_t> insertedRow, std::optional<std::int64_t> deletedRow,
                         std::optional<std::int64_t> reloadedRow, std::int64_t section) {
    auto tableView = tableView_.lock();
    if (!tableView) return false;
    // Not loaded yet: a load asks for everything anyway.
    if (!tableView->hasLoadedData()) {
        tableView->reloadData();
        return false;
    }
    // The scripts must have changed their model before asking for the row change, because these
    // counts are taken as the state after it.
    std::vector<std::size_t> newCounts = answeredCounts();
    std::size_t sections = tableView->numberOfSections();
    bool consistent =
        newCounts.size() == sections && section >= 0 && static_cast<std::size_t>(section) < sections;
    // With 5 rows held, an insert is accepted at 0 to 5 when the scripts now answer 6, a delete at
    // 0 to 4 when they answer 4, and a reload at 0 to 4 when they still answer 5. The other
    // sections must be unchanged. The loop stops at the first mismatch.
    for (std::size_t s = 0; consistent && s < sections; ++s) {
        auto oldRows = static_cast<std::int64_t>(tableView->numberOfRowsInSection(s));
        auto newRows = static_cast<std::int64_t>(newCounts[s]);
        if (static_cast<std::int64_t>(s) != section) {
            consistent = newRows == oldRows;
        } else if (insertedRow) {
            consistent = *insertedRow >= 0 && *insertedRow <= oldRows && newRows == oldRows + 1;
        } else if (deletedRow) {
            consistent = *deletedRow >= 0 && *deletedRow < oldRows && newRows == oldRows - 1;
        } else if (reloadedRow) {
            consistent = *reloadedRow >= 0 && *reloadedRow < oldRows && newRows == oldRows;
        }
    }
    if (!consistent) reloadInstead();
    return consistent;
}

void DAVOTable::updateRowsAnimated(bool animated) {
    auto tableView = tableView_.lock();
    if (!tableView) return;
    if (!animated || !tableView->hasLoadedData()) {
        tableView->reloadData();
        return;
    }
    std::size_t count = numberOfSectionsInTableView(*tableView);
    // Only the number of sections has to match here. Row counts may differ, since the sections are
    // reloaded whole.
    if (count != tableView->numberOfSections()) {
        reloadInstead();
        return;
    }
    std::vector<std::size_t> sections(count);
    for (std::size_t section = 0; section < count; ++section) sections[section] = section;
    tableView->reloadSections(sections, UITableViewRowAnimation::Automatic);
}

void DAVOTable::updateRow(std::size_t row, std::size_t section, bool animated) {
    if (!canApply(std::nullopt, std::nullopt, static_cast<std::int64_t>(row),
                  static_cast<std::int64_t>(section)))
        return;
    // NSIndexPath takes the section first, the reverse of this method's parameters. canApply has
    // returned false for a missing table view, so tableView() is used without a test.
    tableView()->reloadRowsAtIndexPaths({NSIndexPath{section, row}}, animated
                                                                         ? UITableViewRowAnimation::Automatic
                                                                         : UITableViewRowAnimation::None);
}

void DAVOTable::insertRow(std::int32_t row, std::int32_t section) {
    if (!canApply(row, std::nullopt, std::nullopt, section)) return;
    // canApply has ruled out negative values, so the casts to unsigned keep the numbers as they
    // are. The row may equal the old row count, which appends.
    tableView()->insertRowsAtIndexPaths(
        {NSIndexPath{static_cast<std::size_t>(section), static_cast<std::size_t>(row)}},
        UITableViewRowAnimation::Left);
}

void DAVOTable::deleteRow(std::int32_t row, std::int32_t section) {
    if (!canApply(std::nullopt, row, std::nullopt, section)) return;
    // The index refers to the rows before the deletion, which are the ones the table view still
    // holds.
    tableView()->deleteRowsAtIndexPaths(
        {NSIndexPath{static_cast<std::size_t>(section), static_cast<std::size_t>(row)}},
        UITableViewRowAnimation::Left);
}

// Scrolling

bool DAVOTable::tableViewContainsRowAtIndexPath(UITableView& tableView, std::int64_t row,
                                                std::int64_t section) const {
    // The section is checked first, so that numberOfRowsInSection is only asked about a section
    // that exists.
    if (section < 0 || static_cast<std::size_t>(section) >= tableView.numberOfSections()) return false;
    return row >= 0 &&
           static_cast<std::size_t>(row) < tableView.numberOfRowsInSection(static_cast<std::size_t>(section));
}

void DAVOTable::showRow(std::int32_t row, std::int32_t section, bool animated) {
    auto tableView = tableView_.lock();
    // Tests against the rows the table view holds, not against what the scripts would answer now;
    // a row just added to their model has to be inserted or reloaded first.
    if (!tableView || !tableViewContainsRowAtIndexPath(*tableView, row, section)) {
        DAVOLogManager::logAlert("Attempting to show a table row that does not exist.");
        return;
    }
    tableView->scrollToRowAtIndexPath(
        NSIndexPath{static_cast<std::size_t>(section), static_cast<std::size_t>(row)},
        UITableViewScrollPosition::Top, animated);
}

void DAVOTable::setScrollOffset(std::uint32_t offset) {
    if (auto tableView = tableView_.lock())
        tableView->setContentOffset(CGPoint{0, static_cast<double>(offset)});
}

std::uint32_t DAVOTable::scrollOffset() const {
    auto tableView = tableView_.lock();
    double y = tableView ? tableView->contentOffset().y : 0;
    // An offset of -40 gives 0 and 12.7 gives 12. A missing table view also reads as 0.
    if (!(y > 0)) return 0;
    return static_cast<std::uint32_t>(
        std::min(std::trunc(y), double(std::numeric_limits<std::uint32_t>::max())));
}

void DAVOTable::setScrollsToTop(bool scrollsToTop) {
    if (auto tableView = tableView_.lock()) tableView->setScrollsToTop(scrollsToTop);
}

bool DAVOTable::scrollsToTop() const {
    auto tableView = tableView_.lock();
    return tableView && tableView->scrollsToTop();
}

Value DAVOTable::visibleCells() const {
    Value::Array rows;
    auto tableView = tableView_.lock();
    if (!tableView) return Value(std::move(rows));
    for (const auto& indexPath : tableView->indexPathsForVisibleRows()) {
        Value::Array elementIDs;
        // A visible row whose cell is absent or of another class still gets its entry, with an
        // empty identifier list. Positions holding 0 are passed on, so the list stays aligned with
        // the template.
        if (auto cell =
                std::dynamic_pointer_cast<DAVOTableViewCell>(tableView->cellForRowAtIndexPath(indexPath))) {
            for (std::uint64_t elementID : cell->elementIDs())
                elementIDs.emplace_back(static_cast<long long>(elementID));
        }
        rows.emplace_back(Value::Dictionary{{"rowIndex", Value(indexPath.row)},
                                            {"sectionIndex", Value(indexPath.section)},
                                            {"elementIDs", Value(std::move(elementIDs))}});
    }
    return Value(std::move(rows));
}
