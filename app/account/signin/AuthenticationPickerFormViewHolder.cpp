#include "app/account/signin/AuthenticationPickerFormViewHolder.h"

#include <functional>

#include "app/account/signin/AuthenticationFormNibLayout.h"
#include "app/account/signin/AuthenticationPickerFormModel.h"
#include "app/account/signin/AuthenticationStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_NIB(AuthenticationPickerFormViewHolder);

namespace {
constexpr double kButtonHeight = 44;
}  // namespace

UINib::Objects AuthenticationPickerFormViewHolder::buildNib(const std::shared_ptr<NSObject>& owner) {
    AuthenticationFormNibLayout layout;
    auto welcome = std::make_shared<UILabel>();
    welcome->setNumberOfLines(0);
    welcome->setTextAlignment(NSTextAlignment::Center);
    welcome->setText("Welcome! How would you like to sign in?");
    layout.addRow(welcome, 16);
    std::vector<std::shared_ptr<UIButton>> buttons;
    for (int i = 0; i < 4; ++i) {
        auto button = std::make_shared<UIButton>(CGRect(0, 0, 327, kButtonHeight));
        layout.addRow(button, i == 0 ? 24 : 12, kButtonHeight);
        buttons.push_back(button);
    }

    if (auto holder = std::dynamic_pointer_cast<AuthenticationPickerFormViewHolder>(owner)) {
        holder->setView(layout.root());
        holder->welcomeLabel_ = welcome;
        holder->emailButton_ = buttons[0];
        holder->phoneButton_ = buttons[1];
        holder->googleButton_ = buttons[2];
        holder->appleButton_ = buttons[3];
    }
    return {layout.root()};
}

void AuthenticationPickerFormViewHolder::bind(const std::shared_ptr<AuthenticationFormModel>& model) {
    auto picker = std::dynamic_pointer_cast<AuthenticationPickerFormModel>(model);
    if (!picker) return;
    using Slot = const AuthenticationPickerFormModel::Option& (AuthenticationPickerFormModel::*)() const;
    struct Row {
        std::shared_ptr<UIButton> button;
        Slot option;
        const char* image;
    };
    const Row rows[] = {
        {emailButton(), &AuthenticationPickerFormModel::emailButtonModel, "icon-email"},
        {phoneButton(), &AuthenticationPickerFormModel::phoneButtonModel, "icon-phone"},
        {googleButton(), &AuthenticationPickerFormModel::googleButtonModel, "icon-google"},
        {appleButton(), &AuthenticationPickerFormModel::appleButtonModel, "icon-apple"},
    };
    for (const Row& row : rows) {
        if (!row.button) continue;
        row.button->setTitle(((*picker).*row.option)().title, UIControlStateNormal);
        row.button->setImage(UIImage::imageNamed(row.image), UIControlStateNormal);
        // The callback is the one held now; the provider is read from the model at the tap.
        UIViewTallyvane::addTouchUpInsideAction(
            row.button, [picker, option = row.option, callback = picker->onClickCallback()] {
                VAVIVE::callFunction(callback, {Value(((*picker).*option)().provider)});
            });
    }
    if (auto welcome = welcomeLabel()) AuthenticationStyler::styleBodyLabel(*welcome);
    for (const Row& row : rows) {
        if (row.button) AuthenticationStyler::stylePickerButton(*row.button);
    }
}
