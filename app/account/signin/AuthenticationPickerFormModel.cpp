/*
 * Validates a picker form completely before building its model. The first four options are read
 * into a local array, then moved into the named slots purely by position; the provider strings are
 * not compared with the slot names. fillBase runs last, and its failure drops the model.
 */
#include "app/account/signin/AuthenticationPickerFormModel.h"

#include <array>

namespace {
constexpr std::size_t kSlots = 4;

std::optional<AuthenticationPickerFormModel::Option> readOption(const Value& entry) {
    if (!entry.isDictionary()) return std::nullopt;
    const Value* provider = entry.find("provider");
    const Value* title = entry.find("title");
    if (!provider || !provider->isString() || !title || !title->isString()) return std::nullopt;
    return AuthenticationPickerFormModel::Option{provider->asString(), title->asString()};
}
}  // namespace

std::shared_ptr<AuthenticationPickerFormModel> AuthenticationPickerFormModel::fromForm(const Value& form) {
    const Value* options = form.find("options");
    const Value* callback = form.find("onClickCallback");
    // The size check must come before the loop, which indexes the first four entries
    // unconditionally. Three options reject the form; with five, the last is ignored, even if
    // malformed.
    if (!options || !options->isArray() || options->asArray().size() < kSlots) return nullptr;
    if (!callback || !callback->isScript()) return nullptr;
    std::array<Option, kSlots> slots;
    for (std::size_t i = 0; i < kSlots; ++i) {
        auto option = readOption(options->asArray()[i]);
        if (!option) return nullptr;
        slots[i] = std::move(*option);
    }
    auto model = std::shared_ptr<AuthenticationPickerFormModel>(new AuthenticationPickerFormModel());
    model->onClickCallback_ = ScriptValue::fromWrappedValue(*callback);
    // Script order decides the slot: entry 0 is e-mail, 1 phone, 2 Google and 3 Apple, so
    // reordering the options changes which button shows which title.
    model->emailButtonModel_ = std::move(slots[0]);
    model->phoneButtonModel_ = std::move(slots[1]);
    model->googleButtonModel_ = std::move(slots[2]);
    model->appleButtonModel_ = std::move(slots[3]);
    if (!model->fillBase(form)) return nullptr;
    return model;
}
