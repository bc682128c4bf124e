/*
 * Builds the form, creates its three text fields and turns what was typed into a dictionary for
 * submission. buildNib lays out empty containers, and awakeFromNib then causes the fields to be
 * created inside them and chained in order. setTaskData later supplies the titles and the message,
 * so it needs the outlets to be in place. While the user types, the fields call back into the
 * form, which moves the focus or, after the last field, asks its delegate to submit; the delegate
 * then collects the amounts through transactionValues.
 */
#include "app/inbox/tasks/ValidateWithdrawalAccountBottomView.h"

#include <algorithm>
#include <string>

#include "app/inbox/tasks/InboxTaskFormFields.h"
#include "app/inbox/tasks/ValidateWithdrawalAccountBottomViewDelegate.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ValidateWithdrawalAccountBottomView);
TALLYVANE_REGISTER_NIB(ValidateWithdrawalAccountBottomView);

namespace {
constexpr double kMessageHeight = 40;
constexpr double kSpacing = 10;
}  // namespace

UINib::Objects ValidateWithdrawalAccountBottomView::buildNib(const std::shared_ptr<NSObject>&) {
    auto form = std::make_shared<ValidateWithdrawalAccountBottomView>();
    auto message = std::make_shared<UILabel>();
    // Zero lifts the line limit, so a long message can wrap.
    message->setNumberOfLines(0);
    auto first = std::make_shared<UIView>();
    auto second = std::make_shared<UIView>();
    auto third = std::make_shared<UIView>();
    auto button = std::make_shared<TallyvaneSubmitButton>();
    InboxTaskFormFields::layOutColumn(form,
                                      {{message, kMessageHeight},
                                       {first, InboxTaskFormFields::fieldHeight},
                                       {second, InboxTaskFormFields::fieldHeight},
                                       {third, InboxTaskFormFields::fieldHeight},
                                       {button, TallyvaneSubmitButtonConstants::height}},
                                      kSpacing);
    // The outlets are weak: once the local pointers are gone, the views live on only through the
    // column laid out under the form.
    form->outlets_ = {.firstValueTextFieldContainer = first,
                      .secondValueTextFieldContainer = second,
                      .thirdValueTextFieldContainer = third,
                      .taskMessageLabel = message,
                      .button = button};
    return {form};
}

const std::shared_ptr<TextFieldWithTitle>& ValidateWithdrawalAccountBottomView::firstValueTextField() {
    // Created inside its container on the first call and kept, so later calls return the same
    // field with its text and links. The second and third accessors work the same way.
    if (!firstValueTextField_) firstValueTextField_ = makeTextField(firstValueTextFieldContainer(), true);
    return firstValueTextField_;
}

const std::shared_ptr<TextFieldWithTitle>& ValidateWithdrawalAccountBottomView::secondValueTextField() {
    if (!secondValueTextField_) secondValueTextField_ = makeTextField(secondValueTextFieldContainer(), true);
    return secondValueTextField_;
}

const std::shared_ptr<TextFieldWithTitle>& ValidateWithdrawalAccountBottomView::thirdValueTextField() {
    // False because no field follows: the Return key reads "done" here and "next" in the other
    // two.
    if (!thirdValueTextField_) thirdValueTextField_ = makeTextField(thirdValueTextFieldContainer(), false);
    return thirdValueTextField_;
}

std::vector<std::shared_ptr<UIView>> ValidateWithdrawalAccountBottomView::textFieldContainers() const {
    return {firstValueTextFieldContainer(), secondValueTextFieldContainer(), thirdValueTextFieldContainer()};
}

std::vector<std::shared_ptr<TextFieldWithTitle>> ValidateWithdrawalAccountBottomView::textFields() {
    return {firstValueTextField(), secondValueTextField(), thirdValueTextField()};
}

std::shared_ptr<TextFieldWithTitle> ValidateWithdrawalAccountBottomView::makeTextField(
    const std::shared_ptr<UIView>& container, bool returnKeyIsNext) {
    // The form passes itself on to be the field's delegate. sharedFromThis needs a form already
    // held by a shared_ptr, so fields cannot be made in the constructor.
    auto field =
        InboxTaskFormFields::makeTextField(container, sharedFromThis<ValidateWithdrawalAccountBottomView>());
    field->setTextFieldType(TextFieldWithTitle::TextFieldType::decimalPad);
    field->setReturnKeyType(returnKeyIsNext ? TextFieldWithTitle::TextFieldReturnKeyType::next
                                            : TextFieldWithTitle::TextFieldReturnKeyType::done);
    return field;
}

// Relies on buildNib having filled the outlets, as the button and label are used without a null
// check.
void ValidateWithdrawalAccountBottomView::awakeFromNib() {
    UIView::awakeFromNib();
    button()->applySubmitStyle();
    linkTextFields();
    styleTaskMessageLabel();
}

void ValidateWithdrawalAccountBottomView::linkTextFields() {
    // This call creates the fields on first use. The chain is first, second, third in both
    // directions; the first gets no previous field and the third no next one.
    auto fields = textFields();
    fields[0]->setNextTextField(fields[1]);
    fields[1]->setPreviousTextField(fields[0]);
    fields[1]->setNextTextField(fields[2]);
    fields[2]->setPreviousTextField(fields[1]);
    for (const auto& field : fields) field->setShowDoneButton(true);
}

void ValidateWithdrawalAccountBottomView::styleTaskMessageLabel() {
    ListPagesStyler::styleLabelBold16Heading(taskMessageLabel());
}

// The data is stored before applyTaskData runs because that method reads taskData_ and takes no
// argument.
void ValidateWithdrawalAccountBottomView::setTaskData(Value::Dictionary data) {
    taskData_ = std::move(data);
    applyTaskData();
}

void ValidateWithdrawalAccountBottomView::applyTaskData() {
    // Only titles are assigned to the fields; the amounts are read from their separate text in
    // transactionValues.
    firstValueTextField()->setTitle(ScriptDataReader::requiredString(taskData_, "field1"));
    secondValueTextField()->setTitle(ScriptDataReader::requiredString(taskData_, "field2"));
    thirdValueTextField()->setTitle(ScriptDataReader::requiredString(taskData_, "field3"));
    button()->setTitle(ScriptDataReader::requiredString(taskData_, "buttonTitle"), UIControlStateNormal);
    taskMessageLabel()->setText(ScriptDataReader::requiredString(taskData_, "messageTop"));
}

Value ValidateWithdrawalAccountBottomView::transactionValues() {
    Value::Dictionary values;
    // Each key is set whether or not its field has text, and nothing is parsed or range-checked.
    // Typing 0.12 and 0.34 and leaving the third field without text gives "0.12", "0.34" and "".
    values.set(std::string(Fields::firstTransaction), firstValueTextField()->text().value_or(""));
    values.set(std::string(Fields::secondTransaction), secondValueTextField()->text().value_or(""));
    values.set(std::string(Fields::thirdTransaction), thirdValueTextField()->text().value_or(""));
    return values;
}

void ValidateWithdrawalAccountBottomView::textFieldWithTitleShouldReturn(
    const std::shared_ptr<TextFieldWithTitle>& field) {
    auto fields = textFields();
    // Fields are compared by pointer, so a field that is not one of these three is ignored.
    auto found = std::find(fields.begin(), fields.end(), field);
    if (found == fields.end()) return;
    auto self = sharedFromThis<UIView>();
    // Return in the second field finds index 1, so the focus goes to index 2; in the third field
    // found + 1 is the end and the code falls through to the submit request.
    if (found + 1 != fields.end()) {
        InboxTaskFormFields::focusNextTextField(field, *(found + 1), self);
        return;
    }
    // Null stands for no next field. This step comes before the submit request, and the request is
    // dropped if the delegate no longer exists.
    InboxTaskFormFields::focusNextTextField(field, nullptr, self);
    if (auto listener = delegate()) listener->bottomViewDidRequestSubmit();
}

void ValidateWithdrawalAccountBottomView::textFieldWithTitleMoveFocus(
    const std::shared_ptr<TextFieldWithTitle>& to, const std::shared_ptr<TextFieldWithTitle>& from) {
    // The callback names the target first while the helper takes the source first, so the two
    // arguments are swapped on purpose.
    InboxTaskFormFields::focusNextTextField(from, to, sharedFromThis<UIView>());
}

void ValidateWithdrawalAccountBottomView::textFieldWithTitleDidTapDone(
    const std::shared_ptr<TextFieldWithTitle>& field) {
    // Done ends editing without calling the form's delegate, unlike Return in the last field.
    field->toggle();
    endEditing(true);
}
