/*
 * Drives the element commands through davoCall and checks three things for a call: the answer as
 * text, the log lines it adds, and the state it leaves in the element. SetUp makes a container and
 * a label by script, and the tests reach the same two objects from C++ through plain and label.
 * Tables of cases run in order against these shared elements, so a later case sees what an earlier
 * one changed.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOLabel.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "tests/elements/ElementsFixture.h"

namespace {

// The commands driven the way the scripts drive them: C is a plain container, L a label.
class ElementCommandsTest : public ElementsFixture {
protected:
    // The base fixture has to be set up first, since it provides the script environment used here.
    // Parent 0 means no parent. The lookups by 1 and 2 rely on a fresh registry that numbers
    // elements from 1 in order of creation.
    void SetUp() override {
        ElementsFixture::SetUp();
        eval(R"(
            var C = davoCall('davoCreateElement', 0, 'container');
            var L = davoCall('davoCreateElement', C, 'label');
        )");
        plain = element<DAVOContainer>(1);
        label = element<DAVOLabel>(2);
    }

    struct Case {
        // Run as a script expression; the text is also the trace shown when a check fails.
        const char* script;
        // Compared as text, which keeps false, null and undefined apart. The commands differ in
        // which of these they give on a refusal.
        const char* answer;
        std::vector<std::string> lines;  // each new log line holds the text, in order
    };
    // Runs the cases one after another on the same elements. An empty list of lines is a check
    // too: the call must log nothing.
    void expectCases(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.script);
            // Set before each call, so that lines from earlier cases do not count for this one.
            markLog();
            EXPECT_EQ(show(c.script), c.answer);
            auto lines = newLogLines();
            // A wrong count leaves this helper at once, which keeps the loop below from indexing
            // past the expected lines. The remaining cases are then not run, but the calling test
            // goes on after the call.
            ASSERT_EQ(lines.size(), c.lines.size()) << (lines.empty() ? "" : lines.front());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
            }
        }
    }

    std::shared_ptr<DAVOContainer> plain;
    std::shared_ptr<DAVOLabel> label;
};

// The order shows in which messages appear. With too few arguments only the count is logged,
// though C could not take a text anyway. With the identifier '2' as a string, the complaint about
// the number comes first and the one about the type follows, with (null) for the element not
// found.
TEST_F(ElementCommandsTest, TheFrameChecksCountIdentifierAndCapabilityInThatOrder) {
    // A known frame, so that the check after the table can tell that the refused layouts left it
    // alone.
    plain->setLayoutWithX(1, 2, 3, 4);
    // The counts in the messages include the command name: davoSetElementText with only C has 2 of
    // 3. A layout with a bad number answers undefined, one with too few arguments false, and
    // -1e300 is refused although it is finite. An unknown identifier such as 77 is not always an
    // error: davoSetElementOnClick answers true and davoGetElementLayout gives zeros. For C,
    // davoSetElementFontStyle complains about the unknown style 'heavy' before it looks at the
    // type, as 'bold' gets the type message instead.
    expectCases({
        {"davoCall('davoSetElementText', C)",
         "false",
         {"[davoSetElementText] Not enough arguments (3 required, 2 provided)"}},
        {"davoCall('davoSetElementText', '2', 'x')",
         "false",
         {"[davoSetElementText] Provided element ID '2' is not a number",
          "davoSetElementText does not work on this type of element: (null)"}},
        {"davoCall('davoSetElementText', C, 'x')",
         "false",
         {"davoSetElementText does not work on this type of element: DAVOContainer"}},
        {"davoCall('davoSetElementText', 99, 'x')",
         "false",
         {"davoSetElementText does not work on this type of element: (null)"}},
        {"davoCall('davoSetElementLayout', C, 10, 20, 'abc', 40)",
         "undefined",
         {"The provided layout is not valid. Element:DAVOContainer x:10.000000, y:20.000000, width:nan, "
          "height:40.000000"}},
        {"davoCall('davoSetElementLayout', C, 10, 20, Infinity, 40)",
         "undefined",
         {"The provided layout is not valid. Element:DAVOContainer x:10.000000, y:20.000000, width:inf"}},
        {"davoCall('davoSetElementLayout', L, 0, -1e300, 5, 5)",
         "undefined",
         {"Element:DAVOLabel x:0.000000, y:-1"}},
        {"davoCall('davoSetElementLayout', C, 1, 2, 3)", "false", {"(6 required, 5 provided)"}},
        {"davoCall('davoSetElementFontColor', C, 0x336699, 1)", "true", {}},
        {"davoCall('davoSetElementImageMode', C)",
         "false",
         {"davoSetElementImageMode was called without all necessary arguments!"}},
        {"davoCall('davoSetElementImageMode', C, 'fit')",
         "false",
         {"davoSetElementImageMode not supported on type 'DAVOContainer'"}},
        {"davoCall('davoDestroyAllElements', 0)", "false", {}},
        {"davoCall('davoDestroyAllElements', 77)", "true", {}},
        {"davoCall('davoDestroyAllElements', L)", "true", {}},
        {"davoCall('davoGetElementValue', C)", "undefined", {}},
        {"davoCall('davoGetElementLayout', 77)", R"({"x":0,"y":0,"width":0,"height":0})", {}},
        {"davoCall('davoSetElementBorderRadii', C, 1, 2, 3, 4)",
         "false",
         {"davoSetElementBorderRadii not supported on type 'DAVOContainer'"}},
        {"davoCall('davoSetElementBorderRadius', C, 4)", "true", {}},
        {"davoCall('davoSetElementOnClickBackgroundColor', C, 1, 1)",
         "undefined",
         {"davoSetElementOnClickBackgroundColor does not work with elements of type 'DAVOContainer'."}},
        {"davoCall('davoSetElementDisabledBackgroundColor', C, 1, 1)",
         "false",
         {"davoSetElementDisabledBackgroundColor does not work with elements of type 'DAVOContainer'."}},
        {"davoCall('davoSetElementChangedCallback', C, function () {})",
         "null",
         {"davoSetElementChangedCallback was called on an element (DAVOContainer) that doesn't support "
          "onChange"}},
        {"davoCall('davoSetElementAlign', C, 'left')",
         "null",
         {"davoSetElementAlign was called on an element (DAVOContainer) that doesn't support alignment"}},
        {"davoCall('davoSetElementAlign', C)", "undefined", {"[davoSetElementAlign] Not enough arguments"}},
        {"davoCall('davoSetElementCapitalization', C, 1)",
         "false",
         {"davoSetElementCapitalization does not work with elements of type 'DAVOContainer'."}},
        {"davoCall('davoSetElementFontStyle', L, 'light')", "false", {}},
        {"davoCall('davoSetElementFontStyle', C, 'heavy')",
         "false",
         {"davoSetElementFontStyle does not recognize font style 'heavy'!"}},
        {"davoCall('davoSetElementFontStyle', C, 'bold')",
         "false",
         {"davoSetElementFontStyle does not work on elements of type 'DAVOContainer'!"}},
        {"davoCall('davoSetElementFontWeight', C, 'light')",
         "false",
         {"davoSetElementFontWeight does not work on elements of type 'DAVOContainer'!"}},
        {"davoCall('davoSetElementFontWeight', L, 'heavy')",
         "false",
         {"davoSetElementFontWeight does not recognize font style 'heavy'!"}},
        {"davoCall('davoSetElementMaxLines', C, 2)",
         "undefined",
         {"davoSetElementMaxLines does not work with elements of type 'DAVOContainer'."}},
        {"davoCall('davoElementClick', C)",
         "false",
         {"davoElementClick does not work with elements of type 'DAVOContainer'."}},
        {"davoCall('davoSetElementImage', C, 'a.png')",
         "false",
         {"davoSetElementImage doesn't work with elements of type DAVOContainer"}},
        {"davoCall('davoSetElementValue', C, 'x')", "false", {}},
        {"davoCall('davoSetElementPadding', L, 1, 2, 3, 4)",
         "false",
         {"davoSetElementPadding not supported on type 'DAVOLabel'"}},
        {"davoCall('davoSetElementOnClick', 77, function () {})", "true", {}},
    });
    EXPECT_EQ(plain->view()->frame(), CGRect(1, 2, 3, 4));
    // The label was never given a valid layout, so its frame is still the empty one.
    EXPECT_EQ(label->view()->frame(), CGRect());
    // The style 'light' was answered with false and no log line, whereas davoSetElementFontWeight
    // accepts the word and objects only to the container's type.
    EXPECT_EQ(label->fontStyle(), 1);
}

TEST_F(ElementCommandsTest, ValuesReachTheElementsConverted) {
    EXPECT_EQ(show("davoCall('davoSetElementLayout', C, 10.7, 20.2, 100.9, 40.5)"), "undefined");
    // Not rounded: the same numbers, up to the last bit that the frame's centre form costs.
    CGRect frame = plain->view()->frame();
    EXPECT_DOUBLE_EQ(frame.origin.x, 10.7);
    EXPECT_DOUBLE_EQ(frame.origin.y, 20.2);
    EXPECT_DOUBLE_EQ(frame.width(), 100.9);
    EXPECT_DOUBLE_EQ(frame.height(), 40.5);
    // The layout is set again in whole numbers because the last case reads it back less the
    // padding. Padding 5, 6, 7, 8 is top, right, bottom, left, so the width is 100 - 6 - 8 = 86
    // and the height 40 - 5 - 7 = 28, while x and y stay 10 and 20.
    expectCases({
        {"davoCall('davoSetElementLayout', C, 10, 20, 100, 40)", "undefined", {}},
        {"davoCall('davoSetElementBackgroundColor', C, 0x336699, 0.5)", "true", {}},
        {"davoCall('davoSetElementBackgroundColor', 77, 0x336699, 0.5)", "true", {}},
        {"davoCall('davoSetElementPadding', C, 5, 6, 7, 8)", "true", {}},
        {"davoCall('davoSetElementBorder', C, 2.5, 0xff0000)", "true", {}},
        {"davoCall('davoSetElementEnabled', C, 0)", "true", {}},
        {"davoCall('davoSetElementOpacity', C, 0.25)", "true", {}},
        {"davoCall('davoSetElementText', L, 12)", "true", {}},
        {"davoCall('davoGetElementValue', L)", "12", {}},
        {"davoCall('davoSetElementFontColor', L, 0x010203, 0.75)", "true", {}},
        {"davoCall('davoSetElementAlign', L, 'left|sparkle|top')",
         "undefined",
         {"davoSetElementAlign was called with an invalid alignment string: sparkle"}},
        {"davoCall('davoSetElementAlign', L, 'vcenter|justify')", "undefined", {}},
        {"davoCall('davoGetElementLayout', C)", R"({"x":10,"y":20,"width":86,"height":28})", {}},
    });
    auto background = plain->view()->backgroundColor();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background, plain->contentView()->backgroundColor());
    // The colour is split into bytes and scaled to the range 0 to 1: 0x336699 gives 0x33 = 51,
    // 0x66 = 102 and 0x99 = 153, each over 255. The opacity is passed separately.
    EXPECT_DOUBLE_EQ(background->red(), 51.0 / 255);
    EXPECT_DOUBLE_EQ(background->green(), 102.0 / 255);
    EXPECT_DOUBLE_EQ(background->blue(), 153.0 / 255);
    EXPECT_DOUBLE_EQ(background->alpha(), 0.5);
    EXPECT_EQ(plain->view()->layer()->borderWidth(), 2.5);
    // The command was given the number 0 rather than false, and it counts as disabled.
    EXPECT_FALSE(plain->contentView()->isUserInteractionEnabled());
    EXPECT_EQ(plain->view()->alpha(), 0.25);
    // The script passed the number 12; the label holds it as a string.
    EXPECT_EQ(label->label()->text(), "12");
    EXPECT_DOUBLE_EQ(label->label()->textColor()->alpha(), 0.75);
    // These come from the last alignment call, 'vcenter|justify'. One string sets both directions,
    // and the vertical word may come first.
    EXPECT_EQ(label->horizontalTextAlignment(), 6);
    EXPECT_EQ(label->verticalTextAlignment(), 5);
}

TEST_F(ElementCommandsTest, AnElementMadeInsideAnotherElementSharesItsRootContainer) {
    // The parent is a label, not a container, so the new view goes into the label's view.
    eval("var inner = davoCall('davoCreateElement', L, 'label');");
    auto inner = element(3);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->view()->superview(), label->view());
    EXPECT_EQ(inner->rootContainer(), plain);
    // Being placed in a label's view does not make the label the parent element. The label itself
    // was made in C and does have C as its parent.
    EXPECT_EQ(inner->parentElement(), nullptr);
    EXPECT_EQ(label->parentElement(), plain);

    // Without a parent the element is registered, placed nowhere, and still answered.
    EXPECT_EQ(show("davoCall('davoCreateElement', 0, 'label')"), "4");
    EXPECT_EQ(element(4)->view()->superview(), nullptr);
}

TEST_F(ElementCommandsTest, FunctionsAreStoredAsGivenAndCalledOnClick) {
    // The counter is a script global, so that it can be read back after the handler was called
    // from C++.
    eval("var clicked = 0; davoCall('davoSetElementOnClick', L, function () { clicked++; });");
    label->callOnClickHandler();
    EXPECT_EQ(evalString("clicked"), "1");
    // A value that is not a function is kept; calling it is logged and runs nothing.
    EXPECT_EQ(show("davoCall('davoSetElementOnBlur', L, 5)"), "true");
    // Marked after the value is stored, so the one line expected below comes from calling it.
    markLog();
    label->callOnBlurHandler();
    EXPECT_EQ(newLogLines().size(), 1u);
    EXPECT_EQ(show("davoCall('davoDestroyElement', L)"), "true");
    // The registry has let go of the element, although the fixture's label pointer still holds the
    // object.
    EXPECT_EQ(element(2), nullptr);
}

}  // namespace
