/*
 * Checks the text before building anything, then lets fillBase read the type and buttons; a
 * failure there discards the half-filled model.
 */
#include "app/account/signin/AuthenticationDetailsFormModel.h"

std::shared_ptr<AuthenticationDetailsFormModel> AuthenticationDetailsFormModel::fromForm(const Value& form) {
    const Value* text = form.find("text");
    if (!text || !text->isString()) return nullptr;
    auto model = std::shared_ptr<AuthenticationDetailsFormModel>(new AuthenticationDetailsFormModel());
    model->text_ = text->asString();
    if (!model->fillBase(form)) return nullptr;
    return model;
}
