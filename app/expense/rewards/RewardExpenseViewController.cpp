/*
 * Shows the rewards a user has earned: a trophy and an amount above a table of expenses, all in
 * one scroll view. The layout is built in code and linked to the page that owns it. A model then
 * either brings data, which replaces the stored arrays and titles, reloads the table and resizes
 * the page to fit it, or asks for the error text. The table callbacks read only those stored
 * values, so these must be set before each reload.
 */
#include "app/expense/rewards/RewardExpenseViewController.h"

#include "app/expense/rewards/RewardExpenseCell.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewHeaderFooterView.h"
#include "platform/uikit/UITextView.h"

TALLYVANE_REGISTER_CLASS(RewardExpenseViewController);

namespace {
const std::string kViewName = "RewardExpenseView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, RewardExpenseViewController::buildNib);

constexpr double kWidth = 390;
constexpr double kHeight = 844;
// Used for the table's starting frame and for its top constraint; the two must agree, and the
// value must clear the punctuation label, which ends at 188 + 24 = 212.
constexpr double kTableTop = 230;
constexpr double kThumbnailSide = 60;
constexpr double kContentBottomMargin = 20;

// An array whose entries are all strings; anything else counts as absent.
std::optional<std::vector<std::string>> stringsIn(const Value& data, std::string_view key) {
    const Value* value = data.find(key);
    if (!value || !value->isArray()) return std::nullopt;
    std::vector<std::string> strings;
    for (const Value& entry : value->asArray()) {
        // One bad entry drops the whole array, because rows match the arrays by index. Skipping
        // the 3 in ["A", 3, "C"] would move "C" up to row 1, beside another expense's amount and
        // image.
        if (!entry.isString()) return std::nullopt;
        strings.push_back(entry.asString());
    }
    return strings;
}

// The entry, or "" past the array's end.
std::string entryOf(const std::optional<std::vector<std::string>>& strings, std::size_t index) {
    // The arrays may differ in length: with three merchants and two amounts, row 2 gets an empty
    // amount. An absent array gives "" for every row.
    return strings && index < strings->size() ? (*strings)[index] : "";
}

void styleBand(const std::shared_ptr<UIView>& view) {
    // The table hands over a plain UIView, so the text label and content view are reached through
    // a cast; a view of another class is left as it is.
    auto band = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view);
    if (!band) return;
    band->contentView()->setBackgroundColor(UIColorTallyvane::lightGray());
    band->textLabel()->setTextColor(UIColorTallyvane::textSupporting());
}

std::shared_ptr<UILabel> label(CGRect frame, const std::string& text, const std::string& identifier) {
    auto made = std::make_shared<UILabel>(frame);
    made->setText(text);
    made->setTextAlignment(NSTextAlignment::Center);
    made->setAccessibilityIdentifier(identifier);
    return made;
}
}  // namespace

RewardExpenseViewController::RewardExpenseViewController() = default;

RewardExpenseViewController::RewardExpenseViewController(std::string nibName)
    : BaseViewController(std::move(nibName)) {}

// Creates the views at a design size of 390 by 844, then ties the scroll view, content and table
// together with constraints. The trophy, labels and error text keep their fixed frames. The result
// is a usable view tree for any owner, but only a RewardExpenseViewController gets its outlets
// set.
UINib::Objects RewardExpenseViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto root = std::make_shared<UIView>(CGRect(0, 0, kWidth, kHeight));
    root->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    auto scroll = std::make_shared<UIScrollView>(root->bounds());
    // Constraints place this view, as they do the content and the table below. Left on, the
    // translated autoresizing mask would add constraints that conflict with them.
    scroll->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto content = std::make_shared<UIView>(root->bounds());
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto trophy = std::make_shared<UIImageView>(CGRect((kWidth - 80) / 2, 20, 80, 80));
    trophy->setImage(UIImage::imageNamed("rewards_trophy"));
    trophy->setContentMode(UIViewContentMode::ScaleAspectFit);
    auto title = label(CGRect(20, 110, kWidth - 40, 24), "You have earned", "reward:title");
    auto amount = label(CGRect(20, 140, kWidth - 40, 44), "", "reward:amount");
    auto punctuation = label(CGRect(20, 188, kWidth - 40, 24), "in rewards!", "reward:punctuation");
    // Shares the space of the title and the lines under it, starting at 110 like the title, so it
    // stays hidden until showError swaps it in.
    auto error = std::make_shared<UITextView>(CGRect(20, 110, kWidth - 40, 100));
    error->setText("Your rewards cannot be shown right now. Please try again later.");
    error->setEditable(false);
    error->setHidden(true);
    // The height starts at 0 and grows in updateContentHeights. The top already equals the
    // constrained one, so the offset read there is 230 even before the first layout pass.
    auto table = std::make_shared<UITableView>(CGRect(0, kTableTop, kWidth, 0));
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The outer scroll view does the scrolling. The table is made as tall as its content instead,
    // so a second scrolling area inside the page is not needed.
    table->setScrollEnabled(false);
    // UIKit may add its own space above a section header; zero keeps the header band directly at
    // the table's top.
    table->setSectionHeaderTopPadding(0);
    table->setAccessibilityIdentifier("reward:expenses");

    root->addSubview(scroll);
    scroll->addSubview(content);
    // The list type is spelled out because the views have different classes, and a bare braced
    // list could not settle on one element type.
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{trophy, title, amount, punctuation, error, table})
        content->addSubview(view);
    // These two constraints are kept in variables because the page changes their constants
    // whenever the table's content changes.
    auto contentHeight = content->heightAnchor().constraintEqualToConstant(kHeight);
    auto tableHeight = table->heightAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activateConstraints({
        scroll->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        scroll->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
        scroll->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        scroll->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
        content->topAnchor().constraintEqualToAnchor(scroll->topAnchor()),
        content->leadingAnchor().constraintEqualToAnchor(scroll->leadingAnchor()),
        content->widthAnchor().constraintEqualToAnchor(scroll->widthAnchor()),
        contentHeight,
        table->topAnchor().constraintEqualToAnchor(content->topAnchor(), kTableTop),
        table->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
        table->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()),
        tableHeight,
    });

    // The cast gives null for a missing owner or one of another class; the view tree is then
    // returned without outlets, data source or delegate.
    if (auto page = std::dynamic_pointer_cast<RewardExpenseViewController>(owner)) {
        page->scrollView_ = scroll;
        page->scrollViewContentViewHeight_ = contentHeight;
        page->rewardAmount_ = amount;
        page->expenseTable_ = table;
        page->tableViewHeight_ = tableHeight;
        page->rewardTitle_ = title;
        page->rewardPunctutaion_ = punctuation;
        page->trophyPhoto_ = trophy;
        page->errorText_ = error;
        table->setDataSource(page);
        table->setDelegate(page);
    }
    return {root};
}

void RewardExpenseViewController::postViewDidLoad() {
    BaseViewController::postViewDidLoad();
    // The cell nib has to be registered before the first row is asked for: dequeuing by identifier
    // and index path requires a registered cell.
    if (auto table = expenseTable())
        table->registerNib(UINib::nibWithNibName("RewardExpenseCell"), CELL_IDENTIFIER);
    view()->setBackgroundColor(UIColorTallyvane::lightGray());
    if (auto scroll = scrollView()) scroll->setBackgroundColor(UIColorTallyvane::lightGray());
}

bool RewardExpenseViewController::setViewModel(const Value& model) {
    // The base page gets the model first, and what it accepts is not looked at here. After that
    // "data" wins over "showError" when a model holds both, and false tells the caller that
    // nothing matched.
    if (BaseViewController::setViewModel(model)) return true;
    const Value* data = model.find("data");
    if (data && data->isDictionary()) {
        updateWithData(*data);
        return true;
    }
    const Value* error = model.find("showError");
    if (error && error->isBool()) {
        showError();
        return true;
    }
    return false;
}

ScriptValue RewardExpenseViewController::invokeViewMethod(const std::string& methodName, const Value&) {
    // This page offers no methods to the scripts, so any name is logged and answered with false;
    // the arguments are not read.
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void RewardExpenseViewController::showError() {
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             rewardTitle(), rewardPunctutaion(), expenseTable(), trophyPhoto()}) {
        if (view) view->setHidden(true);
    }
    if (auto error = errorText()) error->setHidden(false);
}

void RewardExpenseViewController::updateWithData(const Value& data) {
    if (auto amount = rewardAmount())
        amount->setText(ScriptDataReader::optionalString(data, "rewardAmount").value_or(""));
    // Each update replaces all stored values. A key that is missing this time becomes empty rather
    // than keeping the previous model's value, so rows never mix two updates.
    merchantNames_ = stringsIn(data, "merchantNames");
    expenseAmounts_ = stringsIn(data, "expenseAmounts");
    imagePaths_ = stringsIn(data, "imagePaths");
    tableHeader_ = ScriptDataReader::optionalString(data, "header");
    tableFooter_ = ScriptDataReader::optionalString(data, "footer");
    // The reload must come before the heights are updated, since they are measured from the
    // table's new content.
    if (auto table = expenseTable()) table->reloadData();
    updateContentHeights();
}

// Makes the table exactly as tall as its rows and bands, then the page tall enough to hold it.
// With a table content height of 400, the table becomes 400 and the page content 230 + 400 + 20 =
// 650.
void RewardExpenseViewController::updateContentHeights() {
    auto table = expenseTable();
    if (!table) return;
    double top = table->frame().minY();
    double contentHeight = table->contentSize().height;
    if (auto height = tableViewHeight()) height->setConstant(contentHeight);
    if (auto height = scrollViewContentViewHeight())
        height->setConstant(top + contentHeight + kContentBottomMargin);
}

// The table

std::size_t RewardExpenseViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    // The merchant names alone decide the number of rows. Extra amounts or images are ignored, and
    // without valid names the table has no rows.
    return merchantNames_ ? merchantNames_->size() : 0;
}

std::shared_ptr<UITableViewCell> RewardExpenseViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<RewardExpenseCell>(
        tableView.dequeueReusableCellWithIdentifier(CELL_IDENTIFIER, indexPath));
    // A data source must not return null, so a blank cell stands in when the dequeued one is of
    // another class.
    if (!cell) return std::make_shared<UITableViewCell>();
    std::size_t row = indexPath.row;
    // Cells are reused, so both texts are set even when the entry is empty; otherwise a row could
    // show the text of the expense it held before.
    if (auto merchant = cell->merchantName()) merchant->setText(entryOf(merchantNames_, row));
    if (auto amount = cell->amount()) amount->setText(entryOf(expenseAmounts_, row));
    // A receipt that is not there (also one outside the app's folders, or a row without a
    // path, which would name the data folder itself) shows the default.
    bool hasPath = imagePaths_ && row < imagePaths_->size() && !(*imagePaths_)[row].empty();
    std::string path = DAVOFileOperations::DAVOPathForDataFile(entryOf(imagePaths_, row));
    if (!hasPath || !DAVOFileOperations::doesFileExist(path)) path = DEFAULT_IMAGE_PATH;
    if (auto thumbnail = cell->recieptImage()) {
        thumbnail->setImage(UIImage::imageNamed(path));
        thumbnail->setFrame(CGRect(0, 0, kThumbnailSide, kThumbnailSide));
        thumbnail->setContentMode(UIViewContentMode::ScaleAspectFill);
        thumbnail->layer()->setCornerRadius(4);
        // Aspect fill lets an image that is not square spill over the 60 by 60 frame. Clipping
        // cuts it to the frame and makes the rounded corners visible on the image.
        thumbnail->setClipsToBounds(true);
    }
    return cell;
}

double RewardExpenseViewController::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
    return CELL_HEIGHT;
}

std::optional<std::string> RewardExpenseViewController::tableViewTitleForHeaderInSection(UITableView&,
                                                                                         std::size_t) {
    // Without a "header" string this is empty and the section has no title, though its height
    // below stays the same.
    return tableHeader_;
}

void RewardExpenseViewController::tableViewWillDisplayHeaderView(UITableView&,
                                                                 const std::shared_ptr<UIView>& view,
                                                                 std::size_t) {
    // The table makes this view itself from the title string, so its colours are set just before
    // it appears.
    styleBand(view);
}

double RewardExpenseViewController::tableViewHeightForHeaderInSection(UITableView&, std::size_t) {
    return TABLE_HEADER_HEIGHT;
}

void RewardExpenseViewController::tableViewWillDisplayFooterView(UITableView&,
                                                                 const std::shared_ptr<UIView>& view,
                                                                 std::size_t) {
    styleBand(view);
}

std::optional<std::string> RewardExpenseViewController::tableViewTitleForFooterInSection(UITableView&,
                                                                                         std::size_t) {
    return tableFooter_;
}

double RewardExpenseViewController::tableViewHeightForFooterInSection(UITableView&, std::size_t) {
    // Fixed like the header's height, so the footer takes up its space in the measured content
    // even when the model sends no "footer".
    return TABLE_FOOTER_HEIGHT;
}
