#include "app/account/signin/AuthenticationInputFormModel.h"

namespace {
std::optional<std::string> optionalString(const Value& form, std::string_view key) {
    const Value* value = form.find(key);
    if (!value || !value->isString()) return std::nullopt;
    return value->asString();
}
}  // namespace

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
    auto inputType = optionalString(form, "inputType");
    auto type = inputType ? inputTypeFromRawValue(*inputType) : std::nullopt;
    if (!type) return nullptr;
    auto model = std::shared_ptr<AuthenticationInputFormModel>(new AuthenticationInputFormModel());
    model->inputType_ = *type;
    model->text_ = optionalString(form, "text");
    model->bodyText_ = optionalString(form, "bodyText");
    model->placeholder_ = optionalString(form, "placeholder").value_or("");
    model->textContentType_ = optionalString(form, "textContentType");
    if (!model->fillBase(form)) return nullptr;
    return model;
}
