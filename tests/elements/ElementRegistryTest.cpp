/*
 * Checks how the manager creates, numbers, finds and forgets elements, along with behaviour that
 * elements share: layout, test names and script callbacks. Most tests create elements directly
 * through the manager and look at its lookups by identifier or view. Creation failures go through
 * the script command instead, because their answer and log lines are part of what is checked. The
 * last test needs no elements and searches a tree of bare views for its table view.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOTable.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableView.h"
#include "tests/elements/ElementsFixture.h"

namespace {

class ElementRegistryTest : public ElementsFixture {};

TEST_F(ElementRegistryTest, IdentifiersStartAtOneAndAreNeverHandedOutAgain) {
    // Identifier 0 finds nothing, before or after the first element is made, which leaves it free
    // to mean "no parent" in the scripts.
    EXPECT_EQ(manager().elementWithId(0), nullptr);
    auto first = manager().createElement("container", std::nullopt);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->elementID(), 1u);
    EXPECT_EQ(manager().elementWithId(1), first);
    EXPECT_EQ(manager().elementWithId(0), nullptr);

    manager().destroyElement(first);
    EXPECT_EQ(manager().elementWithId(1), nullptr);
    // Identifier 1 is free again by now, yet the next element gets 2, so a script that kept the
    // old number cannot reach a new element by mistake.
    EXPECT_EQ(manager().createElement("container", std::nullopt)->elementID(), 2u);
    EXPECT_EQ(manager().lastElementID(), 2u);
}

TEST_F(ElementRegistryTest, TypesAreLowerCasedAndSubtypesCompareExactly) {
    // The type matches in capitals, but "Scroll" is not "scroll". The container is still made, as
    // a plain one without a scroll view, its view being the content view itself.
    auto plain = std::dynamic_pointer_cast<DAVOContainer>(manager().createElement("CONTAINER", "Scroll"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->type(), "container");
    EXPECT_EQ(plain->containerType(), 0);
    EXPECT_EQ(plain->scrollView(), nullptr);
    EXPECT_EQ(plain->view(), plain->contentView());

    auto scrolling = std::dynamic_pointer_cast<DAVOContainer>(manager().createElement("container", "scroll"));
    ASSERT_NE(scrolling, nullptr);
    EXPECT_EQ(scrolling->containerType(), 1);
    ASSERT_NE(scrolling->scrollView(), nullptr);
    // For a scrolling container the outer view is the scroll view, and the content view sits
    // inside it.
    EXPECT_EQ(scrolling->view(), scrolling->scrollView());
    EXPECT_EQ(scrolling->contentView()->superview(), scrolling->scrollView());
    EXPECT_FALSE(scrolling->scrollView()->alwaysBounceVertical());
    EXPECT_FALSE(scrolling->scrollView()->scrollsToTop());
    EXPECT_TRUE(scrolling->view()->clipsToBounds());

    EXPECT_EQ(manager().createElement("Input", "email")->type(), "input");
}

// An input needs a subtype it knows, unlike a container, which accepts an unknown one. A missing
// subtype logs one line more than a wrong one, and the type is logged in lower case: 'Sparkle'
// appears as sparkle.
TEST_F(ElementRegistryTest, TypesThatMakeNothingAreLoggedAndUseNoIdentifier) {
    struct Case {
        const char* script;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"davoCall('davoCreateElement', 0, 'input', 'phone')",
         {"Unsupported element type: input", "davoCreateElement failed!"}},
        {"davoCall('davoCreateElement', 0, 'input')",
         {"Element 'input' requires a subtype!", "Unsupported element type: input",
          "davoCreateElement failed!"}},
        {"davoCall('davoCreateElement', 0, 'Sparkle', 'x')",
         {"Unsupported element type: sparkle", "davoCreateElement failed!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        markLog();
        EXPECT_EQ(show(c.script), "null");
        auto lines = newLogLines();
        // Stops the test on a wrong count, before the loop can index past the expected lines.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
    }
    EXPECT_EQ(manager().lastElementID(), 0u);
    // The failed attempts used up no number, so the first success still gets 1.
    EXPECT_EQ(show("davoCall('davoCreateElement', 0, 'container')"), "1");
}

TEST_F(ElementRegistryTest, ElementsAreFoundByTheirOwnViewOnly) {
    auto scrolling = container(true);
    auto label = manager().createElement("label", std::nullopt);
    EXPECT_EQ(manager().elementWithView(scrolling->scrollView()), scrolling);
    // The content view belongs to the container but is not its view, so this lookup gives null.
    EXPECT_EQ(manager().elementWithView(scrolling->contentView()), nullptr);
    EXPECT_EQ(manager().elementWithView(label->view()), label);
    EXPECT_EQ(manager().elementWithView(nullptr), nullptr);
}

TEST_F(ElementRegistryTest, TheBaseLayoutRoundsDownInSinglePrecisionAndTheTestNameIsTheAccessibilityLabel) {
    auto label = manager().createElement("button", std::nullopt);
    // Each number is rounded down by itself: 10.7 to 10, 20.2 to 20, 100.9 to 100 and 40.5 to 40.
    label->setLayoutWithX(10.7, 20.2, 100.9, 40.5);
    EXPECT_EQ(label->view()->frame(), CGRect(10, 20, 100, 40));
    // Rounding down takes -0.5 to -1, not to 0. 16777217 is 2^24 + 1, which single precision
    // cannot hold, so it becomes 16777216.
    label->setLayoutWithX(-0.5, 0.99999999, 16777217.0, 3);  // 0.99999999 is 1 in single precision
    EXPECT_EQ(label->view()->frame(), CGRect(-1, 1, 16777216, 3));

    label->setTestName("total");
    label->setTestValue("42");
    EXPECT_EQ(label->view()->accessibilityLabel(), "total");
    EXPECT_EQ(label->view()->accessibilityValue(), "42");
    label->setVisibility(false);
    EXPECT_TRUE(label->view()->isHidden());
    // Without padding of its own, a plain element can draw in its whole frame.
    EXPECT_EQ(label->drawableFrame(), label->view()->frame());
}

TEST_F(ElementRegistryTest, AClickTellsTheFocusedInputsFirstAndThenCallsTheScriptWithItsValue) {
    // The double notes in heard what it is told on each click, here 0 both times.
    auto input = element<doubles::DAVOTextInput>(manager().createElement("input", "text")->elementID());
    auto label = manager().createElement("label", std::nullopt);
    eval("var clicks = []; var heardBefore = [];");
    // The parentheses make the text an expression, so that eval returns the function.
    label->setJsOnClickFunction(
        eval("(function () { clicks.push(Array.prototype.slice.call(arguments).join(',')); })"));
    label->callOnClickHandler();
    label->callOnClickHandler(Value("7"));
    // The first click passes no argument and records an empty string, the second records 7; joined
    // with a bar they read "|7".
    EXPECT_EQ(evalString("clicks.join('|')"), "|7");
    EXPECT_EQ(input->heard, (std::vector<std::uint64_t>{0, 0}));

    // Null and undefined functions call nothing; blur and change do not tell the registry.
    label->setJsOnClickFunction(eval("null"));
    label->callOnClickHandler();
    label->setJsOnBlurFunction(eval("(function () { clicks.push('blur'); })"));
    label->setFieldChangedCallback(eval("undefined"));
    label->callOnBlurHandler();
    label->callOnFieldChangedCallback();
    EXPECT_EQ(evalString("clicks.join('|')"), "|7|blur");
    // Three clicks were made, and the one with a null function still told the input. The blur and
    // the change added nothing.
    EXPECT_EQ(input->heard.size(), 3u);
}

TEST_F(ElementRegistryTest, TheEnclosingTableViewIsFoundFromAnyViewInsideIt) {
    auto table = std::make_shared<UITableView>();
    auto holder = std::make_shared<UIView>();
    // The holder gives the table a superview, which the search needs in order to find the table
    // itself.
    holder->addSubview(table);
    auto cellContent = std::make_shared<UIView>();
    table->addSubview(cellContent);
    auto inner = std::make_shared<UIView>();
    cellContent->addSubview(inner);
    // The search climbs two levels here, from inner through cellContent to the table.
    EXPECT_EQ(DAVOTable::tableViewFromView(inner), table);
    EXPECT_EQ(DAVOTable::tableViewFromView(table), table);
    // A view without a superview is never itself examined.
    table->removeFromSuperview();
    EXPECT_EQ(DAVOTable::tableViewFromView(table), nullptr);
    EXPECT_EQ(DAVOTable::tableViewFromView(holder), nullptr);
}

}  // namespace
