/*
 * Joins a base that stores the bottom area and the button with one that lays them out. The layout
 * code reaches both through virtual accessors, which forward here to the stored fields.
 */
#include "app/inbox/tasks/TallyvaneCardImageTaskViewController.h"

// The base name is needed: an unqualified call would find this override again and recurse without
// end.
std::shared_ptr<UIView> TallyvaneCardImageTaskViewController::bottomView() const {
    return SubmitButtonImageTaskViewController::bottomView();
}

void TallyvaneCardImageTaskViewController::setBottomView(std::shared_ptr<UIView> view) {
    SubmitButtonImageTaskViewController::setBottomView(std::move(view));
}

std::shared_ptr<TallyvaneSubmitButton> TallyvaneCardImageTaskViewController::button() const {
    return SubmitButtonImageTaskViewController::button();
}

void TallyvaneCardImageTaskViewController::setButton(std::shared_ptr<TallyvaneSubmitButton> button) {
    SubmitButtonImageTaskViewController::setButton(std::move(button));
}

void TallyvaneCardImageTaskViewController::setUpBottomView() {
    setUpHeaderImage();
    // The order matters: the button is placed in the bottom area, and the label is then anchored
    // to the button.
    takeBottomView();
    setUpCardButton(buttonTitle(), sharedFromThis<TallyvaneCardImageTaskViewController>());
    addCardDisclosureLabel();
}
