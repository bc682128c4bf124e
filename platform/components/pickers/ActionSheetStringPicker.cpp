/*
 * Presents a sheet with a one-column wheel of strings and reports the outcome through blocks.
 * showActionSheetPicker() finds the front page, presents the sheet over it and adds it to a list
 * shared by the pickers. loadView() makes the picker the wheel's data source and delegate, so
 * wheel moves arrive in didSelectRow() and set wheelRow_, which tapDone() reads. Done and Cancel
 * both go through leave(), which starts the dismissal and runs the block as its completion.
 */
#include "platform/components/pickers/ActionSheetStringPicker.h"

#include <algorithm>

#include "platform/components/pickers/PickerSheetBackdrop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// The bar of Cancel, the title and Done over the wheel.
constexpr double kBarHeight = 44;
constexpr double kButtonWidth = 80;

// Every sheet shown since the last reset, oldest first; the presenting pages hold them.
std::vector<std::weak_ptr<ActionSheetStringPicker>>& shownList() {
    // Entries are weak, so the list keeps no sheet alive; expired ones are dropped when another
    // sheet is shown.
    static std::vector<std::weak_ptr<ActionSheetStringPicker>> shown;
    return shown;
}

// The page a sheet comes in front of: the last one presented over the page of the origin view,
// else over the key window's root page.
std::shared_ptr<UIViewController> frontPageFor(const std::shared_ptr<UIView>& origin) {
    std::shared_ptr<UIViewController> page;
    // Climbs the responder chain from the view to the first view controller; with no origin the
    // loop does not run.
    for (std::shared_ptr<UIResponder> each = origin; each && !page; each = each->nextResponder())
        page = std::dynamic_pointer_cast<UIViewController>(each);
    if (!page) {
        auto window = UIApplication::sharedApplication().keyWindow();
        page = window && !window->isHidden() ? window->rootViewController() : nullptr;
    }
    // Follows presentations to the top: if A presents B and B presents C, the answer is C. A page
    // that names itself as presented ends the walk, which would otherwise never stop.
    while (page) {
        auto presented = page->presentedViewController();
        if (!presented || presented == page) break;
        page = presented;
    }
    return page;
}
}  // namespace

ActionSheetStringPicker::ActionSheetStringPicker(std::string title, std::vector<std::string> rows,
                                                 long initialSelection, DoneBlock doneBlock,
                                                 CancelBlock cancelBlock,
                                                 const std::shared_ptr<UIView>& origin)
    : rows_(std::move(rows)),
      initialSelection_(initialSelection),
      doneBlock_(std::move(doneBlock)),
      cancelBlock_(std::move(cancelBlock)),
      origin_(origin),
      hadOrigin_(origin != nullptr) {
    setTitle(std::move(title));
    setModalPresentationStyle(UIModalPresentationStyle::OverFullScreen);
    // An initial selection outside the rows, such as -1, or 3 with three rows, is ignored and
    // wheelRow_ keeps its starting value.
    if (initialSelection_ >= 0 && static_cast<std::size_t>(initialSelection_) < rows_.size())
        wheelRow_ = static_cast<std::size_t>(initialSelection_);
}

std::shared_ptr<ActionSheetStringPicker> ActionSheetStringPicker::showPickerWithTitle(
    std::string title, std::vector<std::string> rows, long initialSelection, DoneBlock doneBlock,
    CancelBlock cancelBlock, const std::shared_ptr<UIView>& origin) {
    auto picker =
        std::make_shared<ActionSheetStringPicker>(std::move(title), std::move(rows), initialSelection,
                                                  std::move(doneBlock), std::move(cancelBlock), origin);
    // Has to follow make_shared, because showing needs a shared pointer to the picker. The picker
    // is returned even if it could not be presented; isShown() tells.
    picker->showActionSheetPicker();
    return picker;
}

std::optional<std::size_t> ActionSheetStringPicker::selectedIndex() const {
    // With no rows wheelRow_ still holds a number, but it points at nothing.
    if (rows_.empty()) return std::nullopt;
    return wheelRow_;
}

bool ActionSheetStringPicker::isShown() const {
    // The flag drops as soon as leave() succeeds, while the presenter may still be set; the
    // presenter check covers a sheet taken down in some other way.
    return shown_ && presentingViewController() != nullptr;
}

void ActionSheetStringPicker::showActionSheetPicker() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (shown_) return;
    auto page = frontPageFor(origin());
    if (!page) {
        SystemLog::write("ActionSheetStringPicker: no page is shown to present the sheet over");
        return;
    }
    auto self = sharedFromThis<ActionSheetStringPicker>();
    // A refusal is written to the system log by the presentation itself.
    page->presentViewController(self, true, nullptr);
    // Having a presenter is the sign that the presentation was accepted; a refused sheet stays
    // unmarked and out of the list.
    if (!presentingViewController()) return;
    shown_ = true;
    auto& shown = shownList();
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const auto& each) { return each.expired(); }),
                shown.end());
    shown.push_back(self);
}

std::vector<std::shared_ptr<ActionSheetStringPicker>> ActionSheetStringPicker::shownPickers() {
    std::vector<std::shared_ptr<ActionSheetStringPicker>> sheets;
    for (const auto& each : shownList()) {
        // The list can still hold sheets that have left but are alive, so each is asked.
        if (auto sheet = each.lock(); sheet && sheet->isShown()) sheets.push_back(sheet);
    }
    return sheets;
}

std::shared_ptr<ActionSheetStringPicker> ActionSheetStringPicker::shownPicker() {
    auto sheets = shownPickers();
    // Sheets are appended as they are shown, so the last is the newest.
    return sheets.empty() ? nullptr : sheets.back();
}

bool ActionSheetStringPicker::selectRow(std::size_t row) {
    // Refused while the sheet is still coming in, as Done and Cancel are.
    if (!isShown() || isBeingPresented() || row >= rows_.size()) return false;
    if (auto wheel = pickerView()) {
        // On this path wheelRow_ is left to didSelectRow() rather than written here.
        wheel->selectRowAsUser(static_cast<long>(row), 0);
    } else {
        // Without a wheel the row is stored directly, and loadView() starts the wheel on it.
        wheelRow_ = row;
    }
    return true;
}

bool ActionSheetStringPicker::tapDone() {
    return leave([](const std::shared_ptr<ActionSheetStringPicker>& sheet) {
        // With no rows there is nothing to report and rows_[wheelRow_] would be out of range, so
        // Done counts as a cancel.
        if (sheet->rows_.empty()) {
            if (sheet->cancelBlock_) sheet->cancelBlock_(sheet);
        } else if (sheet->doneBlock_) {
            sheet->doneBlock_(sheet, sheet->wheelRow_, sheet->rows_[sheet->wheelRow_]);
        }
    });
}

bool ActionSheetStringPicker::tapCancel() {
    return leave([](const std::shared_ptr<ActionSheetStringPicker>& sheet) {
        if (sheet->cancelBlock_) sheet->cancelBlock_(sheet);
    });
}

bool ActionSheetStringPicker::leave(
    std::function<void(const std::shared_ptr<ActionSheetStringPicker>&)> then) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!isShown() || isBeingPresented()) return false;
    auto self = sharedFromThis<ActionSheetStringPicker>();
    // The completion owns the sheet, so it lives until its block has run even if the presenter has
    // let go of it.
    dismissViewControllerAnimated(true, [self, then = std::move(then)] { then(self); });
    // Tells whether the dismissal was accepted. If not, shown_ stays true and the user can tap
    // again; if so, clearing it makes a second tap during the animation return false, so the block
    // is not run twice.
    if (!isBeingDismissed()) return false;
    shown_ = false;
    return true;
}

// Forgets the sheets without dismissing them or running their blocks. Clearing the flag first
// makes isShown() false for those still alive, so later taps on them do nothing.
void ActionSheetStringPicker::reset() {
    for (const auto& each : shownList()) {
        if (auto sheet = each.lock()) sheet->shown_ = false;
    }
    shownList().clear();
}

long ActionSheetStringPicker::numberOfRowsInComponent(UIPickerView&, long component) {
    return component == 0 ? static_cast<long>(rows_.size()) : 0;
}

std::optional<std::string> ActionSheetStringPicker::titleForRow(UIPickerView&, long row, long component) {
    // A row or component outside the wheel gets no title instead of reading past the rows.
    if (component != 0 || row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return std::nullopt;
    return rows_[static_cast<std::size_t>(row)];
}

void ActionSheetStringPicker::didSelectRow(UIPickerView&, long row, long component) {
    // Keeps wheelRow_ a valid index, which tapDone() relies on when it reads the row without a
    // check.
    if (component == 0 && row >= 0 && static_cast<std::size_t>(row) < rows_.size())
        wheelRow_ = static_cast<std::size_t>(row);
}

// The dimmed page over the whole screen, and on it, across the bottom, the bar of Cancel, the
// title and Done over the wheel.
void ActionSheetStringPicker::loadView() {
    // The handlers end up in views the sheet owns, so they hold it weakly to avoid a cycle.
    std::weak_ptr<ActionSheetStringPicker> weak = sharedFromThis<ActionSheetStringPicker>();
    auto cancel = [weak] {
        if (auto sheet = weak.lock()) sheet->tapCancel();
    };
    auto backdrop =
        PickerSheetBackdrop::make("actionSheetPicker", kBarHeight + UIPickerViewDefaultSize.height, cancel);
    const auto& panel = backdrop.panel;
    double width = panel->bounds().width();
    auto cancelButton = UIButton::buttonWithTitle("Cancel", cancel, CGRect(0, 0, kButtonWidth, kBarHeight));
    cancelButton->setAutoresizingMask(UIViewAutoresizingFlexibleRightMargin);
    panel->addSubview(cancelButton);
    if (!title().empty()) {
        // The title takes what the two buttons leave: on a panel 320 wide it starts at 80 and is
        // 160 wide, with Done at 240.
        auto label = std::make_shared<UILabel>(CGRect(kButtonWidth, 0, width - 2 * kButtonWidth, kBarHeight));
        label->setText(title());
        label->setTextAlignment(NSTextAlignment::Center);
        label->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
        panel->addSubview(label);
    }
    auto doneButton = UIButton::buttonWithTitle(
        "Done",
        [weak] {
            if (auto sheet = weak.lock()) sheet->tapDone();
        },
        CGRect(width - kButtonWidth, 0, kButtonWidth, kBarHeight));
    doneButton->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    panel->addSubview(doneButton);

    auto wheel = std::make_shared<UIPickerView>();
    wheel->setFrame(CGRect(0, kBarHeight, width, UIPickerViewDefaultSize.height));
    wheel->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    auto self = weak.lock();
    // The data source is set before the row is selected, since the wheel learns from it how many
    // rows there are.
    wheel->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(self));
    wheel->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(self));
    wheel->selectRow(static_cast<long>(wheelRow_), 0, false);
    panel->addSubview(wheel);
    panel_ = panel;
    pickerView_ = wheel;
    setView(backdrop.view);
}
