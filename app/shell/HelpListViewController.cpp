/*
 * Shows a help page: a card with a header, a subheader and a table of tappable topics. The views
 * are built in code by buildNib, which hands them to the page; postViewDidLoad then styles them
 * and connects the table. The scripts fill the page through setViewModel, and the topics collected
 * in helpContent_ feed the table methods. The table does not scroll by itself: after each layout
 * pass its height constraint is set to the height of its content.
 */
#include "app/shell/HelpListViewController.h"

#include "app/lists/HelpListViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/HelpPageStyler.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(HelpListViewController);

namespace {
// Must stay above the registration that uses it, since objects in one file are initialised in the
// order they are defined.
const std::string kNibName = "HelpListView";
TALLYVANE_REGISTER_NIB_NAMED(kNibName, HelpListViewController::buildNib);

// The nib's geometry: a card with the header and subheader above the topics.
constexpr double kPageWidth = 390;
constexpr double kPageHeight = 844;
constexpr double kCardMargin = 16;
constexpr double kPadding = 16;
constexpr double kHeaderHeight = 24;
constexpr double kSubheaderHeight = 40;
// 16 + 24 + 4 + 40 + 12 = 96 points from the card's top edge.
constexpr double kTableTop = kPadding + kHeaderHeight + 4 + kSubheaderHeight + 12;

std::string textOrEmpty(const Value& dictionary, std::string_view key) {
    return ScriptDataReader::optionalString(dictionary, key).value_or("");
}
}  // namespace

HelpListViewController::HelpListViewController() = default;

HelpListViewController::HelpListViewController(std::string nibName)
    : BaseViewController(std::move(nibName)) {}

// Builds the view tree at a 390-point page width, which makes the card 358 wide and its labels
// 326; the flexible masks adapt them to the real width. An owner of another class gets the tree,
// but no outlets are set.
UINib::Objects HelpListViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto root = std::make_shared<UIView>(CGRect(0, 0, kPageWidth, kPageHeight));
    auto scroll = std::make_shared<UIScrollView>(root->bounds());
    scroll->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    double cardWidth = kPageWidth - 2 * kCardMargin;
    auto card = std::make_shared<UIView>(CGRect(kCardMargin, kCardMargin, cardWidth, kPageHeight));
    card->setAccessibilityIdentifier("helpList:card");
    card->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    double textWidth = cardWidth - 2 * kPadding;
    auto header = std::make_shared<UILabel>(CGRect(kPadding, kPadding, textWidth, kHeaderHeight));
    header->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    auto subheader = std::make_shared<UILabel>(
        CGRect(kPadding, kPadding + kHeaderHeight + 4, textWidth, kSubheaderHeight));
    // Zero lifts the line limit, so a long subheader wraps within its 40 points.
    subheader->setNumberOfLines(0);
    subheader->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    auto table = std::make_shared<UITableView>(CGRect(0, kTableTop, cardWidth, 0));
    table->setAccessibilityIdentifier("helpList:topics");
    // The table is placed by constraints, unlike its siblings; with its mask translated as well,
    // the two sets of constraints would conflict.
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(header);
    card->addSubview(subheader);
    card->addSubview(table);
    scroll->addSubview(card);
    root->addSubview(scroll);
    // Kept in a variable because the page changes its constant later; the table starts with no
    // height.
    auto height = table->heightAnchor().constraintEqualToConstant(0);
    // Activated only after the table is in the card, as constraints between views need a common
    // ancestor.
    NSLayoutConstraint::activateConstraints({
        table->topAnchor().constraintEqualToAnchor(card->topAnchor(), kTableTop),
        table->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        table->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor()),
        height,
    });

    if (auto page = std::dynamic_pointer_cast<HelpListViewController>(owner)) {
        page->setMainView(card);
        page->setScrollView(scroll);
        page->setHeightConst(height);
        page->setTableView(table);
        page->setHeaderLabel(header);
        page->setSubheaderLabel(subheader);
    }
    return {root};
}

// View set-up

void HelpListViewController::postViewDidLoad() {
    BaseViewController::postViewDidLoad();
    // The outlets were set when the nib was built, so the views exist by now.
    applyStyles();
    setUpTableView();
}

void HelpListViewController::applyStyles() {
    HelpPageStyler::stylePageView(view());
    HelpPageStyler::styleMainView(mainView());
    HelpPageStyler::styleTitleLabel(headerLabel());
    HelpPageStyler::styleDescriptionLabel(subheaderLabel());
}

void HelpListViewController::setUpTableView() {
    auto table = tableView();
    if (!table) return;
    auto self = sharedFromThis<HelpListViewController>();
    table->setDelegate(self);
    table->setDataSource(self);
    // The table is stretched to show its rows in full, so it needs no scrolling inside the outer
    // scroll view.
    table->setScrollEnabled(false);
    HelpPageStyler::styleTableView(table);
    // The cell method dequeues by this identifier, which must be registered before the first row
    // is requested.
    table->registerNib(UINib::nibWithNibName(CELL_NIB_NAME), CELL_IDENTIFIER);
}

void HelpListViewController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    std::weak_ptr<HelpListViewController> weak = sharedFromThis<HelpListViewController>();
    // Put off until the current layout pass is over, so the content size is read afterwards and
    // the constraint is not changed in the middle of the pass. The weak pointer covers a page that
    // goes away before the block runs.
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        auto height = self->heightConst();
        auto table = self->tableView();
        if (!height || !table) return;
        height->setConstant(table->contentSize().height);
        // Applies the new height at once instead of waiting for the next pass.
        self->view()->layoutIfNeeded();
    });
}

// Models

bool HelpListViewController::setViewModel(const Value& model) {
    // The base class gets the first look, and the first key that matches ends the call: a model
    // holding both "listContent" and "headerContent" would apply only the list. A key with a value
    // of the wrong type is passed over, and the result is false if nothing else matches.
    if (BaseViewController::setViewModel(model)) return true;
    if (const Value* topics = model.find("listContent"); topics && topics->isArray()) {
        setListContent(topics->asArray());
        return true;
    }
    if (const Value* header = model.find("headerContent"); header && header->isDictionary()) {
        setHeaderContent(*header);
        return true;
    }
    if (const Value* callback = model.find("onRowTapCallback");
        callback && ScriptDataReader::isFunction(*callback)) {
        rowTapCallback_ = ScriptValue::fromWrappedValue(*callback);
        return true;
    }
    return false;
}

// The page offers no operations, so any name is logged and answered false.
ScriptValue HelpListViewController::invokeViewMethod(const std::string& methodName, const Value&) {
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void HelpListViewController::setHeaderContent(const Value& header) {
    // A missing text empties its label rather than leaving the previous one.
    if (auto label = headerLabel()) label->setText(textOrEmpty(header, "header"));
    if (auto label = subheaderLabel()) label->setText(textOrEmpty(header, "subheader"));
}

void HelpListViewController::setListContent(const Value::Array& topics) {
    for (const Value& topic : topics) {
        auto title = ScriptDataReader::optionalString(topic, "title");
        auto description = ScriptDataReader::optionalString(topic, "description");
        // The picture type is optional and falls back to "employee", whereas the title and
        // description have no default.
        auto image = HelpPageStyler::iconImage(
            ScriptDataReader::optionalString(topic, "imageType").value_or("employee"));
        if (!image || !title || !description) {
            Console::print("Could not retrieve information for help page");
            return;
        }
        // Topics go after those already held, so lists of 3 and then 2 fill rows 0 to 4. The
        // optionals were checked above, which makes it valid to move their contents out.
        helpContent_.push_back(helpObject{std::move(image), std::move(*title), std::move(*description)});
    }
    // Without a table the topics simply stay in helpContent_, where the data source methods read
    // them.
    if (auto table = tableView()) table->reloadData();
}

// Table

std::size_t HelpListViewController::numberOfSectionsInTableView(UITableView&) {
    return 1;
}

std::size_t HelpListViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    return helpContent_.size();
}

std::shared_ptr<UITableViewCell> HelpListViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<HelpListViewCell>(
        tableView.dequeueReusableCellWithIdentifier(CELL_IDENTIFIER, indexPath));
    // A cell of another class comes back as null, and a row past the end gives a cell that is not
    // filled in.
    if (!cell || indexPath.row >= helpContent_.size()) return cell;
    const helpObject& topic = helpContent_[indexPath.row];
    // Cells are reused, so picture, title and description are all overwritten to leave nothing
    // from an earlier row.
    if (auto icon = cell->helpIconImageView()) icon->setImage(topic.image);
    if (auto title = cell->titleLabel()) title->setText(topic.title);
    if (auto description = cell->descLabel()) description->setText(topic.description);
    HelpPageStyler::styleHelpCell(cell);
    HelpPageStyler::styleTitleLabel(cell->titleLabel());
    HelpPageStyler::styleDescriptionLabel(cell->descLabel());
    return cell;
}

double HelpListViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
    // The same height for each row, whatever the length of its description.
    return HelpPageStyler::rowHeight;
}

void HelpListViewController::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    // The scripts receive the zero-based position in helpContent_: tapping the third topic sends
    // 2.
    VAVIVE::callFunction(rowTapCallback_, {Value(static_cast<long long>(indexPath.row))});
}
