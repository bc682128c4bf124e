/*
 * Gives the expense pages their fonts, colours, borders and type-dependent images. Image choices
 * are tables of asset names resolved by ListPagesStyler, labels go through its label look, and the
 * text buttons share one local helper for font and title colour. Nothing is remembered between
 * calls: a look writes properties straight onto the view it is given. Properties a look does not
 * mention keep their earlier value, which matters when one view changes looks.
 */
#include "app/expense/ExpensePagesStyler.h"

#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

namespace {
using Colour = std::shared_ptr<UIColor>;
using Font = std::shared_ptr<UIFont>;
using S = ListPagesStyler;

Font regular(double size) {
    return UIFontTallyvane::appFontRegularOfSize(size);
}
Font bold(double size) {
    return UIFontTallyvane::appFontBoldOfSize(size);
}

// Decides which types show the electronic receipt image whether or not the expense is read-only.
// "imported-card" is not one of them, although it shares its icon with "e-receipt".
bool isElectronicReceipt(const std::string& type) {
    return type == "e-receipt" || type == "managed-e-receipt" || type == "tallyvane-card-pending";
}

// Sets the title colour for the normal state only; UIKit uses that colour for other states that
// have none of their own. A null button is ignored, but the caller carries on, so callers that
// touch the button afterwards need their own check.
void styleTextButton(const std::shared_ptr<UIButton>& button, const Font& font, const Colour& titleColour) {
    if (!button) return;
    button->titleLabel()->setFont(font);
    button->setTitleColor(titleColour, UIControlStateNormal);
}
}  // namespace

// Image tables

std::shared_ptr<UIImage> ExpensePagesStyler::icon(const std::optional<std::string>& expenseType) {
    // Several types share an image, for example "managed-card" and "managed-e-receipt", so the
    // type cannot be worked out from the icon.
    return S::imageFromTable(expenseType, {{"distance", "icon-distance"},
                                           {"time", "icon-time"},
                                           {"per-diem", "icon-per-diem"},
                                           {"reward", "icon-reward"},
                                           {"e-receipt", "icon-credit-card"},
                                           {"tallyvane-card-pending", "icon-transaction-pending"},
                                           {"imported-card", "icon-credit-card"},
                                           {"managed-card", "icon-corporate-card"},
                                           {"managed-e-receipt", "icon-corporate-card"},
                                           {"reservation-car", "icon-car-rental"},
                                           {"reservation-train", "icon-train"},
                                           {"reservation-flight", "icon-flight"},
                                           {"reservation-hotel", "icon-hotel"},
                                           {"cash", "icon-cash"},
                                           {"pending", "icon-card-unknown"},
                                           {"failed-capturely", "icon-capturely-failed"}});
}

std::shared_ptr<UIImage> ExpensePagesStyler::emptyReceiptImage(const std::optional<std::string>& expenseType,
                                                               bool isReadonly) {
    // Has to come first, because the tests below dereference the type.
    if (!expenseType) return nullptr;
    // Read-only wins over the upload placeholders but not over electronic receipts. "cash" gives
    // "thumbnail-missing-receipt" when read-only and "empty-upload-receipt" when editable, while
    // "managed-e-receipt" gives "empty-e-receipt" both times.
    if (isReadonly && !isElectronicReceipt(*expenseType))
        return UIImage::imageNamed("thumbnail-missing-receipt");
    if (isElectronicReceipt(*expenseType)) return UIImage::imageNamed("empty-e-receipt");
    // Reached just by editable expenses that are not electronic receipts. A type without a row,
    // such as "reward", gets no image, so callers must cope with null.
    return S::imageFromTable(expenseType, {{"distance", "empty-upload-distance"},
                                           {"time", "empty-upload-time"},
                                           {"per-diem", "empty-upload-per-diem"},
                                           {"cash", "empty-upload-receipt"}});
}

std::shared_ptr<UIImage> ExpensePagesStyler::violationIcon(const std::optional<std::string>& type) {
    return S::imageFromTable(type, {{"violation", "report-violation"}, {"warning", "policy-warning"}});
}

// Labels and plain views

void ExpensePagesStyler::styleCaptionLabel(const std::shared_ptr<UILabel>& label) {
    S::styleLabel(label, regular(12), UIColorTallyvane::textBody());
}
void ExpensePagesStyler::styleDistanceValueLabel(const std::shared_ptr<UILabel>& label) {
    S::styleLabel(label, bold(42), UIColorTallyvane::textSupporting());
}
void ExpensePagesStyler::styleDistanceUnitLabel(const std::shared_ptr<UILabel>& label) {
    S::styleLabel(label, bold(16), UIColorTallyvane::textBody());
}
void ExpensePagesStyler::styleWhiteBackground(const std::shared_ptr<UIView>& view) {
    if (view) view->setBackgroundColor(UIColor::whiteColor());
}

// Buttons

void ExpensePagesStyler::styleSuccessTextButton(const std::shared_ptr<UIButton>& button) {
    styleTextButton(button, regular(14), UIColorTallyvane::buttonSuccess());
}
void ExpensePagesStyler::styleDangerTextButton(const std::shared_ptr<UIButton>& button) {
    styleTextButton(button, regular(14), UIColorTallyvane::buttonDanger());
}
void ExpensePagesStyler::styleFooterTextButton(const std::shared_ptr<UIButton>& button) {
    styleTextButton(button, regular(14), UIColorTallyvane::brandGreen());
}
void ExpensePagesStyler::styleOutlinedButton(const std::shared_ptr<UIButton>& button) {
    styleTextButton(button, regular(14), UIColorTallyvane::brandGreen());
    // The helper's own null check ended only the helper, so it is repeated before the layer is
    // used.
    if (!button) return;
    button->setBackgroundColor(UIColor::whiteColor());
    button->layer()->setBorderColor(UIColorTallyvane::brandGreen());
    button->layer()->setBorderWidth(1);
    // Half of 34: a button 34 points high gets fully round ends, a taller one keeps a straight
    // piece at each side. Change it together with the button's height.
    button->layer()->setCornerRadius(17);
}
void ExpensePagesStyler::styleSmallRoundedButton(const std::shared_ptr<UIButton>& button) {
    // Sets no border, so a button that had the outlined look before keeps its 1-point line under
    // this one.
    styleTextButton(button, regular(11), UIColorTallyvane::textHeading());
    if (!button) return;
    button->setBackgroundColor(UIColorTallyvane::buttonDefault());
    // Gives fully round ends at a height of 26 points.
    button->layer()->setCornerRadius(13);
}

// Image views

void ExpensePagesStyler::styleReceiptImageView(const std::shared_ptr<UIImageView>& imageView) {
    if (!imageView) return;
    imageView->layer()->setCornerRadius(kCardCornerRadius);
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
    // Aspect fill scales a photo until it covers the view, so parts of it can reach past the
    // edges. Clipping cuts those off and makes the rounded corners apply to the photo as well.
    imageView->setClipsToBounds(true);
    imageView->setBackgroundColor(UIColor::whiteColor());
}

// Suits views that switch between empty and filled, because both branches set the border width.
// The form without the flag leaves an existing border alone.
void ExpensePagesStyler::styleReceiptImageView(const std::shared_ptr<UIImageView>& imageView, bool isEmpty) {
    if (!imageView) return;
    imageView->layer()->setCornerRadius(kCardCornerRadius);
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    if (isEmpty) {
        // Removes the previous photo, which would otherwise stay visible in a reused view.
        imageView->setImage(nullptr);
        imageView->setBackgroundColor(UIColor::whiteColor());
        imageView->layer()->setBorderColor(UIColorTallyvane::border());
        imageView->layer()->setBorderWidth(1);
    } else {
        // Zero width is enough to hide the outline, so its colour can stay. The image is not set
        // here; supplying the photo is up to the caller.
        imageView->layer()->setBorderWidth(0);
    }
}
