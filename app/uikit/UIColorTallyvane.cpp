/*
 * Makes the palette's colours and the helpers behind them. Most entries pass a packed RGB number,
 * and sometimes an alpha, to colorWithHex() and keep the result in a function-local static. A few
 * entries take their object from another entry instead, so a change to that entry reaches them
 * too. Entries that merely repeat a number do not follow each other and have to be changed one by
 * one. random() stands apart: it keeps nothing between calls.
 */
#include "app/uikit/UIColorTallyvane.h"

#include <cstdlib>

// Shifts each byte down, masks it and scales it to 0...1. 0xFFD7B0 gives red 255/255 = 1, green
// 215/255 = 0.843 and blue 176/255 = 0.690. Dividing by 255.0 and not 255 keeps the fraction,
// which integer division would drop.
std::shared_ptr<UIColor> UIColorTallyvane::colorWithHex(std::uint32_t hex, int alpha) {
    double red = static_cast<double>((hex >> 16) & 0xFF) / 255.0;
    double green = static_cast<double>((hex >> 8) & 0xFF) / 255.0;
    double blue = static_cast<double>(hex & 0xFF) / 255.0;
    return UIColor::colorWithRed(red, green, blue, static_cast<double>(alpha) / 255.0);
}

double UIColorTallyvane::randomCGFloat() {
    // The divisor is the largest value arc4random() returns, 2^32 - 1, so the top draw gives
    // exactly 1. Dividing by 2^32 would leave 1 out.
    return static_cast<double>(arc4random()) / 4294967295.0;
}

// Three separate draws keep the channels independent; one draw used for all three would yield only
// greys.
std::shared_ptr<UIColor> UIColorTallyvane::random() {
    double red = randomCGFloat();
    double green = randomCGFloat();
    double blue = randomCGFloat();
    return UIColor::colorWithRed(red, green, blue, 1.0);
}

// Function-local statics: the first reader makes the entry, concurrent first readers wait for it.

std::shared_ptr<UIColor> UIColorTallyvane::textHeading() {
    // The first read here also runs brandDarkGreen()'s initialiser. Entries may build on one
    // another this way only without a cycle, since re-entering a static's initialiser is undefined
    // behaviour.
    static const std::shared_ptr<UIColor> color = brandDarkGreen();
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::textBody() {
    // Repeats brandDarkGreen()'s number without calling it, so the two can drift apart.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x002E22);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::textSupporting() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x76847E);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::icon() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xA2A9A3);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::border() {
    // 238, 235, 231: one step of red above buttonDefault(), so the two are close but not equal.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xEEEBE7);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusDraft() {
    // This and the next four entries are light shades; each has a darker partner whose name adds
    // "Text".
    static const std::shared_ptr<UIColor> color = colorWithHex(0x8DC8FF);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusOutstanding() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFFD7B0);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusApproved() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xCCF6FF);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusPaid() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x8EECC4);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusDone() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFBCCFF);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusDraftText() {
    // 0, 60, 115 against 141, 200, 255 in reportStatusDraft(): darker in every channel, as in the
    // other four pairs.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x003C73);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusOutstandingText() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x780505);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusApprovedText() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x28736D);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusPaidText() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x085239);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::reportStatusDoneText() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x712A76);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::background() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFAF8F5);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::separator() {
    // Same number as background() and lightGray(), so a line in this colour does not show on
    // either of them.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFAF8F5);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::brandYellow() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFED607);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::brandGreen() {
    // Red is 3 here and 0 in buttonSuccess(); green and blue match.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x03D47C);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::brandBlue() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x0185FF);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::brandDarkGreen() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x002E22);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::brandRed() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF25730);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::buttonDefault() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xEDEBE7);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::buttonSuccess() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x00D47C);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::buttonDanger() {
    // Blue is 49 here against 48 in brandRed(), so the two differ by a single step.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF25731);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::buttonDisabled() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF6F5F3);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::buttonSecondary() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xE6E1DA);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::slateGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x5D6E73);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::slateGray80() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x5D6E73, 20);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::subtleGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xEFEDF0);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::lightGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFAF8F5);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::lightGray50() {
    // 128/255 is 0.502, the nearest step above one half, as 255 is odd.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFAF8F5, 128);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::transparentLightGray() {
    // 117/255 is about 0.459, slightly more see-through than lightGray50() over the same RGB.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFAF8F5, 117);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::coolGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x9CA1A5);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::coolGray20A() {
    // 51/255 is exactly 0.2, on coolGray()'s RGB.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x9CA1A5, 51);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::gray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xDDDDDD);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::disabledGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xCCCCCC);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::commentGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF8F8F8);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::almostWhite() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF2F2F2);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::styledButtonGray() {
    // Follows almostWhite(), whereas styledButtonGrey() holds its own copy of the number.
    static const std::shared_ptr<UIColor> color = almostWhite();
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::white75() {
    // Sets the alpha as a fraction, because 0.75 is no whole step of 255: 191/255 would give
    // 0.749.
    static const std::shared_ptr<UIColor> color = UIColor::whiteColor()->colorWithAlphaComponent(0.75);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::enabledElementColor() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFFFFFF);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::disabledElementColor() {
    // 64/255 is about 0.251, over the RGB that rulerGray() shows opaque.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xBFBFBF, 64);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::rulerGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xBFBFBF);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::textGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xC1C4C7);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::textPlaceholder() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x999999);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::textTranslucentWhite() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFFFFFF, 128);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::lighterCharcoal() {
    // Equal to slateGray() in value but written out, so editing one leaves the other as it was.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x5D6E73);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::text() {
    // Black at 153/255 = 0.6, so the shade seen depends on what lies beneath: over white it comes
    // out as a grey of 102.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x000000, 153);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::whisperBackground() {
    // 230/255 is about 0.902, so a little of the background shows through.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xDEF0F7, 230);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::activityIndicatorGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xBABABA);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::tableSeparatorGray() {
    // Takes almostWhite()'s object, so a new number there changes this entry and
    // styledButtonGray() together.
    static const std::shared_ptr<UIColor> color = almostWhite();
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::lineColor() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xC8C7CC);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::styledButtonGrey() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF2F2F2);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::styledButtonGreyClick() {
    // Same number as disabledGray(): 204 in each channel, darker than the 242 of
    // styledButtonGrey().
    static const std::shared_ptr<UIColor> color = colorWithHex(0xCCCCCC);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::cardBorder() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xEBE6DF);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::serverMessagesBannerAlert() {
    // This and the next two entries are opaque pale tints: 250, 219, 219, then 255, 250, 204, then
    // 219, 240, 247.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFADBDB);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::serverMessagesBannerWarn() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFFFACC);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::serverMessagesBannerInfo() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xDBF0F7);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::inboxTitleTextDeselected() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xB5B5B5);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::inboxSubtitle() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xCC5D6E73);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::inboxLightTitleText() {
    // Built from slateGray(), so it changes with that entry; lighterCharcoal() does not.
    static const std::shared_ptr<UIColor> color = slateGray();
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::inboxLightTitleTextDeselected() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xC4C4C4);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::inboxTaskBottomViewLineGray() {
    // Repeats gray()'s number, 221 in each channel, in an object of its own.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xDDDDDD);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::inboxTaskOtherButtonTitle() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0x9B9B9B);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::nonEditableGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xB6BABD);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::snackbarBlack() {
    // 0, 33, 64: a very dark blue, not pure black.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x002140);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::backgroundWarningYellow() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xFFF2B2);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::navigationBgSelectedColour() {
    // 26, 61, 50: each channel is above brandDarkGreen()'s 0, 46, 34, so it reads as a lighter
    // shade of it.
    static const std::shared_ptr<UIColor> color = colorWithHex(0x1A3D32);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::warmer() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF2F1F0);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::tableBackground() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xEDEDED);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::receiptThumbnailOverlay() {
    // Half see-through at 128/255, so what lies below stays visible through a near-white 249.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xF9F9F9, 128);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::disabledBackgroundGray() {
    static const std::shared_ptr<UIColor> color = colorWithHex(0xD7DADB);
    return color;
}

std::shared_ptr<UIColor> UIColorTallyvane::topBarLightBlue() {
    // 211, 242, 250 with the default alpha of 255, so it covers what lies beneath.
    static const std::shared_ptr<UIColor> color = colorWithHex(0xD3F2FA);
    return color;
}
