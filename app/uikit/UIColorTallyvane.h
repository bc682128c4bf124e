/*
 * Declares a palette of static colour getters and the helpers that make colours from packed
 * numbers or at random. Callers need no instance and no set-up call, as an entry comes into being
 * when it is first asked for. The getters return shared pointers to lasting objects, so holding
 * one costs a reference and not a new colour. Two entries can look alike and still be separate
 * objects, so compare components, not pointers, to learn whether colours match.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/uikit/UIColor.h"

// The app's named colour palette, shared by the native pages and the older layer. Each entry is
// made once, on first read, from any thread, and every read answers that one object; an alias is
// the very object of the entry it names.
class UIColorTallyvane {
public:
    // 0xRRGGBB (bits 24-31 are not read) with an alpha of 0-255; nothing is clamped.
    static std::shared_ptr<UIColor> colorWithHex(std::uint32_t hex, int alpha = 255);
    // Random red, green and blue, alpha 1; a new colour on every call.
    static std::shared_ptr<UIColor> random();
    // Uniform in 0...1, both ends included.
    static double randomCGFloat();

    // The same pointer as brandDarkGreen(); textBody() has equal components in an object of its
    // own.
    static std::shared_ptr<UIColor> textHeading();
    static std::shared_ptr<UIColor> textBody();
    static std::shared_ptr<UIColor> textSupporting();
    static std::shared_ptr<UIColor> icon();
    static std::shared_ptr<UIColor> border();
    static std::shared_ptr<UIColor> reportStatusDraft();
    static std::shared_ptr<UIColor> reportStatusOutstanding();
    static std::shared_ptr<UIColor> reportStatusApproved();
    static std::shared_ptr<UIColor> reportStatusPaid();
    static std::shared_ptr<UIColor> reportStatusDone();
    static std::shared_ptr<UIColor> reportStatusDraftText();
    static std::shared_ptr<UIColor> reportStatusOutstandingText();
    static std::shared_ptr<UIColor> reportStatusApprovedText();
    static std::shared_ptr<UIColor> reportStatusPaidText();
    static std::shared_ptr<UIColor> reportStatusDoneText();
    static std::shared_ptr<UIColor> background();
    // Equal in value to background() and lightGray(), yet three distinct objects.
    static std::shared_ptr<UIColor> separator();
    static std::shared_ptr<UIColor> brandYellow();
    static std::shared_ptr<UIColor> brandGreen();
    static std::shared_ptr<UIColor> brandBlue();
    static std::shared_ptr<UIColor> brandDarkGreen();
    static std::shared_ptr<UIColor> brandRed();
    static std::shared_ptr<UIColor> buttonDefault();
    static std::shared_ptr<UIColor> buttonSuccess();
    static std::shared_ptr<UIColor> buttonDanger();
    static std::shared_ptr<UIColor> buttonDisabled();
    static std::shared_ptr<UIColor> buttonSecondary();
    static std::shared_ptr<UIColor> slateGray();
    static std::shared_ptr<UIColor> slateGray80();
    static std::shared_ptr<UIColor> subtleGray();
    static std::shared_ptr<UIColor> lightGray();
    static std::shared_ptr<UIColor> lightGray50();
    // Partly see-through, like lightGray50(); lightGray() is the opaque form of both.
    static std::shared_ptr<UIColor> transparentLightGray();
    static std::shared_ptr<UIColor> coolGray();
    static std::shared_ptr<UIColor> coolGray20A();
    static std::shared_ptr<UIColor> gray();
    static std::shared_ptr<UIColor> disabledGray();
    static std::shared_ptr<UIColor> commentGray();
    static std::shared_ptr<UIColor> almostWhite();
    // Shares one object with almostWhite() and tableSeparatorGray(). styledButtonGrey(), spelt
    // with an "e", looks the same but is separate.
    static std::shared_ptr<UIColor> styledButtonGray();
    static std::shared_ptr<UIColor> white75();
    static std::shared_ptr<UIColor> enabledElementColor();
    // Partly see-through, while enabledElementColor() is opaque white, so swapping them changes
    // how much of the background shows.
    static std::shared_ptr<UIColor> disabledElementColor();
    static std::shared_ptr<UIColor> rulerGray();
    static std::shared_ptr<UIColor> textGray();
    static std::shared_ptr<UIColor> textPlaceholder();
    // White at about half alpha, which needs a darker background to be seen.
    static std::shared_ptr<UIColor> textTranslucentWhite();
    static std::shared_ptr<UIColor> lighterCharcoal();
    // Black at alpha 0.6, not a solid grey: it blends with whatever it is drawn on.
    static std::shared_ptr<UIColor> text();
    static std::shared_ptr<UIColor> whisperBackground();
    static std::shared_ptr<UIColor> activityIndicatorGray();
    static std::shared_ptr<UIColor> tableSeparatorGray();
    static std::shared_ptr<UIColor> lineColor();
    static std::shared_ptr<UIColor> styledButtonGrey();
    static std::shared_ptr<UIColor> styledButtonGreyClick();
    static std::shared_ptr<UIColor> cardBorder();
    static std::shared_ptr<UIColor> serverMessagesBannerAlert();
    static std::shared_ptr<UIColor> serverMessagesBannerWarn();
    static std::shared_ptr<UIColor> serverMessagesBannerInfo();
    static std::shared_ptr<UIColor> inboxTitleTextDeselected();
    static std::shared_ptr<UIColor> inboxSubtitle();
    // The same pointer as slateGray(), while its deselected partner below is an independent
    // lighter grey.
    static std::shared_ptr<UIColor> inboxLightTitleText();
    static std::shared_ptr<UIColor> inboxLightTitleTextDeselected();
    static std::shared_ptr<UIColor> inboxTaskBottomViewLineGray();
    static std::shared_ptr<UIColor> inboxTaskOtherButtonTitle();
    static std::shared_ptr<UIColor> nonEditableGray();
    static std::shared_ptr<UIColor> snackbarBlack();
    static std::shared_ptr<UIColor> backgroundWarningYellow();
    static std::shared_ptr<UIColor> navigationBgSelectedColour();
    static std::shared_ptr<UIColor> warmer();
    static std::shared_ptr<UIColor> tableBackground();
    // Drawn over other content, it lets about half of it through.
    static std::shared_ptr<UIColor> receiptThumbnailOverlay();
    static std::shared_ptr<UIColor> disabledBackgroundGray();
    static std::shared_ptr<UIColor> topBarLightBlue();
};
