/*
 * Checks the app's colour palette for values and for object identity. Palette entries are
 * functions returning a shared colour, so comparing two results with EXPECT_EQ compares pointers,
 * while isEqual compares the colours themselves. The tables hold function pointers and the tests
 * loop over them. The first-read race runs in a child process, which reports its result only
 * through its exit code. Colours built from a hex number or at random are new objects on every
 * call tested here.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "app/uikit/UIColorTallyvane.h"

namespace {

using Entry = std::shared_ptr<UIColor> (*)();

// The translucent greys and whites, whose alpha is easy to get wrong (out of 255 or a fraction).
struct AlphaCase {
    const char* name;
    Entry entry;
    double alpha;  // out of 255
};

// Holds functions, not colours, so loading the table makes no palette entry. That matters to the
// race test, which needs the child's own threads to do the first reads.
const AlphaCase kTranslucent[] = {
    {"slateGray80", &UIColorTallyvane::slateGray80, 20},
    {"lightGray50", &UIColorTallyvane::lightGray50, 128},
    {"transparentLightGray", &UIColorTallyvane::transparentLightGray, 117},
    {"coolGray20A", &UIColorTallyvane::coolGray20A, 51},
    {"white75", &UIColorTallyvane::white75, 0.75 * 255},
    {"disabledElementColor", &UIColorTallyvane::disabledElementColor, 64},
    {"textTranslucentWhite", &UIColorTallyvane::textTranslucentWhite, 128},
    {"text", &UIColorTallyvane::text, 153},
    {"whisperBackground", &UIColorTallyvane::whisperBackground, 230},
    {"receiptThumbnailOverlay", &UIColorTallyvane::receiptThumbnailOverlay, 128},
};

TEST(PaletteTest, TranslucentGreysKeepTheirAlpha) {
    for (const auto& c : kTranslucent) {
        SCOPED_TRACE(c.name);
        // Entries that divide by 255 and entries given as a fraction meet here: white75 is listed
        // as 0.75 * 255 = 191.25, which divides back to 0.75.
        EXPECT_DOUBLE_EQ(c.entry()->alpha(), c.alpha / 255.0);
        EXPECT_EQ(c.entry(), c.entry()) << "made once";
    }
}

TEST(PaletteTest, AliasesAreTheSameObjectAndLookalikesAreNot) {
    EXPECT_EQ(UIColorTallyvane::textHeading(), UIColorTallyvane::brandDarkGreen());
    EXPECT_EQ(UIColorTallyvane::styledButtonGray(), UIColorTallyvane::almostWhite());
    EXPECT_EQ(UIColorTallyvane::tableSeparatorGray(), UIColorTallyvane::almostWhite());
    EXPECT_EQ(UIColorTallyvane::inboxLightTitleText(), UIColorTallyvane::slateGray());

    // Within a group the colours are equal but must stay separate objects, unlike the aliases
    // above.
    const std::vector<std::vector<Entry>> lookalikes = {
        {&UIColorTallyvane::textBody, &UIColorTallyvane::brandDarkGreen},
        {&UIColorTallyvane::background, &UIColorTallyvane::separator, &UIColorTallyvane::lightGray},
        {&UIColorTallyvane::slateGray, &UIColorTallyvane::lighterCharcoal, &UIColorTallyvane::inboxSubtitle},
        {&UIColorTallyvane::almostWhite, &UIColorTallyvane::styledButtonGrey},
        {&UIColorTallyvane::gray, &UIColorTallyvane::inboxTaskBottomViewLineGray},
        {&UIColorTallyvane::disabledGray, &UIColorTallyvane::styledButtonGreyClick},
    };
    for (const auto& group : lookalikes) {
        // The set drops repeated pointers, so a group of three reaches size 3 only if no two of
        // its entries share an object.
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
    // Each thread writes only its own row, and the rows are read after the joins, so the array
    // needs no lock.
    std::array<std::array<UIColor*, 4>, kThreads> seen{};
    // A starting gate: the count falls from 8 as threads arrive, and they spin until it reaches 0.
    // Without it the early threads could finish their reads before the late ones exist, and there
    // would be no race.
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
                // Read into locals first, because the row must keep the order alias, alias,
                // target, target whichever side was read first.
                auto target = UIColorTallyvane::brandDarkGreen().get();
                auto slate = UIColorTallyvane::slateGray().get();
                seen[t] = {UIColorTallyvane::textHeading().get(),
                           UIColorTallyvane::inboxLightTitleText().get(), target, slate};
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& s : seen) {
        // Columns 0 and 1 must agree across threads, and within a row each alias must match its
        // target in columns 2 and 3. _Exit ends the child without running destructors or exit
        // handlers.
        if (s[0] != seen[0][0] || s[1] != seen[0][1] || s[0] != s[2] || s[1] != s[3]) std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(PaletteDeathTest, AliasReadFirstFromSeveralThreadsIsTheTargetObject) {
    // The threadsafe style starts the test binary afresh for the child. A plain fork would inherit
    // colours that earlier tests had already made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readAliasesFirstFromManyThreads(), ::testing::ExitedWithCode(0), "");
}

TEST(PaletteTest, ColorFromHex) {
    // Split by bytes: FF is 255 and gives 1.0, 80 is 128 and gives 128/255, 00 gives 0. Alpha
    // defaults to opaque.
    auto orange = UIColorTallyvane::colorWithHex(0xFF8000);
    EXPECT_DOUBLE_EQ(orange->red(), 1.0);
    EXPECT_DOUBLE_EQ(orange->green(), 128 / 255.0);
    EXPECT_DOUBLE_EQ(orange->blue(), 0.0);
    EXPECT_DOUBLE_EQ(orange->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(UIColorTallyvane::colorWithHex(0x5D6E73, 20)->alpha(), 20 / 255.0);
    // Bits above the low 24 are ignored: the leading CC becomes neither alpha nor part of red.
    EXPECT_TRUE(
        UIColorTallyvane::colorWithHex(0xCC5D6E73)->isEqual(*UIColorTallyvane::colorWithHex(0x5D6E73)));
    EXPECT_NE(UIColorTallyvane::colorWithHex(0xFF8000), orange);
}

TEST(PaletteTest, RandomColorsAreOpaqueAndNew) {
    auto a = UIColorTallyvane::random();
    auto b = UIColorTallyvane::random();
    // Both pointers are still held, so this shows two objects; it does not ask for two different
    // colours.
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
