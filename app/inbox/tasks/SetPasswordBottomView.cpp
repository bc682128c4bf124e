/*
 * Builds the set-password form in code and fills it from a script dictionary. buildNib lays out
 * two labels, two field containers and a button and records them as weak outlets; awakeFromNib
 * creates the text fields inside the containers and links them, and setTaskData writes the texts.
 * Each field is made on first access and kept, so setup, Return handling and reading the entries
 * all work on the same pair. passwordValues hands both entries back as one dictionary.
 */
#include "app/inbox/tasks/SetPasswordBottomView.h"

#include <string>

#include "app/inbox/tasks/InboxTaskFormFields.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"

TALLYVANE_REGISTER_CLASS(SetPasswordBottomView);
TALLYVANE_REGISTER_NIB(SetPasswordBottomView);

namespace {
constexpr double kLabelHeight = 60;
constexpr double kSpacing = 10;
constexpr double kBodyFontSize = 16;

// One "•︎ entry" line per text entry, no line break after the last one.
std::string bulletedList(const Value::Dictionary& data) {
    // A missing "list", or one that is not an array, gives an empty text rather than an error.
    const Value* list = data.find("list");
    if (!list || !list->isArray()) return {};
    std::vector<std::string> lines;
    for (const Value& entry : list->asArray()) {
        // Entries that are not text are skipped without leaving an empty bullet: "a", 3, "b" gives
        // two lines, one for a and one for b.
        if (entry.isString()) lines.push_back("\u2022\uFE0E " + entry.asString() + "\n");
    }
    // Must come before back(), which is undefined on an empty vector; an array holding no text at
    // all ends here.
    if (lines.empty()) return {};
    std::erase(lines.back(), '\n');
    std::string text;
    for (const auto& line : lines) text += line;
    return text;
}
}  // namespace

UINib::Objects SetPasswordBottomView::buildNib(const std::shared_ptr<NSObject>&) {
    auto form = std::make_shared<SetPasswordBottomView>();
    auto list = std::make_shared<UILabel>();
    auto tips = std::make_shared<UILabel>();
    list->setNumberOfLines(0);
    tips->setNumberOfLines(0);
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setSpacing(kSpacing);
    auto password = std::make_shared<UIView>();
    auto confirmation = std::make_shared<UIView>();
    for (const auto& container : {password, confirmation}) {
        // Turned off so that no constraints made from the view's frame compete with the fixed
        // height set next.
        container->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->heightAnchor()
            .constraintEqualToConstant(InboxTaskFormFields::fieldHeight)
            ->setActive(true);
        stack->addArrangedSubview(container);
    }
    auto button = std::make_shared<TallyvaneSubmitButton>();
    // The stack's row is two field heights plus the single gap of 10 between them, matching the
    // containers' own fixed heights. The same kSpacing also separates the rows of the column, so
    // changing it moves both.
    InboxTaskFormFields::layOutColumn(form,
                                      {{list, kLabelHeight},
                                       {tips, kLabelHeight},
                                       {stack, 2 * InboxTaskFormFields::fieldHeight + kSpacing},
                                       {button, TallyvaneSubmitButtonConstants::height}},
                                      kSpacing);
    // Runs the stack's pending layout now, before the form is handed back, instead of leaving it
    // to a later layout pass.
    stack->layoutIfNeeded();
    // The outlets are weak, so the views have to be held by the form's view tree by now; the local
    // pointers end with this function.
    form->outlets_ = {.listLabel = list,
                      .passwordTipsLabel = tips,
                      .passwordTextFieldContainer = password,
                      .confirmationTextFieldContainer = confirmation,
                      .passwordFieldsStackView = stack,
                      .button = button};
    return {form};
}

const std::shared_ptr<TextFieldWithTitle>& SetPasswordBottomView::passwordTextField() {
    // The container comes from an outlet, so the outlets must be set before the first call. Later
    // calls return the kept field and do not look at the container again.
    if (!passwordTextField_) passwordTextField_ = makeTextField(passwordTextFieldContainer());
    return passwordTextField_;
}

const std::shared_ptr<TextFieldWithTitle>& SetPasswordBottomView::confirmationTextField() {
    if (!confirmationTextField_) confirmationTextField_ = makeTextField(confirmationTextFieldContainer());
    return confirmationTextField_;
}

std::vector<std::shared_ptr<UIView>> SetPasswordBottomView::textFieldContainers() const {
    return {passwordTextFieldContainer(), confirmationTextFieldContainer()};
}

std::vector<std::shared_ptr<TextFieldWithTitle>> SetPasswordBottomView::textFields() {
    // Creates whichever field does not exist yet, since it goes through the two lazy accessors.
    return {passwordTextField(), confirmationTextField()};
}

std::shared_ptr<TextFieldWithTitle> SetPasswordBottomView::makeTextField(
    const std::shared_ptr<UIView>& container) {
    // The form passes itself along to hear from the field, which is how Return reaches
    // textFieldWithTitleShouldReturn. sharedFromThis needs a form already owned by a shared
    // pointer, so this cannot run from the constructor.
    auto field = InboxTaskFormFields::makeTextField(container, sharedFromThis<SetPasswordBottomView>());
    field->setIsSecureTextField(true);
    field->setShowDoneButton(true);
    return field;
}

void SetPasswordBottomView::awakeFromNib() {
    UIView::awakeFromNib();
    // The link is set in both directions, so the user can step forward to the confirmation and
    // back again. These first accesses are also what creates the two fields.
    passwordTextField()->setNextTextField(confirmationTextField());
    passwordTextField()->setReturnKeyType(TextFieldWithTitle::TextFieldReturnKeyType::next);
    confirmationTextField()->setPreviousTextField(passwordTextField());
    confirmationTextField()->setReturnKeyType(TextFieldWithTitle::TextFieldReturnKeyType::done);
    button()->applySubmitStyle();
}

void SetPasswordBottomView::setTaskData(Value::Dictionary data) {
    // Stored before the refill, because applyTaskData reads the member and takes no argument.
    taskData_ = std::move(data);
    applyTaskData();
}

void SetPasswordBottomView::applyTaskData() {
    NSMutableAttributedString list(bulletedList(taskData_));
    NSParagraphStyle style;
    style.alignment = NSTextAlignment::Left;
    style.lineSpacing = 6;
    // Measured on the attributed text, not on the std::string: the bullet and the selector after
    // it take 6 bytes in UTF-8 but only 2 UTF-16 units, so a byte count would run past the end. An
    // empty list gives a range of length 0.
    NSRange whole{0, list.length()};
    list.addAttribute(NSParagraphStyleAttributeName, style, whole);
    list.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(kBodyFontSize), whole);
    list.addAttribute(NSForegroundColorAttributeName, UIColorTallyvane::textBody(), whole);
    listLabel()->setAttributedText(std::move(list));

    auto tips = passwordTipsLabel();
    tips->setText(ScriptDataReader::requiredString(taskData_, "passwordTips"));
    tips->setFont(UIFontTallyvane::appFontRegularOfSize(kBodyFontSize));
    tips->setTextColor(UIColorTallyvane::textBody());

    passwordTextField()->setTitle(ScriptDataReader::requiredString(taskData_, "placeholder"));
    confirmationTextField()->setTitle(ScriptDataReader::requiredString(taskData_, "confirmPlaceholder"));
    // The button title is the one text here with a fallback; the tips and both field titles are
    // read as required.
    button()->setTitle(ScriptDataReader::optionalString(taskData_, "buttonText").value_or("Set Password"),
                       UIControlStateNormal);
}

Value SetPasswordBottomView::passwordValues() {
    Value::Dictionary values;
    // A field without text counts as "", so both keys are present in the result whatever the user
    // has typed.
    values.set("password", passwordTextField()->text().value_or(""));
    values.set("passwordConfirmation", confirmationTextField()->text().value_or(""));
    return values;
}

void SetPasswordBottomView::textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) {
    // Fields are compared by identity. Return in the password field only moves the focus on to the
    // confirmation; Return in the other one closes editing for the whole form.
    if (field == passwordTextField()) {
        InboxTaskFormFields::focusNextTextField(field, confirmationTextField(), sharedFromThis<UIView>());
        return;
    }
    field->toggle();
    endEditing(true);
}
