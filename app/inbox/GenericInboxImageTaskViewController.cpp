/*
 * Puts a picture at the top of an inbox card. Both set-ups share showHeaderImage, which unhides
 * the picture view, loads the image named by getImageName and returns its height. They differ in
 * whether that height or a fixed one goes into the height constraint, and both end in a layout
 * pass.
 */
#include "app/inbox/GenericInboxImageTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"

namespace {
constexpr double kHeaderImageTop = 15;
constexpr double kFixedHeaderHeight = 100;
}  // namespace

double GenericInboxImageTaskViewController::showHeaderImage() {
    auto& card = *genericInboxTask();
    auto pictureView = card.topContentHeaderImageView();
    pictureView->setHidden(false);
    card.topContentHeaderImageViewTopConstraint()->setConstant(kHeaderImageTop);
    // A name the app has no picture for leaves the view empty.
    auto picture = UIImage::imageNamed(getImageName());
    pictureView->setImage(picture);
    pictureView->layer()->setCornerRadius(GenericInboxTask::taskCornerRadius);
    // Without masking, the corner radius would not cut the image itself.
    pictureView->layer()->setMasksToBounds(true);
    // A missing picture counts as 0 high, so setUpHeaderImage then leaves just the padding, 24
    // points by default; a picture 120 high gives 120 + 24 = 144.
    return picture ? picture->size().height : 0;
}

void GenericInboxImageTaskViewController::setUpHeaderImage() {
    double pictureHeight = showHeaderImage();
    auto& card = *genericInboxTask();
    card.topContentHeaderImageView()->setContentMode(headerImageContentMode());
    card.topContentHeaderImageViewHeightConstraint()->setConstant(pictureHeight + bannerVerticalPadding_);
    card.layoutIfNeeded();
}

void GenericInboxImageTaskViewController::setUpHeaderImageWithFixedHeight() {
    showHeaderImage();
    auto& card = *genericInboxTask();
    card.topContentHeaderImageViewHeightConstraint()->setConstant(kFixedHeaderHeight);
    card.topContentHeaderImageView()->setContentMode(headerImageContentMode());
    card.layoutIfNeeded();
}

std::string GenericInboxImageTaskViewController::getImageName() {
    // Only a programming error gets here: every picture task names its picture.
    ProgramFault::stop("Function \"getImageName\" must be overridden by a subclass");
}

UIViewContentMode GenericInboxImageTaskViewController::headerImageContentMode() {
    return UIViewContentMode::ScaleAspectFill;
}
