#pragma once

#include <memory>
#include <optional>
#include <string>

class CustomOnPressViewDelegate;
class TallyvaneSubmitButton;
class UILabel;
class UIView;

// The layout of the company card tasks' bottom area: the submit button at the top and the
// card disclosure label under it, the label deciding the area's height. An adopting task keeps
// the two fields and calls setUpCardButton, then addCardDisclosureLabel, from its
// setUpBottomView once `bottomView` is set. Main thread only.
class TaskWithTallyvaneCard {
public:
    // The issuer's legal text, the same on every card task.
    static constexpr const char* cardDisclosureText =
        "The Tallyvane Card is issued by Harrowgate Bank, N.A., pursuant to a license from Meridian "
        "Card Network and may not be accepted at all merchants where Meridian cards are accepted.";

    virtual ~TaskWithTallyvaneCard() = default;

    virtual std::shared_ptr<UIView> bottomView() const = 0;
    virtual void setBottomView(std::shared_ptr<UIView> view) = 0;
    virtual std::shared_ptr<TallyvaneSubmitButton> button() const = 0;
    virtual void setButton(std::shared_ptr<TallyvaneSubmitButton> button) = 0;

    // The submit button 20 points inside the area's sides, on its top, 50 high, its bottom free.
    virtual void setUpCardButton(const std::optional<std::string>& title,
                                 const std::shared_ptr<CustomOnPressViewDelegate>& delegate);
    // The disclosure across the area's full width, 12 points under the button, down to the
    // area's bottom; lays the area out at once.
    virtual void addCardDisclosureLabel();

    // A label of the disclosure: as many lines as it needs, regular 9 in textSupporting.
    static std::shared_ptr<UILabel> makeCardDisclosureLabel();
};
