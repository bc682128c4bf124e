/*
 * Holds the list pages' shared look as functions that change the views they are given and keep no
 * state of their own. Named label and button styles pass a font and colours to a few common
 * helpers, which ignore null. Card styles combine margins, corners, shadow and backgrounds, so
 * that neighbouring table rows can read as one card: a top row, body rows and a bottom row.
 * Margins are written into the cell's constraints, which ListBaseViewCell::cardRowSize reads, so
 * restyling a cell can change its row height.
 */
#include "app/uikit/ListPagesStyler.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextView.h"

namespace {
// The gap above a card's first row and below its last one; rows in between use zero so that the
// segments touch.
constexpr double kCardEndMargin = 15;
// Fixed for filled buttons, whereas outlined buttons take half their height. The two agree at a
// height of 36.
constexpr double kButtonCornerRadius = 18;

using Colour = std::shared_ptr<UIColor>;
using Font = std::shared_ptr<UIFont>;

void styleLeftAlignedLabel(const std::shared_ptr<UILabel>& label, const Font& font, const Colour& colour) {
    ListPagesStyler::styleLabel(label, font, colour);
    // styleLabel does its own null check, but this line needs another because it dereferences the
    // label again.
    if (label) label->setTextAlignment(NSTextAlignment::Left);
}

struct Margins {
    double top, left, right, bottom;
};

// Writes the constants of whichever margin constraints are connected and skips the rest, so a cell
// with only some outlets can still be styled.
void setMargins(ListBaseViewCell& cell, const Margins& margins) {
    if (auto c = cell.topMarginConstraint()) c->setConstant(margins.top);
    if (auto c = cell.leftMarginConstraint()) c->setConstant(margins.left);
    if (auto c = cell.rightMarginConstraint()) c->setConstant(margins.right);
    if (auto c = cell.bottomMarginConstraint()) c->setConstant(margins.bottom);
}

void setMainViewBackground(ListBaseViewCell& cell, const Colour& colour) {
    if (auto mainView = cell.mainView()) mainView->setBackgroundColor(colour);
}

// Sets the radius on the view's layer, separately from the card's own setCornerRadius, which
// styleCardShadow calls.
void setMainViewLayerCornerRadius(ListBaseViewCell& cell) {
    if (auto mainView = cell.mainView()) mainView->layer()->setCornerRadius(ListPagesStyler::kCornerRadius);
}

// Uses one colour for both title and border.
void styleOutlinedButton(const std::shared_ptr<UIButton>& button, const Font& font, const Colour& colour) {
    if (!button) return;
    button->titleLabel()->setFont(font);
    button->setTitleColor(colour, UIControlStateNormal);
    button->setBackgroundColor(UIColor::whiteColor());
    button->layer()->setBorderWidth(1);
    button->layer()->setBorderColor(colour);
    // Half the height gives fully rounded ends: 18 for a button 36 high. The frame is read now, so
    // a button that is resized later keeps the old radius until it is styled again.
    button->layer()->setCornerRadius(button->frame().size.height / 2);
}
}  // namespace

std::shared_ptr<UIFont> ListPagesStyler::regular(double size) {
    return UIFontTallyvane::appFontRegularOfSize(size);
}

std::shared_ptr<UIFont> ListPagesStyler::bold(double size) {
    return UIFontTallyvane::appFontBoldOfSize(size);
}

// Shared pieces

void ListPagesStyler::styleLabel(const std::shared_ptr<UILabel>& label, const std::shared_ptr<UIFont>& font,
                                 const std::shared_ptr<UIColor>& colour) {
    // Null is accepted so that callers can pass optional labels unchecked; the label styles below
    // rely on this.
    if (!label) return;
    label->setFont(font);
    label->setTextColor(colour);
}

// Takes a reference, so a caller holding a pointer must know that it is not null before
// dereferencing it.
void ListPagesStyler::setContentBackground(UITableViewCell& cell, const std::shared_ptr<UIColor>& colour) {
    cell.contentView()->setBackgroundColor(colour);
}

std::string ListPagesStyler::lowercased(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can become. It works byte by byte, so it does not
    // handle multi-byte characters as units.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::shared_ptr<UIImage> ListPagesStyler::imageFromTable(
    const std::optional<std::string>& key, std::initializer_list<std::pair<const char*, const char*>> table) {
    // An absent key gives no image, without searching the table.
    if (!key) return nullptr;
    // nullptr is the fallback passed to the lookup, and the check below keeps a null name from
    // reaching imageNamed.
    const char* name = lookUp<const char*>(*key, table, nullptr);
    return name ? UIImage::imageNamed(name) : nullptr;
}

// Labels

void ListPagesStyler::styleLabelBold16Heading(const std::shared_ptr<UILabel>& label) {
    // Like the label styles that follow, this only picks a font and a colour and leaves the rest
    // to styleLabel, so text and line count stay as they were.
    styleLabel(label, bold(16), UIColorTallyvane::textHeading());
}
// Gives the same look as styleLabelBold16Heading, but under a name for its role, so row titles can
// change without affecting other users of that style.
void ListPagesStyler::styleRowTitleLabel(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(16), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelBold17Heading(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(17), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelBold15Heading(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(15), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelBold14Heading(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(14), UIColorTallyvane::textHeading());
}
// Matches styleCaptionLabelBold12Heading today; a change meant for both has to be made twice.
void ListPagesStyler::styleFieldTitleLabel(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(12), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleCaptionLabelBold12Heading(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(12), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelBold16Supporting(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(16), UIColorTallyvane::textSupporting());
}
void ListPagesStyler::styleLabelBold9Supporting(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, bold(9), UIColorTallyvane::textSupporting());
}
// styleMenuSectionHeaderCell leaves the title's font and colour alone, so they have to be set
// separately, for instance here.
void ListPagesStyler::styleMenuSectionHeaderTitle(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(17), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelRegular16Heading(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(16), UIColorTallyvane::textHeading());
}
// Also sets left alignment, which the plain regular 16 heading style leaves unchanged.
void ListPagesStyler::styleContactNameLabel(const std::shared_ptr<UILabel>& label) {
    styleLeftAlignedLabel(label, regular(16), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelRegular15Heading(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(15), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelRegular14Heading(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(14), UIColorTallyvane::textHeading());
}
void ListPagesStyler::styleLabelRegular17Body(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(17), UIColorTallyvane::textBody());
}
void ListPagesStyler::styleLabelRegular14Body(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(14), UIColorTallyvane::textBody());
}
// Same values as styleLabelRegular14Body, kept apart so that secondary labels can be altered
// alone.
void ListPagesStyler::styleSecondaryLabelRegular14Body(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(14), UIColorTallyvane::textBody());
}
void ListPagesStyler::styleLabelRegular13Body(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(13), UIColorTallyvane::textBody());
}
void ListPagesStyler::styleLabelRegular12Body(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(12), UIColorTallyvane::textBody());
}
void ListPagesStyler::styleLabelRegular16Supporting(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(16), UIColorTallyvane::textSupporting());
}
void ListPagesStyler::styleLabelRegular16SupportingLeftAligned(const std::shared_ptr<UILabel>& label) {
    styleLeftAlignedLabel(label, regular(16), UIColorTallyvane::textSupporting());
}
void ListPagesStyler::styleLabelRegular14Supporting(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(14), UIColorTallyvane::textSupporting());
}
void ListPagesStyler::styleLabelRegular12Supporting(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(12), UIColorTallyvane::textSupporting());
}
// Same values as styleLabelRegular12Supporting, with a separate entry point for history dates.
void ListPagesStyler::styleHistoryDateLabel(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(12), UIColorTallyvane::textSupporting());
}
void ListPagesStyler::styleLabelRegular10Supporting(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(10), UIColorTallyvane::textSupporting());
}
void ListPagesStyler::styleLinkLabelRegular15(const std::shared_ptr<UILabel>& label) {
    styleLabel(label, regular(15), UIColorTallyvane::brandBlue());
}

// Pills

// Scanning labels

// Other text

// Buttons

void ListPagesStyler::styleFilledButton(const std::shared_ptr<UIButton>& button,
                                        const FilledButtonLook& look) {
    if (!button) return;
    // A look without a title leaves the button's current title in place, so a button can be
    // recoloured without losing its text.
    if (look.title) button->setTitle(*look.title, UIControlStateNormal);
    button->titleLabel()->setFont(bold(14));
    button->setTitleColor(look.titleColour, UIControlStateNormal);
    button->setBackgroundColor(look.background);
    button->layer()->setCornerRadius(kButtonCornerRadius);
}

// nullopt keeps the title; only the font, colours and radius change.
void ListPagesStyler::styleSuccessButton(const std::shared_ptr<UIButton>& button) {
    styleFilledButton(button, {std::nullopt, UIColor::whiteColor(), UIColorTallyvane::buttonSuccess()});
}

void ListPagesStyler::styleDangerButton(const std::shared_ptr<UIButton>& button) {
    styleFilledButton(button, {std::nullopt, UIColor::whiteColor(), UIColorTallyvane::buttonDanger()});
}

void ListPagesStyler::styleOutlineButton(const std::shared_ptr<UIButton>& button) {
    styleOutlinedButton(button, regular(14), UIColorTallyvane::brandBlue());
}

// Differs from styleOutlineButton only in the font, bold 15 instead of regular 14.
void ListPagesStyler::styleCardActionButton(const std::shared_ptr<UIButton>& button) {
    styleOutlinedButton(button, bold(15), UIColorTallyvane::brandBlue());
}

void ListPagesStyler::styleCardDestructiveButton(const std::shared_ptr<UIButton>& button) {
    styleOutlinedButton(button, bold(15), UIColorTallyvane::brandRed());
}

void ListPagesStyler::styleCardSmallGreenButton(const std::shared_ptr<UIButton>& button) {
    styleOutlinedButton(button, regular(11), UIColorTallyvane::brandGreen());
}

// Cards

void ListPagesStyler::applyCardShadow(const std::shared_ptr<UIView>& view, const CardShadow& shadow) {
    if (!view) return;
    // A UIShadowView carries its own shadow settings, so the opacity becomes the alpha of a black
    // colour: 0.05 gives black at alpha 0.05. Other views get opaque black and the same 0.05 as
    // the layer's shadow opacity.
    if (auto card = std::dynamic_pointer_cast<UIShadowView>(view)) {
        card->setShadowColor(UIColor::colorWithWhite(0, shadow.opacity));
        card->setShadowOffset(shadow.offset);
        card->setShadowBlurRadius(shadow.radius);
        // Returning here keeps a card from also getting a layer shadow on top of its own.
        return;
    }
    auto layer = view->layer();
    layer->setShadowColor(UIColor::blackColor());
    layer->setShadowOpacity(static_cast<float>(shadow.opacity));
    layer->setShadowOffset(shadow.offset);
    layer->setShadowRadius(shadow.radius);
}

// Does nothing for a null cell or a cell without a card, so callers may pass either. It also
// resets the card's corner radius to kCornerRadius, which overrides a radius set on the card
// before this call.
void ListPagesStyler::styleCardShadow(const std::shared_ptr<ListBaseViewCell>& cell, bool isExtended) {
    auto mainView = cell ? cell->mainView() : nullptr;
    if (!mainView) return;
    mainView->setCornerRadius(kCornerRadius);
    // With no shadow given, the default from applyCardShadow's declaration is used.
    applyCardShadow(mainView);
    mainView->setShouldShadowBeExtended(isExtended);
}

// For a row that is a whole card by itself: all four corners are rounded and the shadow is not
// extended.
void ListPagesStyler::styleCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {kCardRowTopMargin, kCardSideMargin, kCardSideMargin, kZero});
    if (auto mainView = cell->mainView()) mainView->setRoundCorners(UIRectCornerAllCorners);
    styleCardShadow(cell, false);
    // Clipping is off on both the content view and the cell, because either one would cut the
    // shadow at the row's edge.
    cell->contentView()->setClipsToBounds(false);
    cell->setClipsToBounds(false);
    setMainViewLayerCornerRadius(*cell);
    setContentBackground(*cell, UIColorTallyvane::background());
}

// The first segment of a card that spans several rows: 15 points above, none below, and only the
// upper corners rounded.
void ListPagesStyler::styleCardTopRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {kCardEndMargin, kCardSideMargin, kCardSideMargin, kZero});
    if (auto mainView = cell->mainView())
        mainView->setRoundCorners(UIRectCornerTopLeft | UIRectCornerTopRight);
    styleCardShadow(cell, false);
    // Clipping cuts off whatever would be drawn past the row, so this segment's shadow does not
    // fall on the segment below.
    cell->setClipsToBounds(true);
    setMainViewLayerCornerRadius(*cell);
    setMainViewBackground(*cell, UIColor::whiteColor());
    setContentBackground(*cell, UIColorTallyvane::background());
}

// A middle segment, with no vertical margins so that it meets its neighbours. The set of rounded
// corners and the card's background are not assigned here, so they keep whatever the cell already
// has.
void ListPagesStyler::styleCardBodyCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {kZero, kCardSideMargin, kCardSideMargin, kZero});
    styleCardShadow(cell, true);
    cell->setClipsToBounds(true);
    setContentBackground(*cell, UIColorTallyvane::background());
}

// Mirrors the top row: the 15 points move below the card and the lower corners are rounded.
// Clipping is not assigned here, so the cell's current setting stays.
void ListPagesStyler::styleCardBottomRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {kZero, kCardSideMargin, kCardSideMargin, kCardEndMargin});
    if (auto mainView = cell->mainView())
        mainView->setRoundCorners(UIRectCornerBottomLeft | UIRectCornerBottomRight);
    setContentBackground(*cell, UIColorTallyvane::background());
    setMainViewBackground(*cell, UIColor::whiteColor());
    setMainViewLayerCornerRadius(*cell);
    styleCardShadow(cell, true);
}

// With zero margins and the page's background colour, the card fills the row and blends into the
// table. Its shadow and corners are not changed.
void ListPagesStyler::styleSectionHeaderCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    setMargins(*cell, {kZero, kZero, kZero, kZero});
    setMainViewBackground(*cell, UIColorTallyvane::background());
}

// Tables and plain views

void ListPagesStyler::styleTableView(const std::shared_ptr<UITableView>& tableView) {
    if (!tableView) return;
    tableView->setBackgroundColor(UIColorTallyvane::background());
    // The table's own lines are turned off because the cells bring a separator of their own,
    // coloured by styleSeparatorView.
    tableView->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
}

void ListPagesStyler::styleBackgroundView(const std::shared_ptr<UIView>& view) {
    if (view) view->setBackgroundColor(UIColorTallyvane::background());
}

// ListBaseViewCell::awakeFromNib calls this for a connected separator, so a new colour here
// reaches the cells that load from a nib.
void ListPagesStyler::styleSeparatorView(const std::shared_ptr<UIView>& view) {
    if (view) view->setBackgroundColor(UIColorTallyvane::border());
}

// Particular cells

void ListPagesStyler::styleSettingsSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell) {
    // Checked before the dereferences below, so a null cell is simply ignored.
    if (!cell) return;
    setContentBackground(*cell, UIColorTallyvane::background());
    setMainViewBackground(*cell, UIColorTallyvane::background());
    setMargins(*cell, {kCardEndMargin, kZero, kZero, kZero});
    if (auto mainView = cell->mainView()) {
        // With no blur and no offset, the shadow does not reach beyond the card, so the header
        // looks flat.
        mainView->setShadowBlurRadius(0);
        mainView->setShadowColor(UIColor::whiteColor());
        mainView->setShadowOffset(CGSize{0, 0});
    }
    if (auto title = cell->titleLabel()) {
        title->setTextColor(UIColorTallyvane::textHeading());
        title->setFont(bold(14));
    }
}

void ListPagesStyler::styleMenuSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                                 bool hasExtraTopMargin) {
    if (!cell) return;
    styleSectionHeaderCell(cell);
    // Applied after styleSectionHeaderCell, which sets the cell's margins but not these title
    // constraints. With the bottom's 10, the space around the title is 40 with the extra margin
    // and 25 without.
    if (auto top = cell->titleLabelTopMarginConstraint()) top->setConstant(hasExtraTopMargin ? 30 : 15);
    if (auto bottom = cell->titleLabelBottomMarginConstraint()) bottom->setConstant(10);
}

// Styles one row of a settings card according to its place in the section. The cell must not be
// null, as it is dereferenced at once.
void ListPagesStyler::styleSettingsCardSegment(const std::shared_ptr<ListBaseViewCell>& cell,
                                               bool isSectionHeader, bool isSectionFooter,
                                               bool isShadowExtended) {
    setContentBackground(*cell, UIColorTallyvane::background());
    setMainViewBackground(*cell, UIColor::whiteColor());
    // A row that is both header and footer, as in a section of one row, gets 15 points above and
    // below. A middle row gets none.
    setMargins(*cell, {isSectionHeader ? kCardEndMargin : kZero, kCardSideMargin, kCardSideMargin,
                       isSectionFooter ? kCardEndMargin : kZero});
    if (auto mainView = cell->mainView()) {
        mainView->setCornerRadius(kCornerRadius);
        // The flags add up: a header takes the top pair, a footer the bottom pair, and a row that
        // is both takes all four corners.
        unsigned corners = 0;
        if (isSectionHeader) corners |= UIRectCornerTopLeft | UIRectCornerTopRight;
        if (isSectionFooter) corners |= UIRectCornerBottomLeft | UIRectCornerBottomRight;
        mainView->setRoundCorners(corners);
        if (corners == 0) mainView->setCornerRadius(0);
    }
    styleCardShadow(cell, isShadowExtended);
}

// Any of the three views may be null, so rows without a secondary label or icon can use this too.
void ListPagesStyler::styleMenuRowContent(const std::shared_ptr<UILabel>& title,
                                          const std::shared_ptr<UILabel>& secondary,
                                          const std::shared_ptr<UIImageView>& icon) {
    styleLabel(title, regular(17), UIColorTallyvane::textBody());
    styleLabel(secondary, regular(14), UIColorTallyvane::textSupporting());
    if (icon) UIImageViewTallyvane::setTint(icon, UIColorTallyvane::icon());
}

// A card of its own, with 15 points above and below, so a card 80 high needs a row of 110. The
// cell must not be null, while the title and icon may be.
void ListPagesStyler::styleActionRow(const std::shared_ptr<ListBaseViewCell>& cell,
                                     const std::shared_ptr<UILabel>& title,
                                     const std::shared_ptr<UIImageView>& icon) {
    setContentBackground(*cell, UIColorTallyvane::background());
    setMainViewBackground(*cell, UIColor::whiteColor());
    setMargins(*cell, {kCardEndMargin, kCardSideMargin, kCardSideMargin, kCardEndMargin});
    if (auto mainView = cell->mainView()) {
        mainView->setRoundCorners(UIRectCornerAllCorners);
        mainView->setCornerRadius(kCornerRadius);
    }
    styleCardShadow(cell, false);
    // Only the font is set; the title keeps its colour, so a row can choose its own.
    if (title) title->setFont(regular(17));
    if (icon) UIImageViewTallyvane::setTint(icon, UIColorTallyvane::icon());
}

// Expects a cell that is not null. With zero margins the card spans the full row, and its
// background stays as it is.
void ListPagesStyler::styleAccountHeader(const std::shared_ptr<ListBaseViewCell>& cell,
                                         const std::shared_ptr<UILabel>& displayName,
                                         const std::shared_ptr<UILabel>& email) {
    setMargins(*cell, {kZero, kZero, kZero, kZero});
    styleLabel(displayName, regular(20), UIColorTallyvane::textHeading());
    styleLabel(email, regular(14), UIColorTallyvane::textSupporting());
}

void ListPagesStyler::styleShadowCard(const std::shared_ptr<ListBaseViewCell>& cell,
                                      const std::shared_ptr<NSLayoutConstraint>& labelLeftMargin) {
    if (!cell) return;
    setContentBackground(*cell, UIColor::whiteColor());
    setMargins(*cell, {kZero, kZero, kZero, kZero});
    // Null is allowed for cells whose label has no adjustable left margin.
    if (labelLeftMargin) labelLeftMargin->setConstant(20);
    setMainViewBackground(*cell, UIColor::whiteColor());
    if (auto mainView = cell->mainView()) {
        auto layer = mainView->layer();
        // A layer's mask also clips its shadow, so any mask left on the layer is removed before
        // the shadow is set.
        layer->setMask(nullptr);
        // Only offset and radius are set on the layer here; its shadow colour and opacity keep
        // their current values.
        layer->setShadowOffset(CGSize{0, 0});
        layer->setShadowRadius(kShadowBlurRadius);
    }
    // Sets a connected separator's leading space to 0, so the line runs the card's full width.
    cell->setSeparatorLineHasLeftInset(false);
}

// The main view is passed in because a plain UITableViewCell has no mainView outlet. It may be
// null, but the cell may not.
void ListPagesStyler::styleContact(const std::shared_ptr<UITableViewCell>& cell,
                                   const std::shared_ptr<UIView>& mainView) {
    setContentBackground(*cell, UIColor::whiteColor());
    if (mainView) mainView->setBackgroundColor(UIColor::whiteColor());
}

void ListPagesStyler::styleSubtleGrayOutline(const std::shared_ptr<TallyvaneLoadingSpinner>& spinner) {
    if (!spinner) return;
    spinner->setSecondaryColor(UIColorTallyvane::subtleGray());
    spinner->setThickness(3);
}

// Views

void ListPagesStyler::styleRoundedCorners(const std::shared_ptr<UIView>& view) {
    // Sets the radius only; content that overflows the corners is cut off only if the view also
    // clips.
    if (view) view->layer()->setCornerRadius(kCornerRadius);
}

void ListPagesStyler::styleRoundedWhiteView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    view->setBackgroundColor(UIColor::whiteColor());
    // Rounds the left corners only, so the right edge stays straight.
    UIViewTallyvane::roundCorners(view, UIRectCornerTopLeft | UIRectCornerBottomLeft, kCornerRadius);
}

void ListPagesStyler::styleCircularView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    // Half the height makes a circle only when the view is square: 40 by 40 gives a radius of 20.
    // The frame is read now, so call this once the view has its final size.
    UIViewTallyvane::roundCorners(view, UIRectCornerAllCorners, view->frame().size.height / 2);
}

// Draws a border and a faint black shadow on the layer itself, shifted 5 points right and 1 down.
// A layer that masks to its bounds would hide the shadow, so clipping should stay off for these
// views.
void ListPagesStyler::styleShadowCardView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    auto layer = view->layer();
    layer->setCornerRadius(kCornerRadius);
    layer->setBorderColor(UIColorTallyvane::border());
    layer->setBorderWidth(0.5);
    layer->setShadowColor(UIColor::blackColor());
    layer->setShadowOpacity(0.05f);
    layer->setShadowOffset(CGSize{5, 1});
    layer->setShadowRadius(kShadowBlurRadius);
}

// Image views

void ListPagesStyler::styleThumbnailImage(const std::shared_ptr<UIImageView>& imageView) {
    if (!imageView) return;
    imageView->layer()->setCornerRadius(kCornerRadius);
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
    // Aspect fill can draw the image beyond the view, so clipping is needed both to crop it and to
    // show the rounded corners.
    imageView->setClipsToBounds(true);
}

void ListPagesStyler::styleReceiptThumbnail(const std::shared_ptr<UIImageView>& imageView, bool isEmpty) {
    if (!imageView) return;
    styleThumbnailImage(imageView);
    if (isEmpty) {
        // The image is cleared so that a reused view does not show an earlier receipt, and the
        // border then marks the empty slot.
        imageView->setImage(nullptr);
        imageView->setBackgroundColor(UIColor::whiteColor());
        imageView->layer()->setBorderWidth(1);
        imageView->layer()->setBorderColor(UIColorTallyvane::border());
    } else {
        // Removes the border that an earlier empty state may have left on the same view.
        imageView->layer()->setBorderWidth(0);
        // Top alignment exists only on AlignedImageView, so a plain UIImageView skips this step.
        if (auto aligned = std::dynamic_pointer_cast<AlignedImageView>(imageView)) aligned->setAlignTop(true);
    }
}

void ListPagesStyler::styleReceiptButtonThumbnail(const std::shared_ptr<UIImageView>& imageView,
                                                  bool isEmpty) {
    if (!imageView) return;
    styleReceiptThumbnail(imageView, isEmpty);
    // Comes after styleReceiptThumbnail, which sets kCornerRadius through styleThumbnailImage and
    // would overwrite the smaller radius.
    imageView->layer()->setCornerRadius(2.5);
}

void ListPagesStyler::styleRoundAvatar(const std::shared_ptr<UIImageView>& imageView) {
    if (!imageView) return;
    // Half the width makes a square view round: 48 wide gives 24. The width is read now, so the
    // view needs its final size first.
    imageView->layer()->setCornerRadius(imageView->frame().size.width / 2);
    imageView->layer()->setMasksToBounds(true);
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
}

// Crops the preview to fill its frame and limits its width.
void ListPagesStyler::styleReceiptPreviewImage(const std::shared_ptr<UIImageView>& imageView,
                                               double maxWidth) {
    if (!imageView) return;
    imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->layer()->setCornerRadius(kPillCornerRadius);
    CGRect frame = imageView->frame();
    // The smaller of the caller's limit and the fixed maximum becomes the width, even when the
    // view was narrower before. The origin and height stay as they were.
    frame.size.width = std::min(maxWidth, kMaxReceiptPreviewWidth);
    imageView->setFrame(frame);
}
