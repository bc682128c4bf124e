#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class UIButton;

// Two side-by-side buttons, laid out by the nib "TwoChoicePanel", that hosts put into a control
// banner or a footer row. The host styles the buttons, titles them and attaches the actions;
// the panel holds no callback.
class TwoChoicePanel : public UIView {
public:
    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<UIButton> leftButton;
        std::weak_ptr<UIButton> rightButton;
        std::weak_ptr<NSLayoutConstraint> leftButtonHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> rightButtonHeightConstraint;
    };
    std::shared_ptr<UIButton> leftButton() const { return outlets_.leftButton.lock(); }
    std::shared_ptr<UIButton> rightButton() const { return outlets_.rightButton.lock(); }
    std::shared_ptr<NSLayoutConstraint> leftButtonHeightConstraint() const {
        return outlets_.leftButtonHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> rightButtonHeightConstraint() const {
        return outlets_.rightButtonHeightConstraint.lock();
    }

    // Each button, left then right: tail truncation, 5 points of inset at either side, 36 high.
    void awakeFromNib() override;

    // A banner's two decisions: a panel from the nib "TwoChoicePanel" added to the host with a
    // clear background, its four edges pinned to the host's, each button's tap handing
    // onButtonTapped (a script function) its one word. Nothing when the nib holds no panel with
    // two buttons. A disabled button's tap reports nothing.
    static std::shared_ptr<TwoChoicePanel> addChoicePanel(const std::shared_ptr<UIView>& host,
                                                          const Value& onButtonTapped,
                                                          const std::string& leftChoice,
                                                          const std::string& rightChoice);

    // The nib's builder: the two buttons sharing the width.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
