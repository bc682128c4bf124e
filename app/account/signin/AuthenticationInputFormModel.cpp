/*
 * Maps an input form dictionary to a model. The input type is the only key of its own that can
 * reject the form; the other strings are optional, and fillBase has the last word on the shared
 * part.
 */
#include "app/account/signin/AuthenticationInputFormModel.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<AuthenticationInputFormModel::InputType> AuthenticationInputFormModel::inputTypeFromRawValue(
    const std::string& raw) {
    if (raw == "TEXT") return InputType::Text;
    if (raw == "PASSWORD") return InputType::Password;
    if (raw == "EMAIL") return InputType::Email;
    if (raw == "PHONE") return InputType::Phone;
    if (raw == "NUMBER") return InputType::Number;
    return std::nullopt;
}

std::shared_ptr<AuthenticationInputFormModel> AuthenticationInputFormModel::fromForm(const Value& form) {
    auto inputType = ScriptDataReader::optionalString(form, "inputType");
    auto type = inputType ? inputTypeFromRawValue(*inputType) : std::nullopt;
    if (!type) return nullptr;
    auto model = std::shared_ptr<AuthenticationInputFormModel>(new AuthenticationInputFormModel());
    model->inputType_ = *type;
    // A missing text or body text stays distinct from an empty one in the model, whereas a missing
    // placeholder becomes an empty string at once.
    model->text_ = ScriptDataReader::optionalString(form, "text");
    model->bodyText_ = ScriptDataReader::optionalString(form, "bodyText");
    model->placeholder_ = ScriptDataReader::optionalString(form, "placeholder").value_or("");
    model->textContentType_ = ScriptDataReader::optionalString(form, "textContentType");
    if (!model->fillBase(form)) return nullptr;
    return model;
}
