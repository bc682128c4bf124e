/*
 * Turns a script's form dictionary into a typed model. The factory picks a subclass from the
 * "type" string, that subclass checks its own keys, and then it calls fillBase for the type and
 * the two buttons. A failure at any of these stages comes back as nullptr, so callers never see a
 * partly filled model.
 */
#include "app/account/signin/AuthenticationFormModel.h"

#include "app/account/signin/AuthenticationDetailsFormModel.h"
#include "app/account/signin/AuthenticationInputFormModel.h"
#include "app/account/signin/AuthenticationPickerFormModel.h"

namespace {
// Has three outcomes: no dictionary gives no button and leaves `complete` alone, a valid one gives
// the button, and a broken one gives none and clears `complete`. The flag is never set to true
// here, so a broken submit button still fails the form when the cancel button read after it is
// valid.
std::optional<AuthenticationFormModel::ButtonModel> readButton(const Value& form, std::string_view key,
                                                               bool& complete) {
    const Value* dictionary = form.find(key);
    if (!dictionary || !dictionary->isDictionary()) return std::nullopt;
    auto button = AuthenticationFormModel::ButtonModel::fromDictionary(*dictionary);
    if (!button) complete = false;
    return button;
}
}  // namespace

std::optional<AuthenticationFormModel::ButtonModel> AuthenticationFormModel::ButtonModel::fromDictionary(
    const Value& dictionary) {
    const Value* text = dictionary.find("text");
    const Value* callback = dictionary.find("onClickCallback");
    if (!text || !text->isString() || !callback || !callback->isScript()) return std::nullopt;
    return ButtonModel(text->asString(), ScriptValue::fromWrappedValue(*callback));
}

std::optional<AuthenticationFormModel::FormType> AuthenticationFormModel::formTypeFromRawValue(
    const std::string& raw) {
    if (raw == "INPUT") return FormType::input;
    if (raw == "DETAILS") return FormType::details;
    if (raw == "PICKER") return FormType::picker;
    return std::nullopt;
}

std::shared_ptr<AuthenticationFormModel> AuthenticationFormModel::make(const Value& form) {
    const Value* type = form.find("type");
    if (!type || !type->isString()) return nullptr;
    // The comparison is case-sensitive: "INPUT" selects the input model, while "input" yields no
    // type and so no model.
    auto formType = formTypeFromRawValue(type->asString());
    if (!formType) return nullptr;
    switch (*formType) {
        case FormType::input:
            return AuthenticationInputFormModel::fromForm(form);
        case FormType::details:
            return AuthenticationDetailsFormModel::fromForm(form);
        case FormType::picker:
            return AuthenticationPickerFormModel::fromForm(form);
    }
    return nullptr;
}

bool AuthenticationFormModel::fillBase(const Value& form) {
    submitButton_.reset();
    cancelButton_.reset();
    // The type is read again because the subclasses' fromForm can be called directly, without
    // passing through make.
    const Value* type = form.find("type");
    auto formType = type && type->isString() ? formTypeFromRawValue(type->asString()) : std::nullopt;
    if (!formType) return false;
    formType_ = *formType;
    bool complete = true;
    submitButton_ = readButton(form, "submitButton", complete);
    cancelButton_ = readButton(form, "cancelButton", complete);
    return complete;
}
