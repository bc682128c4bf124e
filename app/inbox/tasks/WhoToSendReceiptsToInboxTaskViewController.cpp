/*
 * Fits the text-field task with a top title, an optional contact picture and an add-contact
 * button. setUpBottomView drives the rest: it shows the title, lets the base class build the
 * bottom view, then decides between picture and no picture, and last adjusts the field. Both paths
 * that end without a picture go through hideContactThumbnail, which also takes the title away
 * again.
 */
#include "app/inbox/tasks/WhoToSendReceiptsToInboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/TextFieldBottomView.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(WhoToSendReceiptsToInboxTaskViewController);

namespace {
constexpr double kThumbnailHeight = 200;
constexpr double kThumbnailTop = 15;
}  // namespace

std::optional<std::string> WhoToSendReceiptsToInboxTaskViewController::thumbnail() const {
    return taskDataString("thumbnail");
}

bool WhoToSendReceiptsToInboxTaskViewController::combinesTitleAndMessage() {
    return false;
}

bool WhoToSendReceiptsToInboxTaskViewController::usesTitleAsMessage() {
    return true;
}

void WhoToSendReceiptsToInboxTaskViewController::setUpBottomView() {
    // Shown before setUpContactThumbnail, which may hide it again; the other order would bring the
    // title back on a card without a picture.
    genericInboxTask()->showTopTitle();
    TextFieldInboxTaskViewController::setUpBottomView();
    setUpContactThumbnail();
    auto field = textFieldBottomView()->textFieldWithTitle();
    addAddContactButton(field->bottomLine(), field->textField());
    if (taskDataString("inputType") == "email") {
        field->setTextFieldType(TextFieldWithTitle::TextFieldType::emailAddress);
    }
}

void WhoToSendReceiptsToInboxTaskViewController::setUpContactThumbnail() {
    auto path = thumbnail();
    if (!path) {
        hideContactThumbnail();
        return;
    }
    auto& card = *genericInboxTask();
    auto picture = card.topContentHeaderImageView();
    picture->setBackgroundColor(UIColorTallyvane::separator());
    card.topContentHeaderImageViewHeightConstraint()->setConstant(kThumbnailHeight);
    picture->setHidden(false);
    card.topContentHeaderImageViewTopConstraint()->setConstant(kThumbnailTop);
    picture->layer()->setCornerRadius(GenericInboxTask::taskCornerRadius);
    // ScaleAspectFill lets a picture of another shape spill over the 200-high view; clipping cuts
    // that off and makes the rounded corners show.
    picture->setClipsToBounds(true);
    picture->setContentMode(UIViewContentMode::ScaleAspectFill);
    UIImageViewLoading::loadImage(picture, path, std::nullopt, false, false);
    // Only a picture already on the device shows; one still to download is not waited for.
    if (picture->image()) {
        card.hideAidwrightMessage();
    } else {
        hideContactThumbnail();
    }
    card.layoutIfNeeded();
}

void WhoToSendReceiptsToInboxTaskViewController::hideContactThumbnail() {
    auto& card = *genericInboxTask();
    card.hideTopTitle();
    auto picture = card.topContentHeaderImageView();
    picture->setImage(nullptr);
    // A hidden view still takes part in constraint layout, so the zero height is what gives its
    // space back.
    card.topContentHeaderImageViewHeightConstraint()->setConstant(0);
    picture->setHidden(true);
}
