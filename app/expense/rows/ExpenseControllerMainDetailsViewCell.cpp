/*
 * Lays out a card with a date column above a currency and an amount column, and relays the user's
 * taps and edits to script functions. buildNib creates the views and constraints and stores them
 * as outlets; awakeFromNib then attaches the gestures, the amount field and the styling, so the
 * outlets have to be filled before it runs. From then on the setters change constants of the
 * stored constraints rather than rebuilding anything. A violation flag resizes its own column
 * first and then the card, whose height constant sizeThatFits turns into the row's size.
 */
#include "app/expense/rows/ExpenseControllerMainDetailsViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/lists/BaseReportListItem.h"
#include "app/lists/DateSelectionViewControllerTallyvane.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerMainDetailsViewCell);
TALLYVANE_REGISTER_NIB(ExpenseControllerMainDetailsViewCell);

namespace {
constexpr double kSide = 15;
constexpr double kColumnHeight = 58;
// The message line starts at 61 and is 12 high, so it ends at 73 and leaves 5 points free at the
// bottom of a 78 point column.
constexpr double kViolationColumnHeight = 78;
constexpr double kMessageHeight = 12;
constexpr double kCurrencyWidth = 80;
constexpr double kAmountPadding = 21;
// Two stacked columns without violations: 2 * 58 = 116. The currency and amount columns share the
// lower 58.
constexpr double kCardHeight = 2 * kColumnHeight;
constexpr double kIconSide = 16;

// One column of the card: a title over its value, a highlight line under the value and a
// message line under that. Its height constraint is the column's.
struct Column {
    // The container carries the column's tap gesture and touch switch, so the title and the blank
    // space around the value react like the value itself.
    std::shared_ptr<UIView> container;
    std::shared_ptr<UILabel> title;
    std::shared_ptr<UIView> value;
    std::shared_ptr<UIView> highlight;
    std::shared_ptr<UILabel> message;
    // These two constraints are kept because their constants change when a violation message
    // appears or goes; the column's other constraints are fixed after activation.
    std::shared_ptr<NSLayoutConstraint> messageHeight;
    std::shared_ptr<NSLayoutConstraint> height;
};

// Builds one column inside the card and pins everything except the container's position and the
// value's trailing edge, which the caller must add. The frames repeat what the constraints give:
// the title runs from 10 to 25, the value from 28 to 52, the highlight from 56 to 57 and the
// message starts at 61. A change to one of these numbers has to be made in both places.
Column buildColumn(const std::shared_ptr<UIView>& card, const std::shared_ptr<UIView>& value, CGRect frame) {
    Column column{std::make_shared<UIView>(frame),
                  std::make_shared<UILabel>(CGRect(0, 10, frame.width(), 15)),
                  value,
                  std::make_shared<UIView>(CGRect(0, 56, frame.width(), 1)),
                  std::make_shared<UILabel>(CGRect(0, 61, frame.width(), 0)),
                  nullptr,
                  nullptr};
    // The container joins the card before any constraint is activated, since constraints between
    // views need a common ancestor.
    UIViewTallyvane::addSubviewsForAutoLayout(card, {column.container});
    value->setFrame(CGRect(0, 28, frame.width(), 24));
    UIViewTallyvane::addSubviewsForAutoLayout(column.container,
                                              {column.title, column.value, column.highlight, column.message});
    const auto& box = column.container;
    column.height = box->heightAnchor().constraintEqualToConstant(kColumnHeight);
    // Starts at zero, so the message takes no room until layoutViolation opens it.
    column.messageHeight = column.message->heightAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activateConstraints({
        column.height,
        column.title->topAnchor().constraintEqualToAnchor(box->topAnchor(), 10),
        column.title->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor()),
        box->trailingAnchor().constraintEqualToAnchor(column.title->trailingAnchor()),
        column.title->heightAnchor().constraintEqualToConstant(15),
        column.value->topAnchor().constraintEqualToAnchor(column.title->bottomAnchor(), 3),
        column.value->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor()),
        column.value->heightAnchor().constraintEqualToConstant(24),
        column.highlight->topAnchor().constraintEqualToAnchor(column.value->bottomAnchor(), 4),
        column.highlight->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor()),
        box->trailingAnchor().constraintEqualToAnchor(column.highlight->trailingAnchor()),
        column.highlight->heightAnchor().constraintEqualToConstant(1),
        column.message->topAnchor().constraintEqualToAnchor(column.highlight->bottomAnchor(), 4),
        column.message->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor()),
        box->trailingAnchor().constraintEqualToAnchor(column.message->trailingAnchor()),
        column.messageHeight,
    });
    return column;
}

// Sets the font over the whole of the part, so parts in different fonts can be appended to each
// other and each keeps its own.
NSMutableAttributedString textInFont(const std::string& text, const std::shared_ptr<UIFont>& font) {
    NSMutableAttributedString part(text);
    part.addAttribute(NSFontAttributeName, font, NSRange{0, part.length()});
    return part;
}
}  // namespace

// The date across the card; below it the currency column of fixed width and the amount column,
// which takes the rest after a gap.
UINib::Objects ExpenseControllerMainDetailsViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ExpenseControllerMainDetailsViewCell>(kCardHeight);
    // Widths are worked out from the card's initial bounds and serve only as starting frames. For
    // a card 345 wide, inner is 315 and the amount column gets 315 - 80 - 21 = 214.
    double inner = card->bounds().width() - 2 * kSide;
    double amountWidth = inner - kCurrencyWidth - kAmountPadding;
    auto dateLabel = std::make_shared<UILabel>();
    auto date = buildColumn(card, dateLabel, CGRect(kSide, 0, inner, kColumnHeight));
    auto currencyLabel = std::make_shared<UILabel>();
    auto currency =
        buildColumn(card, currencyLabel, CGRect(kSide, kColumnHeight, kCurrencyWidth, kColumnHeight));
    auto amountView = std::make_shared<UIView>();
    auto amount = buildColumn(
        card, amountView,
        CGRect(kSide + kCurrencyWidth + kAmountPadding, kColumnHeight, amountWidth, kColumnHeight));
    // The 32 centres the 16 point icon on the value line: 28 + (24 - 16) / 2.
    auto icon = std::make_shared<UIImageView>(CGRect(amountWidth - kIconSide, 32, kIconSide, kIconSide));
    icon->setImage(UIImage::imageNamed("duplicate-expense"));
    // Hidden views still take part in Auto Layout, so the amount value ends 20 points (the icon's
    // 16 plus a gap of 4) before the column's edge whether or not the icon shows.
    icon->setHidden(true);
    UIViewTallyvane::addSubviewsForAutoLayout(amount.container, {icon});

    // Below required: until the table gives the row its new height, the row's frame wins.
    auto cardHeight = card->heightAnchor().constraintEqualToConstant(kCardHeight);
    cardHeight->setPriority(999);
    // Width and gap get names of their own because setCurrencyVisible changes both constants
    // later.
    auto currencyWidth = currency.container->widthAnchor().constraintEqualToConstant(kCurrencyWidth);
    auto padding = amount.container->leadingAnchor().constraintEqualToAnchor(
        currency.container->trailingAnchor(), kAmountPadding);
    // The lower columns hang from the bottom of the date column, so a date message pushes both of
    // them down. The value's trailing edge, left open by buildColumn, is closed here: date and
    // currency values reach their column's edge, while the amount stops at the icon.
    NSLayoutConstraint::activateConstraints({
        cardHeight,
        date.container->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        date.container->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(date.container->trailingAnchor(), kSide),
        date.value->trailingAnchor().constraintEqualToAnchor(date.container->trailingAnchor()),
        currency.container->topAnchor().constraintEqualToAnchor(date.container->bottomAnchor()),
        currency.container->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        currencyWidth,
        currency.value->trailingAnchor().constraintEqualToAnchor(currency.container->trailingAnchor()),
        amount.container->topAnchor().constraintEqualToAnchor(date.container->bottomAnchor()),
        padding,
        card->trailingAnchor().constraintEqualToAnchor(amount.container->trailingAnchor(), kSide),
        icon->leadingAnchor().constraintEqualToAnchor(amount.value->trailingAnchor(), 4),
        amount.container->trailingAnchor().constraintEqualToAnchor(icon->trailingAnchor()),
        icon->centerYAnchor().constraintEqualToAnchor(amount.value->centerYAnchor()),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
    });

    // Designated initializers must follow the order in which Outlets declares its members, so a
    // new outlet goes to the same position in both. Most entries are weak and keep nothing alive
    // once the local pointers here are gone.
    cell->outlets_ = {.mainViewHeightConstraint = cardHeight,
                      .dateFieldViewContainer = date.container,
                      .dateTitleLabel = date.title,
                      .dateTextLabel = dateLabel,
                      .dateHighlightView = date.highlight,
                      .dateViolationMessageLabel = date.message,
                      .dateViolationMessageLabelHeightConstraint = date.messageHeight,
                      .dateViewContainerHeightConstraint = date.height,
                      .currencyViewContainerHeightConstraint = currency.height,
                      .currencyFieldViewContainer = currency.container,
                      .currencyTitleLabel = currency.title,
                      .currencyTextLabel = currencyLabel,
                      .currencyHighlightView = currency.highlight,
                      .currencyFieldWidthConstraint = currencyWidth,
                      .amountViewContainer = amount.container,
                      .amountTitleLabel = amount.title,
                      .amountView = amountView,
                      .amountViewContainerHeightConstraint = amount.height,
                      .duplicateExpenseViolationIcon = icon,
                      .amountContainerPadding = padding,
                      .amountHighlightView = amount.highlight,
                      .amountViolationMessageLabel = amount.message,
                      .amountViolationMessageLabelHeightConstraint = amount.messageHeight};
    // The currency column's message line stays empty and flat.
    return {cell};
}

// Formats the picked day for the scripts. It is a different formatter from the one that reads the
// label, because the label shows a date like "Mar 5, 2024" while the scripts receive "2024-03-05";
// the two must not be swapped.
std::shared_ptr<NSDateFormatter> ExpenseControllerMainDetailsViewCell::dateToStringFormatter() {
    return BaseReportListItem::dayDateFormatter();
}

std::shared_ptr<NSDateFormatter> ExpenseControllerMainDetailsViewCell::stringToDateFormatter() {
    return BaseReportListItem::mediumDateFormatter();
}

// Needs the cell to be owned by a shared_ptr already, because the set-up methods call
// sharedFromThis. They are virtual, so a subclass can replace the set-up of a single column.
void ExpenseControllerMainDetailsViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    setupDateField();
    setupCurrencyField();
    setupAmountField();
    ExpensePagesStyler::styleMiddleCard(sharedFromThis<ExpenseControllerMainDetailsViewCell>());
}

// Reads the constant that layoutCard last stored, so the flags must be set before the row is
// measured. With no constraint connected it falls back to the plain 116.
CGSize ExpenseControllerMainDetailsViewCell::sizeThatFits(CGSize size) const {
    auto height = mainViewHeightConstraint();
    return cardRowSize(size, height ? height->constant() : kCardHeight);
}

void ExpenseControllerMainDetailsViewCell::setupDateField() {
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<ExpenseControllerMainDetailsViewCell>(),
                   &ExpenseControllerMainDetailsViewCell::openDatePicker);
    // The gesture sits on the container, so applyReadOnlyState can silence it by switching off the
    // container's user interaction.
    if (auto container = dateFieldViewContainer()) container->addGestureRecognizer(tap);
    ListPagesStyler::styleFieldTitleLabel(dateTitleLabel());
}

void ExpenseControllerMainDetailsViewCell::setupCurrencyField() {
    // Has to be read before setCurrencyVisible first runs: a width taken after a collapse would be
    // 0, and the column could not be opened again.
    if (auto width = currencyFieldWidthConstraint()) currencyFieldWidthOriginalValue_ = width->constant();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<ExpenseControllerMainDetailsViewCell>(),
                   &ExpenseControllerMainDetailsViewCell::onCurrencySelected);
    if (auto container = currencyFieldViewContainer()) container->addGestureRecognizer(tap);
    ListPagesStyler::styleFieldTitleLabel(currencyTitleLabel());
    // Styled once, without a violation argument, because the currency column has no violation
    // state that would change its line later.
    ExpensePagesStyler::styleSeparator(currencyHighlightView());
}

void ExpenseControllerMainDetailsViewCell::setupAmountField() {
    // Comes first because the callbacks, the read-only state and amountTextField() all work on
    // this component.
    amountFieldComponent_ = UIAmountTextField::embedIn(amountView());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<ExpenseControllerMainDetailsViewCell>(),
                   &ExpenseControllerMainDetailsViewCell::focusAmountField);
    if (auto container = amountViewContainer()) container->addGestureRecognizer(tap);
    ListPagesStyler::styleFieldTitleLabel(outlets_.amountTitleLabel);
    auto field = amountFieldComponent_;
    // Without a field the tap and the title style are already in place; focusAmountField then
    // finds no text field and does nothing.
    if (!field) return;
    field->setDecimalPlaces(2);
    // The cell owns the field: its reports hold the cell weakly.
    std::weak_ptr<ExpenseControllerMainDetailsViewCell> weak =
        sharedFromThis<ExpenseControllerMainDetailsViewCell>();
    // The field reports the text first and the focus second; amountFocusChanged passes them to the
    // scripts in the opposite order.
    field->setOnFocusChangedCallback([weak](const std::string& text, bool isFocused) {
        if (auto cell = weak.lock()) cell->amountFocusChanged(text, isFocused);
    });
    field->setOnTextChangedCallback([weak](const std::string& text) {
        if (auto cell = weak.lock()) cell->amountTextChanged(text);
    });
    field->setAllowNegativeValues(true);
}

// Violations

void ExpenseControllerMainDetailsViewCell::setHasDateViolation(bool hasViolation) {
    hasDateViolation_ = hasViolation;
    ExpensePagesStyler::styleSeparator(dateHighlightView(), hasViolation);
    ExpensePagesStyler::styleHighlightedText(dateViolationMessageLabel());
    layoutDateViolation();
}

void ExpenseControllerMainDetailsViewCell::setHasAmountViolation(bool hasViolation) {
    hasAmountViolation_ = hasViolation;
    ExpensePagesStyler::styleSeparator(amountHighlightView(), hasViolation);
    ExpensePagesStyler::styleHighlightedText(amountViolationMessageLabel());
    layoutAmountViolation();
}

// Affects the icon alone: it has its place reserved on the value line, so neither the column nor
// the card changes height.
void ExpenseControllerMainDetailsViewCell::setHasDuplicateExpenseViolation(bool hasViolation) {
    hasDuplicateExpenseViolation_ = hasViolation;
    if (auto icon = duplicateExpenseViolationIcon()) icon->setHidden(!hasViolation);
}

// Sets only the text. Whether the label shows depends on setHasAmountViolation, so the two setters
// may be called in either order.
void ExpenseControllerMainDetailsViewCell::setAmountViolationMessage(std::string message) {
    amountViolationMessage_ = std::move(message);
    if (auto label = amountViolationMessageLabel()) label->setText(amountViolationMessage_);
}

void ExpenseControllerMainDetailsViewCell::layoutDateViolation() {
    layoutViolation(hasDateViolation_, dateViolationMessageLabel(),
                    dateViolationMessageLabelHeightConstraint(), dateViewContainerHeightConstraint());
}

void ExpenseControllerMainDetailsViewCell::layoutAmountViolation() {
    layoutViolation(hasAmountViolation_, amountViolationMessageLabel(),
                    amountViolationMessageLabelHeightConstraint(), amountViewContainerHeightConstraint());
}

// Shared by the date and amount columns. With a violation the label opens from 0 to 12 points and
// the column grows from 58 to 78; without one both go back. Each missing outlet is skipped on its
// own.
void ExpenseControllerMainDetailsViewCell::layoutViolation(
    bool hasViolation, const std::shared_ptr<UILabel>& label,
    const std::shared_ptr<NSLayoutConstraint>& labelHeight,
    const std::shared_ptr<NSLayoutConstraint>& columnHeight) {
    if (label) label->setHidden(!hasViolation);
    if (labelHeight) labelHeight->setConstant(hasViolation ? kMessageHeight : 0);
    if (columnHeight) columnHeight->setConstant(hasViolation ? kViolationColumnHeight : kColumnHeight);
    // The card is recomputed even if this column did not change, and it relies on the caller
    // having stored its flag already.
    layoutCard();
}

// Whichever column laid itself out last, the card fits both.
void ExpenseControllerMainDetailsViewCell::layoutCard() {
    auto height = mainViewHeightConstraint();
    if (!height) return;
    double extra = kViolationColumnHeight - kColumnHeight;
    // Computed from the base each time rather than added to the current constant, so repeated
    // calls cannot pile up. No violation gives 116, one gives 136 and both give 156.
    height->setConstant(kCardHeight + (hasDateViolation_ ? extra : 0) + (hasAmountViolation_ ? extra : 0));
}

// Currency and read-only state

void ExpenseControllerMainDetailsViewCell::setCurrencyVisible(bool isVisible) {
    if (auto width = currencyFieldWidthConstraint())
        width->setConstant(isVisible ? currencyFieldWidthOriginalValue_ : 0);
    if (auto padding = amountContainerPadding()) padding->setConstant(isVisible ? kAmountPadding : 0);
}

// isReadonly overrides the per-field flags. The date and currency columns lose touches on their
// containers, whereas for the amount only the field is disabled and its container keeps its tap
// gesture.
void ExpenseControllerMainDetailsViewCell::applyReadOnlyState(bool isReadonly, bool isAmountReadonly,
                                                              bool isAmountEditable, bool isCurrencyReadonly,
                                                              bool isDateReadOnly) {
    if (auto date = dateFieldViewContainer()) date->setUserInteractionEnabled(!isReadonly && !isDateReadOnly);
    ExpensePagesStyler::styleLargeValueLabel(dateTextLabel());
    if (auto currency = currencyFieldViewContainer())
        currency->setUserInteractionEnabled(!isReadonly && !isCurrencyReadonly);
    ExpensePagesStyler::styleLargeValueLabel(currencyTextLabel());
    if (auto field = amountFieldComponent_) {
        // Two flags forbid editing and one must permit it: with both read-only flags false, the
        // field is still disabled when isAmountEditable is false.
        field->setEnabled(!isReadonly && !isAmountReadonly && isAmountEditable);
        ExpensePagesStyler::styleLargeValueLabel(field->textField());
        ExpensePagesStyler::styleLargeValueLabel(field->prefixLabel());
    }
    renderAmountTitle();
}

// Amount title

void ExpenseControllerMainDetailsViewCell::setAmountTitle(std::optional<std::string> title) {
    amountTitle_ = std::move(title);
    renderAmountTitle();
}

// Splits the title at its first space: "Amount due" becomes "Amount" in regular and " due" in
// bold, the space going with the second part. A title without a space is set as plain text in the
// label's own font, and a missing title clears the label.
void ExpenseControllerMainDetailsViewCell::renderAmountTitle() {
    const auto& label = outlets_.amountTitleLabel;
    if (!label) return;
    if (!amountTitle_) {
        label->setText("");
        return;
    }
    const std::string& title = *amountTitle_;
    std::size_t space = title.find(' ');
    if (space == std::string::npos) {
        label->setText(title);
        return;
    }
    // The point size comes from the label's current font, or the default one if it has none, so
    // both parts match in size and only the weight differs.
    double size = (label->font() ? label->font() : UILabel::defaultFont())->pointSize();
    NSMutableAttributedString text =
        textInFont(title.substr(0, space), UIFontTallyvane::appFontRegularOfSize(size));
    text.appendAttributedString(textInFont(title.substr(space), UIFontTallyvane::appFontBoldOfSize(size)));
    label->setAttributedText(std::move(text));
}

// Editing

void ExpenseControllerMainDetailsViewCell::openDatePicker(const std::shared_ptr<UIGestureRecognizer>&) {
    // The sheet's callback may run after the cell is gone. The weak pointer makes a late selection
    // do nothing instead of keeping the cell alive.
    std::weak_ptr<ExpenseControllerMainDetailsViewCell> weak =
        sharedFromThis<ExpenseControllerMainDetailsViewCell>();
    DateSelectionViewControllerTallyvane::showSelectOrCancelSheet(
        [weak](const std::shared_ptr<DateSelectionViewController>& sheet) {
            if (auto cell = weak.lock()) cell->dateSelected(sheet);
        },
        currentDate(), UIDatePickerMode::Date);
}

// Parses the text on the label, so the sheet opens on the day the user sees. A missing label, an
// empty text or one the formatter cannot read gives the current date.
NSDate ExpenseControllerMainDetailsViewCell::currentDate() const {
    auto label = dateTextLabel();
    std::string text = label ? label->text() : "";
    if (text.empty()) return NSDate::date();
    return stringToDateFormatter()->dateFromString(text).value_or(NSDate::date());
}

void ExpenseControllerMainDetailsViewCell::dateSelected(
    const std::shared_ptr<DateSelectionViewController>& sheet) {
    auto picker = sheet ? sheet->datePicker() : nullptr;
    // Checked at selection time, so a function replaced while the sheet was open is the one that
    // gets called.
    if (!picker || !onDateChangedCallback_.isCallable()) return;
    VAVIVE::callFunction(onDateChangedCallback_,
                         {Value(dateToStringFormatter()->stringFromDate(picker->date()))});
}

void ExpenseControllerMainDetailsViewCell::onCurrencySelected(const std::shared_ptr<UIGestureRecognizer>&) {
    if (onCurrencySelectedCallback_.isCallable()) VAVIVE::callFunction(onCurrencySelectedCallback_);
}

void ExpenseControllerMainDetailsViewCell::focusAmountField(const std::shared_ptr<UIGestureRecognizer>&) {
    if (auto field = amountTextField()) field->becomeFirstResponder();
}

// Returned as a plain UIView because callers use it only to give focus and to compare it with the
// active input field. Null until setupAmountField has made the component.
std::shared_ptr<UIView> ExpenseControllerMainDetailsViewCell::amountTextField() const {
    return amountFieldComponent_ ? amountFieldComponent_->textField() : nullptr;
}

void ExpenseControllerMainDetailsViewCell::amountTextChanged(const std::string& text) {
    if (onAmountTextChangedCallback_.isCallable())
        VAVIVE::callFunction(onAmountTextChangedCallback_, {Value(text)});
    // Typing marks the field as active too, which covers an edit that arrives without a focus
    // report before it.
    setActiveInputField(amountTextField());
}

// Tells the scripts first, then updates which input field counts as active.
void ExpenseControllerMainDetailsViewCell::amountFocusChanged(const std::string& text, bool isFocused) {
    if (onAmountFocusChangedCallback_.isCallable())
        VAVIVE::callFunction(onAmountFocusChangedCallback_, {Value(isFocused), Value(text)});
    auto field = amountTextField();
    if (isFocused) {
        setActiveInputField(field);
    } else if (activeInputField() == field) {
        setActiveInputField(nullptr);
    }
}
