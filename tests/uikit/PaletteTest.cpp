#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "app/uikit/UIColorTallyvane.h"

namespace {

using Entry = std::shared_ptr<UIColor> (*)();

// Every palette entry: an alias names its target; the others give the RGB they must have
// (0xRRGGBB) and the alpha out of 255.
struct PaletteCase {
    const char* name;
    Entry entry;
    Entry aliasOf;
    std::uint32_t rgb;
    double alpha;
};

const PaletteCase kPalette[] = {
    {"textHeading", &UIColorTallyvane::textHeading, &UIColorTallyvane::brandDarkGreen, 0, 0},
    {"textBody", &UIColorTallyvane::textBody, nullptr, 0x002E22, 255},
    {"textSupporting", &UIColorTallyvane::textSupporting, nullptr, 0x76847E, 255},
    {"icon", &UIColorTallyvane::icon, nullptr, 0xA2A9A3, 255},
    {"border", &UIColorTallyvane::border, nullptr, 0xEEEBE7, 255},
    {"reportStatusDraft", &UIColorTallyvane::reportStatusDraft, nullptr, 0x8DC8FF, 255},
    {"reportStatusOutstanding", &UIColorTallyvane::reportStatusOutstanding, nullptr, 0xFFD7B0, 255},
    {"reportStatusApproved", &UIColorTallyvane::reportStatusApproved, nullptr, 0xCCF6FF, 255},
    {"reportStatusPaid", &UIColorTallyvane::reportStatusPaid, nullptr, 0x8EECC4, 255},
    {"reportStatusDone", &UIColorTallyvane::reportStatusDone, nullptr, 0xFBCCFF, 255},
    {"reportStatusDraftText", &UIColorTallyvane::reportStatusDraftText, nullptr, 0x003C73, 255},
    {"reportStatusOutstandingText", &UIColorTallyvane::reportStatusOutstandingText, nullptr, 0x780505, 255},
    {"reportStatusApprovedText", &UIColorTallyvane::reportStatusApprovedText, nullptr, 0x28736D, 255},
    {"reportStatusPaidText", &UIColorTallyvane::reportStatusPaidText, nullptr, 0x085239, 255},
    {"reportStatusDoneText", &UIColorTallyvane::reportStatusDoneText, nullptr, 0x712A76, 255},
    {"background", &UIColorTallyvane::background, nullptr, 0xFAF8F5, 255},
    {"separator", &UIColorTallyvane::separator, nullptr, 0xFAF8F5, 255},
    {"brandYellow", &UIColorTallyvane::brandYellow, nullptr, 0xFED607, 255},
    {"brandGreen", &UIColorTallyvane::brandGreen, nullptr, 0x03D47C, 255},
    {"brandBlue", &UIColorTallyvane::brandBlue, nullptr, 0x0185FF, 255},
    {"brandDarkGreen", &UIColorTallyvane::brandDarkGreen, nullptr, 0x002E22, 255},
    {"brandRed", &UIColorTallyvane::brandRed, nullptr, 0xF25730, 255},
    {"buttonDefault", &UIColorTallyvane::buttonDefault, nullptr, 0xEDEBE7, 255},
    {"buttonSuccess", &UIColorTallyvane::buttonSuccess, nullptr, 0x00D47C, 255},
    {"buttonDanger", &UIColorTallyvane::buttonDanger, nullptr, 0xF25731, 255},
    {"buttonDisabled", &UIColorTallyvane::buttonDisabled, nullptr, 0xF6F5F3, 255},
    {"buttonSecondary", &UIColorTallyvane::buttonSecondary, nullptr, 0xE6E1DA, 255},
    {"slateGray", &UIColorTallyvane::slateGray, nullptr, 0x5D6E73, 255},
    {"slateGray80", &UIColorTallyvane::slateGray80, nullptr, 0x5D6E73, 20},
    {"subtleGray", &UIColorTallyvane::subtleGray, nullptr, 0xEFEDF0, 255},
    {"lightGray", &UIColorTallyvane::lightGray, nullptr, 0xFAF8F5, 255},
    {"lightGray50", &UIColorTallyvane::lightGray50, nullptr, 0xFAF8F5, 128},
    {"transparentLightGray", &UIColorTallyvane::transparentLightGray, nullptr, 0xFAF8F5, 117},
    {"coolGray", &UIColorTallyvane::coolGray, nullptr, 0x9CA1A5, 255},
    {"coolGray20A", &UIColorTallyvane::coolGray20A, nullptr, 0x9CA1A5, 51},
    {"gray", &UIColorTallyvane::gray, nullptr, 0xDDDDDD, 255},
    {"disabledGray", &UIColorTallyvane::disabledGray, nullptr, 0xCCCCCC, 255},
    {"commentGray", &UIColorTallyvane::commentGray, nullptr, 0xF8F8F8, 255},
    {"almostWhite", &UIColorTallyvane::almostWhite, nullptr, 0xF2F2F2, 255},
    {"styledButtonGray", &UIColorTallyvane::styledButtonGray, &UIColorTallyvane::almostWhite, 0, 0},
    {"white75", &UIColorTallyvane::white75, nullptr, 0xFFFFFF, 0.75 * 255},
    {"enabledElementColor", &UIColorTallyvane::enabledElementColor, nullptr, 0xFFFFFF, 255},
    {"disabledElementColor", &UIColorTallyvane::disabledElementColor, nullptr, 0xBFBFBF, 64},
    {"rulerGray", &UIColorTallyvane::rulerGray, nullptr, 0xBFBFBF, 255},
    {"textGray", &UIColorTallyvane::textGray, nullptr, 0xC1C4C7, 255},
    {"textPlaceholder", &UIColorTallyvane::textPlaceholder, nullptr, 0x999999, 255},
    {"textTranslucentWhite", &UIColorTallyvane::textTranslucentWhite, nullptr, 0xFFFFFF, 128},
    {"lighterCharcoal", &UIColorTallyvane::lighterCharcoal, nullptr, 0x5D6E73, 255},
    {"text", &UIColorTallyvane::text, nullptr, 0x000000, 153},
    {"whisperBackground", &UIColorTallyvane::whisperBackground, nullptr, 0xDEF0F7, 230},
    {"activityIndicatorGray", &UIColorTallyvane::activityIndicatorGray, nullptr, 0xBABABA, 255},
    {"tableSeparatorGray", &UIColorTallyvane::tableSeparatorGray, &UIColorTallyvane::almostWhite, 0, 0},
    {"lineColor", &UIColorTallyvane::lineColor, nullptr, 0xC8C7CC, 255},
    {"styledButtonGrey", &UIColorTallyvane::styledButtonGrey, nullptr, 0xF2F2F2, 255},
    {"styledButtonGreyClick", &UIColorTallyvane::styledButtonGreyClick, nullptr, 0xCCCCCC, 255},
    {"cardBorder", &UIColorTallyvane::cardBorder, nullptr, 0xEBE6DF, 255},
    {"serverMessagesBannerAlert", &UIColorTallyvane::serverMessagesBannerAlert, nullptr, 0xFADBDB, 255},
    {"serverMessagesBannerWarn", &UIColorTallyvane::serverMessagesBannerWarn, nullptr, 0xFFFACC, 255},
    {"serverMessagesBannerInfo", &UIColorTallyvane::serverMessagesBannerInfo, nullptr, 0xDBF0F7, 255},
    {"inboxTitleTextDeselected", &UIColorTallyvane::inboxTitleTextDeselected, nullptr, 0xB5B5B5, 255},
    {"inboxSubtitle", &UIColorTallyvane::inboxSubtitle, nullptr, 0x5D6E73, 255},
    {"inboxLightTitleText", &UIColorTallyvane::inboxLightTitleText, &UIColorTallyvane::slateGray, 0, 0},
    {"inboxLightTitleTextDeselected", &UIColorTallyvane::inboxLightTitleTextDeselected, nullptr, 0xC4C4C4,
     255},
    {"inboxTaskBottomViewLineGray", &UIColorTallyvane::inboxTaskBottomViewLineGray, nullptr, 0xDDDDDD, 255},
    {"inboxTaskOtherButtonTitle", &UIColorTallyvane::inboxTaskOtherButtonTitle, nullptr, 0x9B9B9B, 255},
    {"nonEditableGray", &UIColorTallyvane::nonEditableGray, nullptr, 0xB6BABD, 255},
    {"snackbarBlack", &UIColorTallyvane::snackbarBlack, nullptr, 0x002140, 255},
    {"backgroundWarningYellow", &UIColorTallyvane::backgroundWarningYellow, nullptr, 0xFFF2B2, 255},
    {"navigationBgSelectedColour", &UIColorTallyvane::navigationBgSelectedColour, nullptr, 0x1A3D32, 255},
    {"warmer", &UIColorTallyvane::warmer, nullptr, 0xF2F1F0, 255},
    {"tableBackground", &UIColorTallyvane::tableBackground, nullptr, 0xEDEDED, 255},
    {"receiptThumbnailOverlay", &UIColorTallyvane::receiptThumbnailOverlay, nullptr, 0xF9F9F9, 128},
    {"disabledBackgroundGray", &UIColorTallyvane::disabledBackgroundGray, nullptr, 0xD7DADB, 255},
    {"topBarLightBlue", &UIColorTallyvane::topBarLightBlue, nullptr, 0xD3F2FA, 255},
};

TEST(PaletteTest, EveryEntryHasItsComponentsAndAlpha) {
    EXPECT_EQ(std::size(kPalette), 74u);
    for (const auto& c : kPalette) {
        SCOPED_TRACE(c.name);
        auto color = c.entry();
        ASSERT_NE(color, nullptr);
        if (c.aliasOf) {
            EXPECT_EQ(color, c.aliasOf());
            continue;
        }
        EXPECT_DOUBLE_EQ(color->red(), ((c.rgb >> 16) & 0xFF) / 255.0);
        EXPECT_DOUBLE_EQ(color->green(), ((c.rgb >> 8) & 0xFF) / 255.0);
        EXPECT_DOUBLE_EQ(color->blue(), (c.rgb & 0xFF) / 255.0);
        EXPECT_DOUBLE_EQ(color->alpha(), c.alpha / 255.0);
        EXPECT_EQ(color, c.entry()) << "made once";
    }
}

TEST(PaletteTest, AliasesAreTheSameObjectAndLookalikesAreNot) {
    EXPECT_EQ(UIColorTallyvane::textHeading(), UIColorTallyvane::brandDarkGreen());
    EXPECT_EQ(UIColorTallyvane::styledButtonGray(), UIColorTallyvane::almostWhite());
    EXPECT_EQ(UIColorTallyvane::tableSeparatorGray(), UIColorTallyvane::almostWhite());
    EXPECT_EQ(UIColorTallyvane::inboxLightTitleText(), UIColorTallyvane::slateGray());

    const std::vector<std::vector<Entry>> lookalikes = {
        {&UIColorTallyvane::textBody, &UIColorTallyvane::brandDarkGreen},
        {&UIColorTallyvane::background, &UIColorTallyvane::separator, &UIColorTallyvane::lightGray},
        {&UIColorTallyvane::slateGray, &UIColorTallyvane::lighterCharcoal, &UIColorTallyvane::inboxSubtitle},
        {&UIColorTallyvane::almostWhite, &UIColorTallyvane::styledButtonGrey},
        {&UIColorTallyvane::gray, &UIColorTallyvane::inboxTaskBottomViewLineGray},
        {&UIColorTallyvane::disabledGray, &UIColorTallyvane::styledButtonGreyClick},
    };
    for (const auto& group : lookalikes) {
        std::set<UIColor*> objects;
        for (Entry entry : group) {
            objects.insert(entry().get());
            EXPECT_TRUE(entry()->isEqual(*group.front()()));
        }
        EXPECT_EQ(objects.size(), group.size());
    }
}

// Palette entries are made on first read, once per process: the first reads are only fresh in a
// new process, so the race runs in a child.
void readAliasesFirstFromManyThreads() {
    constexpr int kThreads = 8;
    std::array<std::array<UIColor*, 4>, kThreads> seen{};
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            --waiting;
            while (waiting.load() > 0) {
            }
            // Half the threads start with the aliases, half with the targets.
            if (t % 2 == 0) {
                seen[t] = {UIColorTallyvane::textHeading().get(),
                           UIColorTallyvane::inboxLightTitleText().get(),
                           UIColorTallyvane::brandDarkGreen().get(), UIColorTallyvane::slateGray().get()};
            } else {
                auto target = UIColorTallyvane::brandDarkGreen().get();
                auto slate = UIColorTallyvane::slateGray().get();
                seen[t] = {UIColorTallyvane::textHeading().get(),
                           UIColorTallyvane::inboxLightTitleText().get(), target, slate};
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& s : seen) {
        if (s[0] != seen[0][0] || s[1] != seen[0][1] || s[0] != s[2] || s[1] != s[3]) std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(PaletteDeathTest, AliasReadFirstFromSeveralThreadsIsTheTargetObject) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readAliasesFirstFromManyThreads(), ::testing::ExitedWithCode(0), "");
}

TEST(PaletteTest, ColorFromHex) {
    auto orange = UIColorTallyvane::colorWithHex(0xFF8000);
    EXPECT_DOUBLE_EQ(orange->red(), 1.0);
    EXPECT_DOUBLE_EQ(orange->green(), 128 / 255.0);
    EXPECT_DOUBLE_EQ(orange->blue(), 0.0);
    EXPECT_DOUBLE_EQ(orange->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(UIColorTallyvane::colorWithHex(0x5D6E73, 20)->alpha(), 20 / 255.0);
    EXPECT_TRUE(
        UIColorTallyvane::colorWithHex(0xCC5D6E73)->isEqual(*UIColorTallyvane::colorWithHex(0x5D6E73)));
    EXPECT_NE(UIColorTallyvane::colorWithHex(0xFF8000), orange);
}

TEST(PaletteTest, RandomColorsAreOpaqueAndNew) {
    auto a = UIColorTallyvane::random();
    auto b = UIColorTallyvane::random();
    EXPECT_NE(a, b);
    for (const auto& color : {a, b}) {
        EXPECT_EQ(color->alpha(), 1.0);
        for (double c : {color->red(), color->green(), color->blue()}) {
            EXPECT_GE(c, 0.0);
            EXPECT_LE(c, 1.0);
        }
    }
}

}  // namespace
