/*
 * Checks the way of a markdown style from JSON through the view props to the native
 * RCTMarkdownStyle. New props are built from earlier props and raw JSON, so a property that cannot
 * be converted falls back on the earlier value while the others still apply. The direct conversion
 * throws a type error instead, and the props constructor turns that error into one console line.
 */
#include <gtest/gtest.h>

#include "app/hybrid/markdown/MarkdownTextInputDecoratorViewProps.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "platform/foundation/Console.h"

namespace {
Dynamic json(const std::string& text) {
    // The parse result is dereferenced at once, so the text must be valid JSON.
    return Dynamic(*Value::parseJSON(text));
}
using Props = MarkdownTextInputDecoratorViewProps;
}  // namespace

TEST(MarkdownStylePropsTest, GroupsAndFieldsAreReadByKeyAndMissingOnesKeepTheirDefaults) {
    Props props(Props(), json(R"({"parserId": 3, "markdownStyle": {
        "syntax": {"color": 4278190335},
        "h1": {"fontSize": 25.5},
        "code": {"fontFamily": "Mono", "borderStyle": "dashed", "padding": 2},
        "mentionUser": {"backgroundColor": 2164195328, "borderRadius": 4},
        "loadingIndicator": {"width": 10},
        "unknownGroup": {"x": 1}}})"));
    EXPECT_EQ(props.parserId, 3);
    const auto& style = props.markdownStyle;
    ASSERT_TRUE(style.syntax.color);
    // Colours are packed as alpha, red, green, blue: 4278190335 is 0xFF0000FF, opaque blue.
    EXPECT_EQ(style.syntax.color->description(), "#0000FF");
    EXPECT_EQ(style.h1.fontSize, 25.5);
    EXPECT_EQ(style.code.fontFamily, "Mono");
    EXPECT_EQ(style.code.borderStyle, "dashed");  // held, though nothing reads it
    EXPECT_EQ(style.code.padding, 2);
    // Fields absent from a group that is present also keep their defaults: size 0, no colour, an
    // empty family.
    EXPECT_EQ(style.code.fontSize, 0);
    EXPECT_FALSE(style.code.color);
    EXPECT_EQ(style.loadingIndicator.width, 10);
    EXPECT_FALSE(style.link.color);
    EXPECT_EQ(style.pre.fontFamily, "");

    RCTMarkdownStyle native(style);
    EXPECT_EQ(native.syntaxColor(), style.syntax.color);
    EXPECT_EQ(native.h1FontSize(), 25.5);
    EXPECT_EQ(native.codeFontFamily(), "Mono");
    EXPECT_EQ(native.mentionUserBorderRadius(), 4);
    // 2164195328 is 0x80FF0000, so the alpha byte is 0x80, about 0.502.
    EXPECT_NEAR(native.mentionUserBackgroundColor()->alpha(), 0x80 / 255.0, 1e-9);
    EXPECT_FALSE(native.linkColor());
}

TEST(MarkdownStylePropsTest, AStyleOfTheWrongKindRaisesTheTypeErrorAndLeavesTheStyleAsItWas) {
    Props before(Props(), json(R"({"markdownStyle": {"h1": {"fontSize": 20}}})"));
    // The wrong kind appears at each depth: the style itself, a group, a field, and a colour
    // number too large to convert.
    for (const char* bad : {R"([1, 2])", R"("bold")", R"({"h1": 5})", R"({"h1": {"fontSize": "big"}})",
                            R"({"syntax": {"color": 1e20}})"}) {
        Props::MarkdownStyle style = before.markdownStyle;
        EXPECT_THROW(Props::fromRawValue(json(bad), style), Dynamic::TypeError) << bad;
        // The target must still hold the 20 it was given, as the conversion may not leave it half
        // written when it throws.
        EXPECT_EQ(style.h1.fontSize, 20) << bad;

        // Drops whatever was logged before, so that the single line counted below comes from the
        // constructor.
        Console::reset();
        Props after(before, json(std::string(R"({"parserId": 7, "markdownStyle": )") + bad + "}"));
        EXPECT_EQ(after.markdownStyle.h1.fontSize, 20) << bad;
        EXPECT_EQ(after.parserId, 7) << "the other properties still apply";
        ASSERT_EQ(Console::lines().size(), 1u);
        EXPECT_EQ(Console::lines()[0].rfind("Error while converting prop 'markdownStyle': ", 0), 0u);
    }
    // A number far too large for the id raises nothing here, and the id ends up as 0.
    Props unchanged(before, json(R"({"parserId": 1e99})"));
    EXPECT_EQ(unchanged.parserId, 0);
}

TEST(MarkdownStylePropsTest, TheFacadeRefusesLookupsInAnythingButAnObjectAndKeysThatAreNotText) {
    EXPECT_THROW(json("[1]").find(Dynamic("a")), Dynamic::TypeError);
    EXPECT_THROW(json("3").find(Dynamic("a")), Dynamic::TypeError);
    EXPECT_THROW(json(R"({"a": 1})").find(Dynamic(1)), Dynamic::TypeError);
    // A missing key in a real object is a different error from a lookup in the wrong kind of
    // value: out_of_range instead of TypeError.
    EXPECT_THROW(json(R"({"a": 1})").at(Dynamic("b")), std::out_of_range);
    EXPECT_EQ(json(R"({"a": 1})").at(Dynamic("a")).asDouble(), 1);
}
