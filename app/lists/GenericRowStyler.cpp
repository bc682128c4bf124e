/*
 * Gives list rows their shared look: card shape and margins, text styles, violation colours,
 * buttons and mixed-font text. The card styles describe themselves as a CardLook, which
 * applyCardLook writes to the cell, and then set the shadow where they need one. Most text styles
 * go through styleText, which ignores a null view, so cells can pass their outlets directly.
 * Nothing is stored here; a later style simply overwrites the properties it shares with an earlier
 * one.
 */
#include "app/lists/GenericRowStyler.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/uikit/CardShadow.h"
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

// A template because labels, text fields and text views share these two setters but are passed
// here as their own types.
template <class Text>
void styleText(const std::shared_ptr<Text>& view, const Font& font, const Colour& colour) {
    if (!view) return;
    view->setFont(font);
    view->setTextColor(colour);
}

// Steps 1 to 4 of a card style; an unset value leaves that property alone.
struct CardLook {
    // The card styles fill this struct by position, so the order top, left, right, bottom,
    // corners, radius must stay; swapping two margins would still compile.
    std::optional<double> top = std::nullopt, left = std::nullopt, right = std::nullopt,
                          bottom = std::nullopt;
    // Zero and unset differ: 0 asks for no rounded corner, while unset keeps the corners the
    // container already has.
    std::optional<unsigned> corners = std::nullopt;
    std::optional<double> cornerRadius = std::nullopt;
};

// The background is painted even when every field of the look is unset. Margins are written before
// the container is looked up, so a cell without a main view still gets them.
void applyCardLook(ListBaseViewCell& cell, const CardLook& look) {
    cell.contentView()->setBackgroundColor(UIColorTallyvane::background());
    // Skips a margin when the cell has no such constraint or the look does not set it.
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

void styleButton(const std::shared_ptr<UIButton>& button, const Font& font, const Colour& titleColour,
                 const Colour& background) {
    if (!button) return;
    button->titleLabel()->setFont(font);
    button->setTitleColor(titleColour, UIControlStateNormal);
    button->setBackgroundColor(background);
}
}  // namespace

// Cards

void GenericRowStyler::styleHeaderCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    // The bottom margin is 0 and only the top corners are round, so that a middle or last card,
    // whose top margin is 0, joins on without a gap and the rows read as one card.
    applyCardLook(*cell, {kFirstCardTopSpacing, kCardSideMargin, kCardSideMargin, 0.0,
                          UIRectCornerTopLeft | UIRectCornerTopRight, kCardCornerRadius});
    ListPagesStyler::applyCardShadow(cell->mainView(), kCardShadow);
}

void GenericRowStyler::styleMiddleCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    // Corners of 0 keep all four square; the radius is set all the same but has no corner to act
    // on.
    applyCardLook(*cell, {0.0, kCardSideMargin, kCardSideMargin, 0.0, 0u, kCardCornerRadius});
    ListPagesStyler::applyCardShadow(cell->mainView(), kCardShadow);
}

void GenericRowStyler::styleLastCard(const std::shared_ptr<ListBaseViewCell>& cell, bool withBottomMargin) {
    if (!cell) return;
    // Without the bottom margin this stays unset, so the constraint keeps its present constant; it
    // is not reset to 0.
    std::optional<double> bottom;
    if (withBottomMargin) bottom = kLastCardBottomSpacing;
    applyCardLook(*cell, {0.0, kCardSideMargin, kCardSideMargin, bottom,
                          UIRectCornerBottomLeft | UIRectCornerBottomRight, kCardCornerRadius});
    ListPagesStyler::applyCardShadow(cell->mainView(), kCardShadow);
}

void GenericRowStyler::styleLastCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    styleLastCard(cell, true);
}

void GenericRowStyler::styleFlatCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    // Only the corners are given, so margins and corner radius stay as the cell had them.
    applyCardLook(*cell, {.corners = 0u});
    // The shadow is made invisible with no blur and a white colour; its other settings are left
    // alone.
    if (auto container = cell->mainView()) {
        container->setShadowBlurRadius(0);
        container->setShadowColor(UIColor::whiteColor());
    }
}

void GenericRowStyler::styleBackgroundCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    styleFlatCard(cell);
    // The same colour that applyCardLook gives the content view, so the card blends into the row
    // behind it.
    if (auto container = cell->mainView()) container->setBackgroundColor(UIColorTallyvane::background());
}

void GenericRowStyler::styleNextStepsCard(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    styleBackgroundCard(cell);
    // Must follow styleBackgroundCard only in effect, not in conflict: this look leaves the
    // corners unset, so the square corners from the flat style remain while the margins change.
    applyCardLook(*cell, {kFirstCardTopSpacing, kCardSideMargin, kCardSideMargin, 0.0});
}

// Labels and text views

void GenericRowStyler::styleBodyLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(16), UIColorTallyvane::textBody());
}
void GenericRowStyler::styleLargeValueLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(18), UIColorTallyvane::textBody());
}
void GenericRowStyler::styleLargeValueLabel(const std::shared_ptr<UITextField>& field) {
    styleText(field, regular(18), UIColorTallyvane::textBody());
}
void GenericRowStyler::styleTwoValueLabels(const std::shared_ptr<UILabel>& first,
                                           const std::shared_ptr<UILabel>& second) {
    // Each view is checked for null on its own, so a missing first one does not stop the second
    // from being styled.
    styleLargeValueLabel(first);
    styleLargeValueLabel(second);
}
void GenericRowStyler::styleTwoValueLabels(const std::shared_ptr<UITextField>& first,
                                           const std::shared_ptr<UITextField>& second) {
    styleLargeValueLabel(first);
    styleLargeValueLabel(second);
}
void GenericRowStyler::styleTwoValueLabels(const std::shared_ptr<UITextField>& first,
                                           const std::shared_ptr<UILabel>& second) {
    styleLargeValueLabel(first);
    styleLargeValueLabel(second);
}
void GenericRowStyler::styleValueLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(16), UIColorTallyvane::textSupporting());
}
void GenericRowStyler::styleSmallValueLabel(const std::shared_ptr<UILabel>& label) {
    styleText(label, regular(14), UIColorTallyvane::textSupporting());
}
void GenericRowStyler::styleMutedLabel(const std::shared_ptr<UILabel>& label) {
    // The colour is brandGreen; the picker row shows its chosen option in this style.
    styleText(label, regular(16), UIColorTallyvane::brandGreen());
}
void GenericRowStyler::styleBoldCaption(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setTextColor(UIColorTallyvane::textHeading());
    label->setFont(bold(10));
}
void GenericRowStyler::styleHighlightedText(const std::shared_ptr<UILabel>& label) {
    // Changes the colour alone and keeps the font. Apply it after a full text style, which would
    // otherwise overwrite the red.
    if (label) label->setTextColor(UIColorTallyvane::brandRed());
}
void GenericRowStyler::styleInfoContent(const std::shared_ptr<UILabel>& contentLabel) {
    if (!contentLabel) return;
    // Text that needs more than three lines is cut off at the third.
    contentLabel->setNumberOfLines(3);
    contentLabel->setTextColor(UIColorTallyvane::textHeading());
}
void GenericRowStyler::styleMultilineTextView(const std::shared_ptr<UITextView>& textView) {
    styleText(textView, regular(18), UIColorTallyvane::textSupporting());
    // Removes the text view's default padding above and below the text, so a height measured for
    // it covers the text alone.
    if (textView) textView->setTextContainerInset(UIEdgeInsetsZero);
}

// Violation highlight

void GenericRowStyler::styleSeparator(const std::shared_ptr<UIView>& view, bool highlighted) {
    // Turning the highlight off goes back to the shared separator style, so the same call can
    // switch a row in both directions.
    if (!highlighted) return ListPagesStyler::styleSeparatorView(view);
    if (view) view->setBackgroundColor(UIColorTallyvane::brandRed());
}
void GenericRowStyler::styleSeparator(const std::shared_ptr<UIView>& view) {
    styleSeparator(view, false);
}
void GenericRowStyler::styleIconTint(const std::shared_ptr<UIImageView>& imageView, bool highlighted) {
    UIImageViewTallyvane::setTint(imageView, highlighted ? UIColorTallyvane::brandRed() : nullptr);
}
void GenericRowStyler::stylePill(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    view->layer()->setCornerRadius(2);
    view->setBackgroundColor(UIColorTallyvane::brandRed());
}

// Buttons

void GenericRowStyler::stylePrimaryButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, bold(14), UIColor::whiteColor(), UIColorTallyvane::buttonSuccess());
}
void GenericRowStyler::styleSecondaryButton(const std::shared_ptr<UIButton>& button) {
    styleButton(button, bold(14), UIColorTallyvane::textHeading(), UIColorTallyvane::buttonDefault());
}

// Styled text

void GenericRowStyler::setStyledText(const std::shared_ptr<UILabel>& label, const Value::Array& fragments) {
    if (!label) return;
    // The fragments take their size from the label's current font, so style the label before
    // calling this. Without a font the size is 17, UIKit's usual label size.
    double size = label->font() ? label->font()->pointSize() : 17;
    Font regularFont = regular(size);
    // Emphasized text uses the system face, while regular and strong text use the app's fonts.
    Font italicFont = UIFont::italicSystemFontOfSize(size);
    Font boldFont = bold(size);
    std::string whole;
    std::vector<std::pair<std::string, Font>> runs;
    for (const auto& fragment : fragments) {
        const Value* text = fragment.find("text");
        // A fragment without text is left out of both the runs and the whole string, which keeps
        // the two in step for the ranges below.
        if (!text || !text->isString()) continue;
        const Value* type = fragment.find("type");
        // A missing or unknown type falls back to the regular font.
        Font font = regularFont;
        if (type && type->isString() && type->asString() == "emphasized") font = italicFont;
        if (type && type->isString() && type->asString() == "strong") font = boldFont;
        runs.emplace_back(text->asString(), font);
        whole += text->asString();
    }
    NSMutableAttributedString result(whole);
    std::size_t start = 0;
    for (const auto& [text, font] : runs) {
        // Ranges count the attributed string's own units, not the bytes of a std::string, and the
        // two can differ outside ASCII. For "Pay " and "now" the ranges are {0, 4} and {4, 3}.
        std::size_t length = NSMutableAttributedString(text).length();
        result.addAttribute(NSFontAttributeName, font, NSRange{start, length});
        start += length;
    }
    // An empty fragment list ends here too and replaces the label's old text with an empty one.
    label->setAttributedText(std::move(result));
}
