/*
 * Checks what a stepped progress bar draws and which taps change its current point. The fixture
 * puts a bar of four points on screen with a scripted delegate and runs the loop, so a draw pass
 * has already asked for the texts when a test starts. Taps go through the window at a point's
 * centre, and the delegate's answer decides whether the index moves.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/components/steppedprogressbar/SteppedProgressBar.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Agrees to the points it is told to and names each point by place.
class ScriptedBarDelegate : public SteppedProgressBarDelegate {
public:
    std::set<int> selectable;
    std::vector<int> asked;

    bool progressBarCanSelectStepAt(SteppedProgressBar&, int index) override {
        // Noted before the answer is given, so refused points are on record too.
        asked.push_back(index);
        return selectable.count(index) > 0;
    }
    std::string progressBarTextAt(SteppedProgressBar&, int index,
                                  SteppedProgressBarTextLocation location) override {
        const char* place = location == SteppedProgressBarTextLocation::Top      ? "top"
                            : location == SteppedProgressBarTextLocation::Bottom ? "bottom"
                                                                                 : "center";
        return std::string(place) + std::to_string(index);
    }
};
}  // namespace

class SteppedProgressBarTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        bar = std::make_shared<SteppedProgressBar>(CGRect(20, 100, 300, 90));
        delegate = std::make_shared<ScriptedBarDelegate>();
        bar->setDelegate(delegate);
        bar->setNumberOfPoints(4);
        root->view()->addSubview(bar);
        RunLoop::main().runUntilIdle();
    }
    void tapPoint(int index) {
        // Converting to a null view gives window coordinates, which is what the driver taps at.
        AppDriver::tapAtPoint(bar->convertPointToView(bar->pointCenter(index), nullptr));
        RunLoop::main().runUntilIdle();
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<SteppedProgressBar> bar;
    std::shared_ptr<ScriptedBarDelegate> delegate;
};

TEST_F(SteppedProgressBarTest, ADrawPassAsksTheDelegateForEveryText) {
    EXPECT_EQ(bar->drawnText(3, SteppedProgressBarTextLocation::Top), "top3");
    EXPECT_EQ(bar->drawnText(3, SteppedProgressBarTextLocation::Bottom), "bottom3");
    EXPECT_EQ(bar->drawnText(0, SteppedProgressBarTextLocation::Center), "center0");
    // Four points have the indexes 0 to 3; asking for one past the end gives an empty text.
    EXPECT_EQ(bar->drawnText(4, SteppedProgressBarTextLocation::Bottom), "");
    // Points spread over the width, the outer ones a radius in from the edges.
    EXPECT_EQ(bar->pointCenter(0), CGPoint(20, 30));
    // The bar is 300 wide, so with a radius of 20 the outer centres lie at 20 and 300 - 20 = 280.
    EXPECT_EQ(bar->pointCenter(3), CGPoint(280, 30));
}

TEST_F(SteppedProgressBarTest, ATapSelectsAPointOnlyWhenTheDelegateAgrees) {
    delegate->selectable = {2};
    tapPoint(1);
    EXPECT_EQ(bar->currentIndex(), 0);
    tapPoint(2);
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_EQ(delegate->asked, (std::vector<int>{1, 2}));
    // Selecting a point does not mark any as completed: the two indexes move independently.
    EXPECT_EQ(bar->completedTillIndex(), -1);

    // Held weakly: once the owner is gone a tap selects nothing.
    delegate.reset();
    tapPoint(3);
    EXPECT_EQ(bar->currentIndex(), 2);
}
