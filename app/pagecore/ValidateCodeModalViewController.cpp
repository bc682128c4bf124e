/*
 * Builds and runs the code dialog. The nib builder creates the rows and connects them to the page;
 * once the view has loaded, the buttons are wired, the style is applied and any model data that
 * came early is filled in. Data from the scripts reaches the labels, buttons and icon through
 * configure. On confirm, the field's text goes back to the scripts unchecked.
 */
#include "app/pagecore/ValidateCodeModalViewController.h"

#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/ModalNibLayout.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(ValidateCodeModalViewController);

namespace {
// Must stay above the registration that uses it: objects at namespace scope in one source file are
// initialised from top to bottom.
const std::string kViewName = "ValidateCodeModalView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, ValidateCodeModalViewController::buildNib);
}  // namespace

ValidateCodeModalViewController::ValidateCodeModalViewController() = default;

ValidateCodeModalViewController::ValidateCodeModalViewController(std::string nibName)
    : BaseModalViewController(std::move(nibName)) {}

UINib::Objects ValidateCodeModalViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto layout = ModalNibLayout::make();
    auto icon = std::make_shared<UIImageView>();
    icon->setAccessibilityIdentifier("code:icon");
    auto title = std::make_shared<UILabel>();
    title->setAccessibilityIdentifier("code:title");
    title->setNumberOfLines(0);
    auto message = std::make_shared<UILabel>();
    message->setAccessibilityIdentifier("code:message");
    message->setNumberOfLines(0);
    auto field = std::make_shared<UITextField>();
    field->setAccessibilityIdentifier("code:field");
    auto confirm = std::make_shared<TallyvaneSubmitButton>();
    confirm->setAccessibilityIdentifier("code:confirm");
    auto separator = std::make_shared<UIView>();
    separator->setAccessibilityIdentifier("code:separator");
    auto ignore = std::make_shared<TallyvaneSubmitButton>();
    ignore->setAccessibilityIdentifier("code:ignore");
    // Rows are added in the order they are to appear, each with its own height; the separator is a
    // one point line between the two buttons.
    layout.addRow(icon, 64);
    layout.addRow(title, 24);
    layout.addRow(message, 60);
    layout.addRow(field, 44);
    layout.addRow(confirm, 50);
    layout.addRow(separator, 1);
    layout.addRow(ignore, 50);

    // With an owner of another class, or none, the views are still built and returned, but no
    // outlets are connected.
    if (auto page = std::dynamic_pointer_cast<ValidateCodeModalViewController>(owner)) {
        page->setMainContainer(layout.card);
        page->setMainContainerLeadingConstraint(layout.leading);
        page->setMainContainerTrailingConstraint(layout.trailing);
        // These outlets are weak, so the page does not keep the views alive; they last as long as
        // the view tree returned below.
        page->titleLabel_ = title;
        page->messageLabel_ = message;
        page->validateCodeTextField_ = field;
        page->iconImageView_ = icon;
        page->setChoiceOutlets(confirm, separator, ignore);
    }
    return {layout.root};
}

bool ValidateCodeModalViewController::setViewModel(const Value& model) {
    // A model the base class accepts is finished there, and its data is not looked at again.
    if (BaseModalViewController::setViewModel(model)) return true;
    const Value* data = model.find("data");
    // Without a dictionary under "data" the model is refused and the dialog keeps what it shows.
    if (!data || !data->isDictionary()) return false;
    return applyOrKeepData(*data);
}

void ValidateCodeModalViewController::postViewDidLoad() {
    wireConfirmAndIgnore();
    applyStyle();
    // Comes after wiring and styling, so early data lands on a dialog that is already set up.
    applyKeptData();
    BaseModalViewController::postViewDidLoad();
}

void ValidateCodeModalViewController::configure(const Value& data) {
    // A missing text is written as an empty string, so a second model leaves nothing behind from
    // the first.
    if (auto label = titleLabel())
        label->setText(ScriptDataReader::optionalString(data, "titleText").value_or(""));
    if (auto label = messageLabel())
        label->setText(ScriptDataReader::optionalString(data, "messageText").value_or(""));
    readConfirmAndIgnore(data);
    if (auto icon = iconImageView()) {
        auto name = ScriptDataReader::optionalString(data, "iconImageResourceName");
        // A missing or empty name clears the icon instead of keeping the previous one.
        icon->setImage(name && !name->empty() ? UIImage::imageNamed(*name) : nullptr);
    }
}

void ValidateCodeModalViewController::applyStyle() {
    if (auto card = mainContainer()) {
        card->layer()->setCornerRadius(7.5);
        card->layer()->setMasksToBounds(true);
    }
    ListPagesStyler::styleLabelBold17Heading(titleLabel());
    ListPagesStyler::styleLabelRegular13Body(messageLabel());
    // This chooses the keyboard only; pasted text can still contain other characters.
    if (auto field = validateCodeTextField()) field->setKeyboardType(UIKeyboardType::NumberPad);
    if (auto separator = separatorLineView()) separator->setBackgroundColor(UIColorTallyvane::cardBorder());
    if (auto button = ignoreButton()) button->applyCancelStyle();
}

bool ValidateCodeModalViewController::callConfirmCallback() {
    auto field = validateCodeTextField();
    // The code stays a string so that leading zeros survive: "0042" is handed over as "0042", not
    // 42. Without a field the scripts receive an empty string.
    std::string code = field ? field->text() : std::string();
    return callIfPresent(confirmButtonCallback(), {Value(code)});
}
