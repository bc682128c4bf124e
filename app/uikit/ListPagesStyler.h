#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/uikit/CardShadow.h"

class CapturelyningAnimatedLabel;
class ListBaseViewCell;
class NSLayoutConstraint;
class SectionHeaderViewCell;
class TallyvaneLoadingSpinner;
class UIButton;
class UIColor;
class UIFont;
class UIImage;
class UIImageView;
class UILabel;
class UITableView;
class UITableViewCell;
class UITextView;
class UIView;

// The shared looks of list pages and cards: the text, button, card, view and image looks any
// page may use. No instances; main thread only. Card rows work on the cell's main view and its
// four margin constraints (top, left, right, bottom); a style skips an outlet that its cell's
// layout does not connect.
//
// The styles of row cells that live above this library (menu, toggle, contact, placeholder,
// report and account rows) are templates over the cell: they read the cell's outlets
// where the cell's type is known and leave the work to the functions below them.
//
// The looks that are one feature's own (marked below as a report page, trips list, expense page or
// policy list look) are declared here with the rest but defined in that feature's library, beside
// the pages they style: app/report, app/report/tabs, app/expense and app/workspaces, each in its
// ListPagesStyler<Feature>Looks.cpp. Only that library and those above it call them; a program
// without it that calls one does not link.
class ListPagesStyler {
public:
    ListPagesStyler() = delete;

    static constexpr double kCornerRadius = 6;
    static constexpr double kShadowBlurRadius = 5;
    static constexpr double kCardSideMargin = 10;
    static constexpr double kZero = 0;
    static constexpr double kCardRowTopMargin = 3;
    static constexpr double kPillCornerRadius = 8;
    static constexpr double kMaxReceiptPreviewWidth = 175;

    // The day pill: regular 10 on `background`, rounded, no outline (an expense page look).
    static void styleDayPill(const std::shared_ptr<UILabel>& label);
    // The report status pill clips and has a `border` outline only for "unreported"; a rating
    // label takes its rating's colour (report page looks).
    static void styleReportStatusPill(const std::shared_ptr<UILabel>& label, const std::string& status);
    static void styleRatingLabel(const std::shared_ptr<UILabel>& label, const std::string& rating);
    // Colours of status and rating strings: lower-cased, first match, the table's last row
    // otherwise (report page looks).
    static std::shared_ptr<UIColor> reportStatusBackgroundColor(const std::string& status);
    static std::shared_ptr<UIColor> reportStatusTextColor(const std::string& status);
    static std::shared_ptr<UIColor> ratingColor(const std::string& rating);
    // Images of kinds and ratings, compared exactly; none outside the tables (report page looks).
    static std::shared_ptr<UIImage> expenseTypeIcon(const std::optional<std::string>& type);
    static std::shared_ptr<UIImage> expenseTypeThumbnail(const std::optional<std::string>& type);
    static std::shared_ptr<UIImage> ratingIcon(const std::optional<std::string>& rating);
    // A reservation's title and status pill, and the pill's colours: lower-cased, first match,
    // the table's last row otherwise (trips list looks).
    static void styleReservationTitleLabel(const std::shared_ptr<UILabel>& label);
    static void styleReservationStatusPill(const std::shared_ptr<UILabel>& label, const std::string& status);
    static std::shared_ptr<UIColor> reservationStatusBackgroundColor(const std::string& status);
    static std::shared_ptr<UIColor> reservationStatusBorderColor(const std::string& status);
    static std::shared_ptr<UIColor> reservationStatusTextColor(const std::string& status);
    // Bold 17 when active, else regular 17; textSupporting (a policy list look).
    static void stylePolicyNameLabel(const std::shared_ptr<UILabel>& label, bool isActive);

    // Shared pieces of the feature stylers. The app's regular and bold fonts of the size; the
    // font and colour of a label (nothing without one);
    // a cell's content background; the text in lower case.
    static std::shared_ptr<UIFont> regular(double size);
    static std::shared_ptr<UIFont> bold(double size);
    static void styleLabel(const std::shared_ptr<UILabel>& label, const std::shared_ptr<UIFont>& font,
                           const std::shared_ptr<UIColor>& colour);
    static void setContentBackground(UITableViewCell& cell, const std::shared_ptr<UIColor>& colour);
    static std::string lowercased(std::string text);
    // The value of the first key equal to the text, else the fallback.
    template <class T>
    static T lookUp(const std::string& text, std::initializer_list<std::pair<const char*, T>> table,
                    T fallback) {
        for (const auto& [key, value] : table) {
            if (text == key) return value;
        }
        return fallback;
    }
    // The image named by the key's row; none without a key or a row.
    static std::shared_ptr<UIImage> imageFromTable(
        const std::optional<std::string>& key,
        std::initializer_list<std::pair<const char*, const char*>> table);

    // Label styles: font and text colour (and left alignment where named).
    static void styleLabelBold16Heading(const std::shared_ptr<UILabel>& label);
    static void styleRowTitleLabel(const std::shared_ptr<UILabel>& label);
    static void styleLabelBold17Heading(const std::shared_ptr<UILabel>& label);
    static void styleLabelBold15Heading(const std::shared_ptr<UILabel>& label);
    static void styleLabelBold14Heading(const std::shared_ptr<UILabel>& label);
    static void styleFieldTitleLabel(const std::shared_ptr<UILabel>& label);
    static void styleCaptionLabelBold12Heading(const std::shared_ptr<UILabel>& label);
    static void styleLabelBold16Supporting(const std::shared_ptr<UILabel>& label);
    static void styleLabelBold9Supporting(const std::shared_ptr<UILabel>& label);
    static void styleMenuSectionHeaderTitle(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular16Heading(const std::shared_ptr<UILabel>& label);
    static void styleContactNameLabel(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular15Heading(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular14Heading(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular17Body(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular14Body(const std::shared_ptr<UILabel>& label);
    static void styleSecondaryLabelRegular14Body(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular13Body(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular12Body(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular16Supporting(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular16SupportingLeftAligned(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular14Supporting(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular12Supporting(const std::shared_ptr<UILabel>& label);
    static void styleHistoryDateLabel(const std::shared_ptr<UILabel>& label);
    static void styleLabelRegular10Supporting(const std::shared_ptr<UILabel>& label);
    static void styleLinkLabelRegular15(const std::shared_ptr<UILabel>& label);

    // Scanning labels (report page looks).
    static void styleScanStatusLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label,
                                     bool hasFailed);
    static void styleScanningLabel(const std::shared_ptr<CapturelyningAnimatedLabel>& label,
                                   bool isSubtitleVisible = true, bool isScanningIconVisible = true);

    // Add "<name>" to Attendees, the name in bold (an expense page look).
    static void styleAddAttendeeLabel(const std::shared_ptr<UILabel>& label, const std::string& name);
    // Both fully shown in `brandGreen`, then fading out over 4 s after 2 s (a report page look).
    static void showUnreadIndicator(const std::shared_ptr<UILabel>& label,
                                    const std::shared_ptr<UIView>& line);
    // A non-scrolling title of at most two lines, editable only when not read-only (a report
    // page look).
    static void styleReportTitle(const std::shared_ptr<UILabel>& label,
                                 const std::shared_ptr<UITextView>& textView, bool isReadonly);

    // Buttons. The enabled flags choose colours only; touches are left alone. The four with
    // titles of their own are report (add, submit) and expense page (ignore, merge) looks.
    static void styleAddExpenseButton(const std::shared_ptr<UIButton>& button);
    static void styleSubmitReportButton(const std::shared_ptr<UIButton>& button, bool isEnabled,
                                        bool isHidden);
    static void styleIgnoreButton(const std::shared_ptr<UIButton>& button);
    static void styleMergeExpenseButton(const std::shared_ptr<UIButton>& button, bool isEnabled);
    // A filled button: bold 14, corner radius 18, the title (unless none), its colour and the
    // background.
    struct FilledButtonLook {
        std::optional<std::string> title;
        std::shared_ptr<UIColor> titleColour;
        std::shared_ptr<UIColor> background;
    };
    static void styleFilledButton(const std::shared_ptr<UIButton>& button, const FilledButtonLook& look);
    static void styleSuccessButton(const std::shared_ptr<UIButton>& button);
    static void styleDangerButton(const std::shared_ptr<UIButton>& button);
    // Outlines: corner radius half the button's height at the time of the call.
    static void styleOutlineButton(const std::shared_ptr<UIButton>& button);
    static void styleCardActionButton(const std::shared_ptr<UIButton>& button);
    static void styleCardDestructiveButton(const std::shared_ptr<UIButton>& button);
    static void styleCardSmallGreenButton(const std::shared_ptr<UIButton>& button);

    // The shadow a UIShadowView paints, or the layer's shadow of any other view; nothing else
    // of the view changes.
    static void applyCardShadow(const std::shared_ptr<UIView>& view, const CardShadow& shadow = {});
    // Corner radius 6 and the card shadow on the cell's main view; an extended shadow reaches one
    // blur radius further up.
    static void styleCardShadow(const std::shared_ptr<ListBaseViewCell>& cell, bool isExtended = true);
    // Margins 3, 10, 10, 0; all corners; flat shadow; nothing clips.
    static void styleCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // A card row with top margin 15 (a policy list look).
    static void stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 15, 10, 10, 0; top corners; flat shadow; the cell clips.
    static void styleCardTopRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 0, 10, 10, 0; corners kept; extended shadow; the cell clips.
    static void styleCardBodyCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 0, 10, 10, 15; bottom corners; extended shadow.
    static void styleCardBottomRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 0; corners and shadow kept; main view `background`.
    static void styleSectionHeaderCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // A flat, shadowless main view on `background` (a report page look).
    static void styleReportListBackground(const std::shared_ptr<ListBaseViewCell>& cell);

    // Background `background`, no separators.
    static void styleTableView(const std::shared_ptr<UITableView>& tableView);
    // Background `background`.
    static void styleBackgroundView(const std::shared_ptr<UIView>& view);
    // Background `border`.
    static void styleSeparatorView(const std::shared_ptr<UIView>& view);

    // Section headers: the settings page's (flat, 15 above, bold 14 title) and the workspace
    // lists' (a section header with its title 30 or 15 below the top and 10 above the bottom).
    static void styleSettingsSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell);
    static void styleMenuSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                           bool hasExtraTopMargin);

    // One segment of a settings card (titleLabel, secondaryTextLabel, iconImageView).
    template <class MenuRowCell>
    static void styleMenuRowCell(const std::shared_ptr<MenuRowCell>& cell, bool isSectionHeader,
                                 bool isSectionFooter) {
        if (!cell) return;
        styleSettingsCardSegment(cell, isSectionHeader, isSectionFooter, isSectionFooter && !isSectionHeader);
        styleMenuRowContent(cell->titleLabel(), cell->secondaryTextLabel(), cell->iconImageView());
    }
    // One segment of a settings card holding a switch (titleLabel).
    template <class ToggleRowCell>
    static void styleToggleRowCell(const std::shared_ptr<ToggleRowCell>& cell, bool isSectionHeader,
                                   bool isSectionFooter) {
        if (!cell) return;
        styleSettingsCardSegment(cell, isSectionHeader, isSectionFooter, isSectionFooter);
        styleMenuRowContent(cell->titleLabel(), nullptr, nullptr);
    }
    // A single-row card (titleLabel, iconImageView).
    template <class ActionRowCell>
    static void styleActionRowCell(const std::shared_ptr<ActionRowCell>& cell) {
        if (!cell) return;
        styleActionRow(cell, cell->titleLabel(), cell->iconImageView());
    }
    // No margins; the name and the address (displayNameLabel, emailLabel).
    template <class AccountHeaderCell>
    static void styleAccountHeaderCell(const std::shared_ptr<AccountHeaderCell>& cell) {
        if (!cell) return;
        styleAccountHeader(cell, cell->displayNameLabel(), cell->emailLabel());
    }
    // A white card without margins or mask with a soft shadow (labelLeftMarginConstraint).
    template <class SingleTextFieldCell>
    static void styleShadowCardCell(const std::shared_ptr<SingleTextFieldCell>& cell) {
        if (!cell) return;
        styleShadowCard(cell, cell->labelLeftMarginConstraint());
    }
    // The same with the separator shown (an expense page look).
    template <class SingleTextFieldCell>
    static void styleViolationCardCell(const std::shared_ptr<SingleTextFieldCell>& cell) {
        if (!cell) return;
        styleViolationCard(cell, cell->labelLeftMarginConstraint());
    }
    // The shadow card of a cell whose label's left margin is given.
    static void styleShadowCard(const std::shared_ptr<ListBaseViewCell>& cell,
                                const std::shared_ptr<NSLayoutConstraint>& labelLeftMargin);
    // A middle card segment without rounding (topPaddingConstraint; a report page look).
    template <class PlaceholderCell>
    static void styleReportCommentCell(const std::shared_ptr<PlaceholderCell>& cell) {
        if (!cell) return;
        styleReportComment(cell, cell->topPaddingConstraint());
    }
    // The report page's loading row (titleLabel, loadingSpinner; a report page look).
    template <class ReportLoadingCell>
    static void styleReportHistoryCell(const std::shared_ptr<ReportLoadingCell>& cell) {
        if (!cell) return;
        styleReportHistory(cell, cell->titleLabel(), cell->loadingSpinner());
    }
    // The trips list footer, a plain table cell (titleLabel, subtitleLabel; a trips list look).
    template <class TripsFooterCell>
    static void styleTripsFooterCell(const std::shared_ptr<TripsFooterCell>& cell) {
        if (!cell) return;
        styleTripsFooter(cell, cell->titleLabel(), cell->subtitleLabel());
    }
    // A trip reservation row (dateLabel, titleLabel, detailsLabel; a trips list look).
    template <class ReservationCell>
    static void styleReservationCell(const std::shared_ptr<ReservationCell>& cell) {
        if (!cell) return;
        styleReservation(cell, cell->dateLabel(), cell->titleLabel(), cell->detailsLabel());
    }
    // White content and main view (mainView), on a plain table cell.
    template <class ContactCell>
    static void styleContactCell(const std::shared_ptr<ContactCell>& cell) {
        if (!cell) return;
        styleContact(cell, cell->mainView());
    }
    static void styleSubtleGrayOutline(const std::shared_ptr<TallyvaneLoadingSpinner>& spinner);

    // Views.
    static void styleRoundedCorners(const std::shared_ptr<UIView>& view);
    // Top-left and bottom-left corners rounded (masked on a later turn).
    static void styleRoundedWhiteView(const std::shared_ptr<UIView>& view);
    // Every corner rounded by half the current height (masked on a later turn).
    static void styleCircularView(const std::shared_ptr<UIView>& view);
    static void styleShadowCardView(const std::shared_ptr<UIView>& view);

    // Image views.
    static void styleThumbnailImage(const std::shared_ptr<UIImageView>& imageView);
    // The empty form clears the image onto white with a `border` outline; the other form drops
    // the outline and, on an aligned image view, keeps the image at the top.
    static void styleReceiptThumbnail(const std::shared_ptr<UIImageView>& imageView, bool isEmpty);
    static void styleReceiptButtonThumbnail(const std::shared_ptr<UIImageView>& imageView, bool isEmpty);
    static void styleRoundAvatar(const std::shared_ptr<UIImageView>& imageView);
    // The width becomes min(maxWidth, 175); origin and height stay.
    static void styleReceiptPreviewImage(const std::shared_ptr<UIImageView>& imageView, double maxWidth);

private:
    static void styleSettingsCardSegment(const std::shared_ptr<ListBaseViewCell>& cell, bool isSectionHeader,
                                         bool isSectionFooter, bool isShadowExtended);
    static void styleMenuRowContent(const std::shared_ptr<UILabel>& title,
                                    const std::shared_ptr<UILabel>& secondary,
                                    const std::shared_ptr<UIImageView>& icon);
    static void styleActionRow(const std::shared_ptr<ListBaseViewCell>& cell,
                               const std::shared_ptr<UILabel>& title,
                               const std::shared_ptr<UIImageView>& icon);
    static void styleAccountHeader(const std::shared_ptr<ListBaseViewCell>& cell,
                                   const std::shared_ptr<UILabel>& displayName,
                                   const std::shared_ptr<UILabel>& email);
    static void styleViolationCard(const std::shared_ptr<ListBaseViewCell>& cell,
                                   const std::shared_ptr<NSLayoutConstraint>& labelLeftMargin);
    static void styleReportComment(const std::shared_ptr<ListBaseViewCell>& cell,
                                   const std::shared_ptr<NSLayoutConstraint>& topPadding);
    static void styleReportHistory(const std::shared_ptr<ListBaseViewCell>& cell,
                                   const std::shared_ptr<UILabel>& title,
                                   const std::shared_ptr<TallyvaneLoadingSpinner>& spinner);
    static void styleTripsFooter(const std::shared_ptr<UITableViewCell>& cell,
                                 const std::shared_ptr<UILabel>& title,
                                 const std::shared_ptr<UILabel>& subtitle);
    static void styleReservation(const std::shared_ptr<ListBaseViewCell>& cell,
                                 const std::shared_ptr<UILabel>& date, const std::shared_ptr<UILabel>& title,
                                 const std::shared_ptr<UILabel>& details);
    static void styleContact(const std::shared_ptr<UITableViewCell>& cell,
                             const std::shared_ptr<UIView>& mainView);
};
