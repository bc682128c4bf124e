/*
 * Dresses the views of the expense pages by writing fonts, colours, margins, corners and shadows
 * straight onto the views passed in, and keeps no state between calls. Type strings pick images
 * through lookup tables that answer null for an unlisted key. The card styles share applyCardLook
 * and add their own shadow settings, so that header, middle and last cards stack into one card.
 * Text and button styles go through styleText and styleButton. Because a style writes just its own
 * properties, anything else a view got from an earlier style stays.
 */
#include "app/uikit/ExpensePagesStyler.h"

#include <initializer_list>
#include <utility>

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"

namespace {
using Colour = std::shared_ptr<UIColor>;
using Font = std::shared_ptr<UIFont>;

// The expense cards' shadow: the list cards' blurred over 6.
constexpr CardShadow kCardShadow{.radius = 6};

Font regular(double size) {
    return UIFontTallyvane::appFontRegularOfSize(size);
}
Font bold(double size) {
    return UIFontTallyvane::appFontBoldOfSize(size);
}

// A template because labels, text fields and text views have the same two setters but are passed
// here as their own types. A null view is skipped here, but the caller carries on and must check
// again before touching the view itself.
template <class Text>
void styleText(const std::shared_ptr<Text>& view, const Font& font, const Colour& colour) {
    if (!view) return;
    view->setFont(font);
    view->setTextColor(colour);
}

// Looks the key up by exact, case-sensitive comparison and takes the first match. The image is
// loaded only for the matching row; an unlisted key gives null.
std::shared_ptr<UIImage> imageFromTable(const std::string& key,
                                        std::initializer_list<std::pair<const char*, const char*>> table) {
    for (const auto& [type, name] : table) {
        if (key == type) return UIImage::imageNamed(name);
    }
    return nullptr;
}

// Decides which types emptyReceiptImage treats as having an electronic receipt; a pending card
// transaction counts as one too.
bool isElectronicReceipt(const std::string& type) {
    return type == "e-receipt" || type == "managed-e-receipt" || type == "tallyvane-card-pending";
}

// Steps 1 to 4 of a card style; an unset value leaves that property alone.
struct CardLook {
    // Zero and unset differ: 0.0 closes the margin, while an unset value keeps whatever constant
    // the constraint already has.
    std::optional<double> top, left, right, bottom;
    // A mask of UIRectCorner bits. 0u is a set value that squares off all four corners, so it
    // clears rounding left by an earlier style; unset keeps that rounding.
    std::optional<unsigned> corners;
    std::optional<double> cornerRadius;
};

// The content view's background and the margins are written even when the cell has no main view;
// only the corner settings need one. Constraints that are null are passed over one by one, so a
// cell may lack some of them.
void applyCardLook(ListBaseViewCell& cell, const CardLook& look) {
    cell.contentView()->setBackgroundColor(UIColorTallyvane::background());
    auto set = [](const std::shared_ptr<NSLayoutConstraint>& constraint, std::optional<double> value) {
        if (constraint && value) constraint->setConstant(*value);
    };
    set(cell.topMarginConstraint(), look.top);
    set(cell.leftMarginConstraint(), look.left);
    set(cell.rightMarginConstraint(), look.right);
    set(cell.bottomMarginConstraint(), look.bottom);
    auto container = cell.mainView();
    if (!container) return;
    if (look.corners) container->setRoundCorners(*look.corners);
    if (look.cornerRadius) container->setCornerRadius(*look.cornerRadius);
}

// Sets the title colour for the normal state only; UIKit falls back to it for other states that
// have no colour of their own. Background, border and radius are left to the caller.
void styleButton(const std::shared_ptr<UIButton>& button, const Font& font, const Colour& titleColour) {
    if (!button) return;
    button->titleLabel()->setFont(font);
    button->setTitleColor(titleColour, UIControlStateNormal);
}
}  // namespace

// Image tables

std::shared_ptr<UIImage> ExpensePagesStyler::icon(const std::optional<std::string>& expenseType) {
    // No type and an unlisted type both give null, so callers must be ready to show no icon. Some
    // types share an image: "e-receipt" and "imported-card" both give the credit card.
    if (!expenseType) return nullptr;
    return imageFromTable(*expenseType, {{"distance", "icon-distance"},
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
    if (!expenseType) return nullptr;
    // The order of the checks matters. A read-only "cash" expense stops here with the thumbnail
    // instead of reaching the upload image, while a read-only "e-receipt" passes on to the next
    // line. An editable "reward" matches no row below and gives null.
    if (isReadonly && !isElectronicReceipt(*expenseType))
        return UIImage::imageNamed("thumbnail-missing-receipt");
    if (isElectronicReceipt(*expenseType)) return UIImage::imageNamed("empty-e-receipt");
    return imageFromTable(*expenseType, {{"distance", "empty-upload-distance"},
                                         {"time", "empty-upload-time"},
                                         {"per-diem", "empty-upload-per-diem"},
                                         {"cash", "empty-upload-receipt"}});
}

std::shared_ptr<UIImage> ExpensePagesStyler::violationIcon(const std::optional<std::string>& type) {
    if (!type) return nullptr;
    return imageFromTable(*type, {{"violation", "report-violation"}, {"warning", "policy-warning"}});
}

// Cards

void ExpensePagesStyler::styleHeaderCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    // The zero bottom margin lets the next card touch this one, and rounding just the top corners
    // keeps the joined edge straight.
    applyCardLook(*cell, {kFirstCardTopSpacing, kCardSideMargin, kCardSideMargin, 0.0,
                          UIRectCornerTopLeft | UIRectCornerTopRight, kCardCornerRadius});
    ListPagesStyler::applyCardShadow(cell->mainView(), kCardShadow);
}

void ExpensePagesStyler::styleMiddleCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    // Zero top and bottom margins join the card to its neighbours. The mask 0u squares a cell that
    // was styled as a header or last card before.
    applyCardLook(*cell, {0.0, kCardSideMargin, kCardSideMargin, 0.0, 0u, kCardCornerRadius});
    ListPagesStyler::applyCardShadow(cell->mainView(), kCardShadow);
}

void ExpensePagesStyler::styleLastCard(const std::shared_ptr<ListBaseViewCell>& cell, bool withBottomMargin) {
    if (!cell) return;
    // Without the bottom margin the value stays unset, not zero, so the constraint keeps its
    // present constant.
    std::optional<double> bottom;
    if (withBottomMargin) bottom = kLastCardBottomSpacing;
    applyCardLook(*cell, {0.0, kCardSideMargin, kCardSideMargin, bottom,
                          UIRectCornerBottomLeft | UIRectCornerBottomRight, kCardCornerRadius});
    ListPagesStyler::applyCardShadow(cell->mainView(), kCardShadow);
}

void ExpensePagesStyler::styleLastCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    styleLastCard(cell, true);
}

void ExpensePagesStyler::styleFlatCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    // Only the corner mask is set, so the cell keeps its margins and corner radius.
    applyCardLook(*cell, {.corners = 0u});
    if (auto container = cell->mainView()) {
        // Overwrites the blur and colour a previous shadowed style may have left; the shadow's
        // offset and opacity are not touched.
        container->setShadowBlurRadius(0);
        container->setShadowColor(UIColor::whiteColor());
    }
}

void ExpensePagesStyler::styleBackgroundCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    styleFlatCard(cell);
    // The same colour that applyCardLook gives the content view, so the card blends into the page
    // behind it.
    if (auto container = cell->mainView()) container->setBackgroundColor(UIColorTallyvane::background());
}

void ExpensePagesStyler::styleNextStepsCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    styleBackgroundCard(cell);
    // Runs after the background style and adds margins only. Corners are left unset here so the
    // square ones from styleFlatCard remain.
    applyCardLook(*cell, {kFirstCardTopSpacing, kCardSideMargin, kCardSideMargin, 0.0});
}

// Labels and text views

void ExpensePagesStyler::styleBodyLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(16), UIColorTallyvane::textBody());
}
void ExpensePagesStyler::styleLargeValueLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(18), UIColorTallyvane::textBody());
}
void ExpensePagesStyler::styleLargeValueLabel(const std::shared_ptr<UITextField>& field) {
    styleText(field, regular(18), UIColorTallyvane::textBody());
}
void ExpensePagesStyler::styleTwoValueLabels(const std::shared_ptr<UILabel>& first,
                                             const std::shared_ptr<UILabel>& second) {
    // The two views are styled independently, so a null first one does not keep the second from
    // being styled.
    styleLargeValueLabel(first);
    styleLargeValueLabel(second);
}
void ExpensePagesStyler::styleTwoValueLabels(const std::shared_ptr<UITextField>& first,
                                             const std::shared_ptr<UITextField>& second) {
    styleLargeValueLabel(first);
    styleLargeValueLabel(second);
}
void ExpensePagesStyler::styleTwoValueLabels(const std::shared_ptr<UITextField>& first,
                                             const std::shared_ptr<UILabel>& second) {
    styleLargeValueLabel(first);
    styleLargeValueLabel(second);
}
void ExpensePagesStyler::styleValueLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(16), UIColorTallyvane::textSupporting());
}
void ExpensePagesStyler::styleSmallValueLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(14), UIColorTallyvane::textSupporting());
}
void ExpensePagesStyler::styleCaptionLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(12), UIColorTallyvane::textBody());
}
void ExpensePagesStyler::styleMutedLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(16), UIColorTallyvane::brandGreen());
}
void ExpensePagesStyler::styleBoldCaption(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setTextColor(UIColorTallyvane::textHeading());
    label->setFont(bold(10));
}
void ExpensePagesStyler::styleDistanceValueLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, bold(42), UIColorTallyvane::textSupporting());
}
void ExpensePagesStyler::styleDistanceUnitLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, bold(16), UIColorTallyvane::textBody());
}
// Changes the colour alone, so it can be laid over another label style without losing that style's
// font. To undo it, apply the base style again.
void ExpensePagesStyler::styleHighlightedText(const std::shared_ptr<UILabel>& label) {
    if (label) label->setTextColor(UIColorTallyvane::brandRed());
}
void ExpensePagesStyler::styleInfoContent(const std::shared_ptr<UILabel>& contentLabel) {
    if (!contentLabel) return;
    // Longer text is cut after the third line.
    contentLabel->setNumberOfLines(3);
    contentLabel->setTextColor(UIColorTallyvane::textHeading());
}
void ExpensePagesStyler::styleMultilineTextView(const std::shared_ptr<UITextView>& textView) {
    styleText(textView, regular(18), UIColorTallyvane::textSupporting());
    // Zero insets remove the text view's built-in padding above and below the text. The null check
    // is repeated because styleText returns quietly on null.
    if (textView) textView->setTextContainerInset(UIEdgeInsetsZero);
}

// Violation highlight and plain views

void ExpensePagesStyler::styleSeparator(const std::shared_ptr<UIView>& view, bool highlighted) {
    if (view)
        view->setBackgroundColor(highlighted ? UIColorTallyvane::brandRed() : UIColorTallyvane::border());
}
void ExpensePagesStyler::styleSeparator(const std::shared_ptr<UIView>& view) {
    styleSeparator(view, false);
}
void ExpensePagesStyler::styleIconTint(const std::shared_ptr<UIImageView>& imageView, bool highlighted) {
    // Passes a null colour when not highlighted, so the same call serves for setting and for
    // taking back the red. The image view is handed on unchecked, unlike in the other styles here.
    UIImageViewTallyvane::setTint(imageView, highlighted ? UIColorTallyvane::brandRed() : nullptr);
}
void ExpensePagesStyler::stylePill(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    view->layer()->setCornerRadius(2);
    view->setBackgroundColor(UIColorTallyvane::brandRed());
}
void ExpensePagesStyler::styleWhiteBackground(const std::shared_ptr<UIView>& view) {
    if (view) view->setBackgroundColor(UIColor::whiteColor());
}

// Buttons

void ExpensePagesStyler::stylePrimaryButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, bold(14), UIColor::whiteColor());
    if (button) button->setBackgroundColor(UIColorTallyvane::buttonSuccess());
}
void ExpensePagesStyler::styleSecondaryButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, bold(14), UIColorTallyvane::textHeading());
    if (button) button->setBackgroundColor(UIColorTallyvane::buttonDefault());
}
void ExpensePagesStyler::styleSuccessTextButton(const std::shared_ptr<UIButton>& button) {
    // Text buttons leave the background alone; a button that was primary or secondary before keeps
    // its fill.
    styleButton(button, regular(14), UIColorTallyvane::buttonSuccess());
}
void ExpensePagesStyler::styleDangerTextButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, regular(14), UIColorTallyvane::buttonDanger());
}
void ExpensePagesStyler::styleFooterTextButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, regular(14), UIColorTallyvane::brandGreen());
}
void ExpensePagesStyler::styleOutlinedButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, regular(14), UIColorTallyvane::brandGreen());
    if (!button) return;
    button->setBackgroundColor(UIColor::whiteColor());
    button->layer()->setBorderColor(UIColorTallyvane::brandGreen());
    button->layer()->setBorderWidth(1);
    // A radius of 17 makes the ends full half circles on a button 34 points high; on a taller one
    // the sides keep a straight part.
    button->layer()->setCornerRadius(17);
}
void ExpensePagesStyler::styleSmallRoundedButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, regular(11), UIColorTallyvane::textHeading());
    if (!button) return;
    button->setBackgroundColor(UIColorTallyvane::buttonDefault());
    button->layer()->setCornerRadius(13);
}

// Image views

void ExpensePagesStyler::styleReceiptImageView(const std::shared_ptr<UIImageView>& imageView) {
    if (!imageView) return;
    imageView->layer()->setCornerRadius(kCardCornerRadius);
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
    // Aspect fill can draw beyond the view, so clipping is needed both for that and for the
    // rounded corners. A 200 by 100 image in a 100 by 100 view keeps its size and loses 50 points
    // on either side.
    imageView->setClipsToBounds(true);
    imageView->setBackgroundColor(UIColor::whiteColor());
}

void ExpensePagesStyler::styleReceiptImageView(const std::shared_ptr<UIImageView>& imageView, bool isEmpty) {
    if (!imageView) return;
    imageView->layer()->setCornerRadius(kCardCornerRadius);
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    if (isEmpty) {
        // Drops the old picture so that a reused view does not show another expense's receipt
        // behind the empty frame.
        imageView->setImage(nullptr);
        imageView->setBackgroundColor(UIColor::whiteColor());
        imageView->layer()->setBorderColor(UIColorTallyvane::border());
        imageView->layer()->setBorderWidth(1);
    } else {
        // Removes the border an earlier empty state may have drawn. The image is left for the
        // caller to set, and the background stays as it was.
        imageView->layer()->setBorderWidth(0);
    }
}

// Styled text

void ExpensePagesStyler::setStyledText(const std::shared_ptr<UILabel>& label, const Value::Array& fragments) {
    if (!label) return;
    // Runs take the label's current size, so set the label's font before calling this; 17 is used
    // when it has none.
    double size = label->font() ? label->font()->pointSize() : 17;
    Font regularFont = regular(size);
    Font italicFont = UIFont::italicSystemFontOfSize(size);
    Font boldFont = bold(size);
    std::string whole;
    // Text and font pairs are kept until the whole string exists, since a font can only be applied
    // to a range of finished text.
    std::vector<std::pair<std::string, Font>> runs;
    for (const auto& fragment : fragments) {
        const Value* text = fragment.find("text");
        // A fragment without a string text is left out of both the runs and the whole, which keeps
        // the ranges below aligned.
        if (!text || !text->isString()) continue;
        const Value* type = fragment.find("type");
        // An absent or unknown type falls back to the regular font.
        Font font = regularFont;
        if (type && type->isString() && type->asString() == "emphasized") font = italicFont;
        if (type && type->isString() && type->asString() == "strong") font = boldFont;
        runs.emplace_back(text->asString(), font);
        whole += text->asString();
    }
    NSMutableAttributedString result(whole);
    std::size_t start = 0;
    for (const auto& [text, font] : runs) {
        // Measured with the attributed string's own length, because a std::string's byte count can
        // differ for non-ASCII text and would shift later ranges. "Pay " followed by "now" gives
        // the ranges {0, 4} and {4, 3}.
        std::size_t length = NSMutableAttributedString(text).length();
        result.addAttribute(NSFontAttributeName, font, NSRange{start, length});
        start += length;
    }
    // Replaces the label's whole text; with no usable fragments the label ends up empty.
    label->setAttributedText(std::move(result));
}
