/*
 * Checks how the element manager passes focus along a chain of inputs and announces a new first
 * responder. The inputs are doubles that count the times they are focused and record the ids they
 * hear, so the tests read the outcome from those fields. Containers serve as pages.
 */
#include <gtest/gtest.h>

#include "tests/elements/ElementsFixture.h"

namespace {

// Inputs on two pages: the chain runs in creation order across the whole registry.
class FocusChainTest : public ElementsFixture {
protected:
    std::shared_ptr<doubles::DAVOTextInput> input(const std::shared_ptr<DAVOContainer>& page,
                                                  const char* kind) {
        auto made = manager().createElement(kind, "text");
        // The cast gives null when the kind does not make the double, which is why the first test
        // asserts its inputs before using them.
        page->addElement(made);
        return std::dynamic_pointer_cast<doubles::DAVOTextInput>(made);
    }
};

TEST_F(FocusChainTest, TheNextInputIsTheNextFocusableOneCreatedAnywhere) {
    auto firstPage = container(true);
    auto first = input(firstPage, "input");
    auto skipped = input(firstPage, "input");
    skipped->focusable = false;
    // The label sits between the inputs in creation order, to show that the chain passes over it.
    manager().createElement("label", std::nullopt);
    auto last = input(firstPage, "input");
    ASSERT_TRUE(first && skipped && last);

    EXPECT_EQ(manager().getNextFocussableControlOnPage(first), last);
    EXPECT_TRUE(manager().moveFocusToNextResponder(first));
    EXPECT_EQ(last->focusCount, 1);
    EXPECT_EQ(skipped->focusCount, 0);

    // The last one has no next: nothing moves.
    EXPECT_TRUE(manager().isLastFocussableControlOnPage(last));
    EXPECT_FALSE(manager().moveFocusToNextResponder(last));
    EXPECT_EQ(last->focusCount, 1);
    EXPECT_EQ(first->focusCount, 0);

    // An input made later on another page follows it.
    auto otherPage = container(false);
    auto later =
        std::dynamic_pointer_cast<doubles::DAVOTextInput>(manager().createElement("textview", std::nullopt));
    otherPage->addElement(later);
    EXPECT_FALSE(manager().isLastFocussableControlOnPage(last));
    EXPECT_EQ(manager().getNextFocussableControlOnPage(last), later);

    // Destroyed elements leave the chain.
    manager().destroyElement(later);
    EXPECT_TRUE(manager().isLastFocussableControlOnPage(last));
}

TEST_F(FocusChainTest, EveryListeningElementHearsOfTheNewFocus) {
    auto page = container(true);
    auto a = input(page, "input");
    auto b = input(page, "input");
    manager().pageHasNewFirstResponder(a);
    manager().pageHasNewFirstResponder(nullptr);
    // The new holder hears of its own focus too, so both inputs record the id of a and then 0.
    EXPECT_EQ(a->heard, (std::vector<std::uint64_t>{a->elementID(), 0}));
    EXPECT_EQ(b->heard, a->heard);
}

}  // namespace
