/*
 * Checks AvatarBubblesView, a row of overlapping round avatars with an optional counter at its
 * end. The tests call reset, then setAvatars and sometimes setOverflowCount, and compare which
 * images were asked for and where the bubbles stand. Bubbles stay in the row after a reset and are
 * used again, so several tests look at the hidden ones and at the number of arranged views too.
 */
#include <gtest/gtest.h>

#include "app/uikit/AvatarBubblesView.h"
#include "app/uikit/UIImageViewLoading.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/ScriptFixture.h"

class AvatarBubblesViewTest : public ScriptFixture {
protected:
    static std::vector<std::optional<std::string>> urls(const std::string& prefix, int count) {
        std::vector<std::optional<std::string>> list;
        for (int i = 0; i < count; ++i)
            list.push_back("https://avatars.example.com/" + prefix + std::to_string(i));
        return list;
    }

    // What each shown bubble asked for, left to right, with its x after layout.
    static std::vector<std::pair<std::string, double>> shown(AvatarBubblesView& view) {
        // layoutIfNeeded does nothing for a view that is not marked, so the mark comes first.
        // Without the pass the frames could still be those of an earlier state.
        view.setNeedsLayout();
        view.layoutIfNeeded();
        std::vector<std::pair<std::string, double>> result;
        for (const auto& bubble : view.arrangedSubviews()) {
            // Hidden bubbles remain among the arranged views and the counter is one of them too,
            // so both are left out here.
            if (bubble->isHidden() || !view.isAvatarBubble(bubble)) continue;
            // Relies on the image view being the bubble's first subview.
            auto picture = std::dynamic_pointer_cast<UIImageView>(bubble->subviews().front());
            result.emplace_back(UIImageViewLoading::requestedImagePath(picture).value_or("(none)"),
                                bubble->frame().origin.x);
        }
        return result;
    }

    using Shown = std::vector<std::pair<std::string, double>>;
};

TEST_F(AvatarBubblesViewTest, EntriesKeepTheirOrderAndTheRightmostIsOnTop) {
    auto row = std::make_shared<AvatarBubblesView>(CGRect(0, 0, 200, 24));
    AvatarBubblesView& view = *row;
    view.reset();
    view.setAvatars(urls("a", 3));
    ASSERT_EQ(view.arrangedSubviews().size(), 3u);
    auto base = "https://avatars.example.com/";
    // Bubbles 24 wide stand 16 apart, so each neighbour overlaps by 8: x is 0, 16 and 32.
    EXPECT_EQ(shown(view), (Shown{{base + std::string("a0"), 0},
                                  {base + std::string("a1"), 16},
                                  {base + std::string("a2"), 32}}));
    // The last subview is drawn on top, so the rightmost bubble has to be last there as well.
    EXPECT_EQ(view.subviews().back(), view.arrangedSubviews().back());
    auto bubble = view.arrangedSubviews().front();
    EXPECT_EQ(bubble->frame().size, CGSize(24, 24));
    // Half of the 24 points makes the bubble a circle. The picture is inset by 2 on each side,
    // which leaves 24 - 4 = 20.
    EXPECT_DOUBLE_EQ(bubble->layer()->cornerRadius(), 12);
    EXPECT_EQ(bubble->subviews().front()->frame(), CGRect(2, 2, 20, 20));

    // Without a reset nothing is hidden: a second set is added at the front.
    view.setAvatars(urls("b", 2));
    EXPECT_EQ(view.arrangedSubviews().size(), 5u);
}

TEST_F(AvatarBubblesViewTest, TwoEntriesAfterFiveTakeTheTwoRightmostBubbles) {
    auto view = std::make_shared<AvatarBubblesView>(CGRect(0, 0, 200, 24));
    view->reset();
    view->setAvatars(urls("a", 5));
    auto bubbles = view->arrangedSubviews();
    view->reset();
    view->setAvatars(urls("b", 2));
    // The same five bubble objects in the same order: the smaller set builds none and removes
    // none.
    EXPECT_EQ(view->arrangedSubviews(), bubbles);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bubbles[i]->isHidden());
    auto base = std::string("https://avatars.example.com/");
    // Hidden bubbles take up no room, so the fourth bubble now stands at x 0 and the fifth at 16.
    EXPECT_EQ(shown(*view), (Shown{{base + "b0", 0}, {base + "b1", 16}}));

    // An empty set shows nothing, and an absent entry still takes a bubble.
    view->reset();
    view->setAvatars({});
    EXPECT_TRUE(shown(*view).empty());
    EXPECT_FALSE(view->showsOverflowBubble());
    view->setAvatars({std::nullopt});
    EXPECT_EQ(shown(*view), (Shown{{"(none)", 0}}));
}

TEST_F(AvatarBubblesViewTest, TheCounterReadsPlusTheCountUpToNine) {
    struct Case {
        long count;
        const char* text;  // nullptr: no counter
        // The label is shifted by -0.75 when a digit follows the plus, and centred without a shift
        // when the plus stands alone, from 10 upwards. Zero and negative counts give no counter at
        // all.
        double constant;
    } cases[] = {{9, "+9", -0.75}, {1, "+1", -0.75}, {10, "+", 0},
                 {250, "+", 0},    {0, nullptr, 0},  {-3, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto view = std::make_shared<AvatarBubblesView>(CGRect(0, 0, 200, 24));
        view->reset();
        view->setAvatars(urls("a", 2));
        view->setOverflowCount(c.count);
        if (!c.text) {
            EXPECT_FALSE(view->showsOverflowBubble());
            // A counter would be the third arranged view, so two means that none was added, not
            // even a hidden one.
            EXPECT_EQ(view->arrangedSubviews().size(), 2u);
            continue;
        }
        ASSERT_TRUE(view->showsOverflowBubble());
        auto counter = view->arrangedSubviews().back();
        EXPECT_EQ(counter, view->numberBubbleView());
        auto label = std::dynamic_pointer_cast<UILabel>(counter->subviews().front());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_DOUBLE_EQ(view->numberViewHorizontalConstraint()->constant(), c.constant);
        EXPECT_EQ(counter->layer()->borderWidth(), 2);

        view->reset();  // takes the counter out again
        EXPECT_FALSE(view->showsOverflowBubble());
    }
}

TEST_F(AvatarBubblesViewTest, SizesAreReadWhenABubbleIsBuilt) {
    auto view = std::make_shared<AvatarBubblesView>(CGRect(0, 0, 200, 40));
    auto early = view->newAvatarBubble();
    // The diameter changes between the two bubbles. The first keeps the 24 it was built with, even
    // though the layout pass comes later, and the second gets 32.
    view->setIconDiameter(32);
    auto late = view->newAvatarBubble();
    view->layoutIfNeeded();
    EXPECT_EQ(early->frame().size, CGSize(24, 24));
    EXPECT_EQ(late->frame().size, CGSize(32, 32));
    // A new bubble goes in at the front, so the later one stands first.
    EXPECT_EQ(view->arrangedSubviews().front(), late);
}
