/*
 * Feeds CSS text to two entry points that treat faults differently. parseDeclarations reads an
 * inline style and drops only the declarations it cannot read, while styleSheetWithText gives back
 * either a whole sheet or nothing. A sheet is then asked for its declarations by element name.
 * Tables of text and expected pairs cover ordinary input, token edge cases, and very long or
 * broken input. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/html/HTMLStyleSheet.h"

namespace {

using Declarations = HTMLStyleSheet::Declarations;

TEST(HTMLStyleSheetTest, InlineStylesKeepWellFormedDeclarationsAsWritten) {
    struct Case {
        std::string style;
        Declarations expected;
    };
    // In the second case the name is lowered to "color", the value keeps its case, the priority is
    // cut off and the empty declaration between the semicolons is skipped. A brace block does not
    // end a declaration: "{ x: y } width: 1px" is read as one piece up to the semicolon, so width
    // is lost with it. An open parenthesis swallows later semicolons, so "color: (red; width: 1px"
    // leaves nothing.
    const Case cases[] = {
        {"color: red; font-size: 8pt", {{"color", "red"}, {"font-size", "8pt"}}},
        {"  COLOR : #0F0 !important ;; ", {{"color", "#0F0"}}},
        {"font-family: \"Times New Roman\", 'Courier' , serif",
         {{"font-family", "\"Times New Roman\", 'Courier' , serif"}}},
        {"color: rgb(1, 2, 3); background: #ff000080 url(a.png); width: 50%",
         {{"color", "rgb(1, 2, 3)"}, {"background", "#ff000080 url(a.png)"}, {"width", "50%"}}},
        {"/* note */ text-decoration: underline line-through",
         {{"text-decoration", "underline line-through"}}},
        // Malformed declarations are dropped, the rest kept.
        {"color red; font-size: 8pt", {{"font-size", "8pt"}}},
        {"color:; font-weight: bold; height", {{"font-weight", "bold"}}},
        {"color: red !sometimes; width: 3px", {{"width", "3px"}}},
        {"} color: red; { x: y } width: 1px; height: 2px", {{"color", "red"}, {"height", "2px"}}},
        {"color: (red; width: 1px", {}},
        {"", {}},
        {"   ;  ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(HTMLStyleSheet::parseDeclarations(c.style), c.expected);
    }
}

TEST(HTMLStyleSheetTest, SheetsMatchElementNameSelectorsOnlyInSourceOrder) {
    // Selectors with a class, ancestor, id, pseudo-class, attribute or star are accepted but give
    // no element any declarations. Only the bare names in "P, em" and the last "p" count.
    auto sheet = HTMLStyleSheet::styleSheetWithText(
        "<!-- --> P, em { color: red; } p.x { color: blue } div p { color: green } #p { color: gray }\n"
        "p:hover, [p] { color: navy } * { color: lime } p { FONT-SIZE: 3px !important; color: #fff }");
    ASSERT_TRUE(sheet);
    // The two colors for p are both kept, in source order. Nothing is merged or overridden at this
    // level.
    EXPECT_EQ(sheet->declarationsForElement("p"),
              (Declarations{{"color", "red"}, {"font-size", "3px"}, {"color", "#fff"}}));
    EXPECT_EQ(sheet->declarationsForElement("em"), (Declarations{{"color", "red"}}));
    // "div" occurs only as the ancestor in "div p", and "x" only as the class in "p.x", so neither
    // name may match.
    EXPECT_TRUE(sheet->declarationsForElement("div").empty());
    EXPECT_TRUE(sheet->declarationsForElement("x").empty());

    // A sheet without rules is still a sheet. Null is kept for text that was refused.
    auto empty = HTMLStyleSheet::styleSheetWithText(" /* nothing */ ");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->declarationsForElement("p").empty());
}

// A long sheet is read a rule at a time: what comes late in it, a long selector and a fault at
// its very end, counts as it would alone.
TEST(HTMLStyleSheetTest, ALongSheetReadsAsItsPartsWouldAlone) {
    std::string rules, chain, declarations;
    for (int i = 0; i < 3000; ++i) {
        rules += "p { color: red } /* a */ ";
        chain += "a > b ";
        declarations += "x: " + std::to_string(i) + "; ";
    }
    // The chain becomes one selector of 6000 names ending in b. It has combinators, so its blue
    // reaches neither a nor b, and b gets only the green of the list after it.
    auto sheet = HTMLStyleSheet::styleSheetWithText(rules + chain + "{ color: blue } b, q { color: green }");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->declarationsForElement("p").size(), 3000u);
    EXPECT_EQ(sheet->declarationsForElement("b"), (Declarations{{"color", "green"}}));
    EXPECT_TRUE(sheet->declarationsForElement("a").empty());
    // An unclosed block, comment or parenthesis at the very end refuses the whole sheet, even
    // after 3000 good rules.
    for (const char* end : {"q { color: green", "/* open", "q ( { color: green }"})
        EXPECT_FALSE(HTMLStyleSheet::styleSheetWithText(rules + end)) << end;

    // "bad" has no colon and ": y" has no name, so both are dropped: 3000 numbered declarations
    // plus "z: w" make 3001.
    Declarations read = HTMLStyleSheet::parseDeclarations(declarations + "bad; : y; z: w");
    ASSERT_EQ(read.size(), 3001u);
    EXPECT_EQ(read[2999], (std::pair<std::string, std::string>{"x", "2999"}));
    EXPECT_EQ(read.back(), (std::pair<std::string, std::string>{"z", "w"}));
}

// Escapes, strings, URLs and selectors read the way CSS tokenizes them, not by characters.
TEST(HTMLStyleSheetTest, TokensFollowTheCSSSyntaxRules) {
    struct Case {
        std::string style;
        Declarations expected;
    };
    // The escape \6F is the letter o and \77 is w; the space after each ends the escape and
    // belongs to it, so "c\6F lor" reads as color. A semicolon inside a string or url() does not
    // end the declaration. A space within an unquoted URL, a line break within a string, a square
    // bracket block or text after the priority costs that declaration alone.
    const Case cases[] = {
        {"c\\6F lor: red; \\77 idth: 1px", {{"color", "red"}, {"width", "1px"}}},
        {"font-family: \"a;b}\", 'c:d'; color: blue",
         {{"font-family", "\"a;b}\", 'c:d'"}, {"color", "blue"}}},
        {"background: url(a;b.png); color: red ! IMPORTANT",
         {{"background", "url(a;b.png)"}, {"color", "red"}}},
        {"background: url( a b.png ); width: 1px", {{"width", "1px"}}},
        {"background: url(\"a b.png\") ; width: calc(1px + (2px * 3))",
         {{"background", "url(\"a b.png\")"}, {"width", "calc(1px + (2px * 3))"}}},
        {"color: red /* why */ !important", {{"color", "red"}}},
        {"color: red !important blue; width: [1px]; height: 2px", {{"height", "2px"}}},
        {"content: \"a\nb; width: 1px", {{"width", "1px"}}},
        {"a\xC3\xA9: b\xE2\x82\xAC", {{"a\xC3\xA9", "b\xE2\x82\xAC"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(HTMLStyleSheet::parseDeclarations(c.style), c.expected);
    }

    // The selector h\31 spells h1, and it alone gives h1 the red; "h1 > em" gives nothing to
    // either name. The --> before em is skipped.
    auto sheet = HTMLStyleSheet::styleSheetWithText(
        "a[href=\"x\" i], h1 > em, ul li:not(.x, [y]), p::first-line, h\\31 { color: red }\n"
        "H1 { color: blue } --> em{color:green}");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->declarationsForElement("h1"), (Declarations{{"color", "red"}, {"color", "blue"}}));
    EXPECT_EQ(sheet->declarationsForElement("em"), (Declarations{{"color", "green"}}));

    // One faulty selector or value is enough to refuse the whole sheet, even where the block is
    // empty as in "p..x { }".
    for (const char* refused : {"p ! { color: red }", "a > { color: red }", "> a { color: red }", "p..x { }",
                                "p { color: \"a\n\" }", "p { background: url(a b) }", "p:not(q { }",
                                "p { width: 1px ) }", "p { color: red }\xC3"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(HTMLStyleSheet::styleSheetWithText(refused));
    }
}

// Sheets and styles come from the scripts: anything at all must be answered, not crash or hang.
TEST(HTMLStyleSheetTest, MalformedAndHostileTextIsRefusedWithoutHarm) {
    // The explicit length 17 keeps the text after the zero byte, which a plain literal would cut
    // off. The runs of 100000 brackets would exhaust the stack of a reader that called itself once
    // for each level.
    const std::string broken[] = {
        "p { color: red",
        "p { color: red }}",
        "p { color: red; width: }",
        "p { color: red !imp }",
        "p, { color: red }",
        "p q {",
        "@media screen { p { color: red } }",
        "@import url(x.css); p { color: red }",
        "p { content: \"unterminated }",
        "p { color: red } /* unterminated",
        "p { color: r\xFF\xFE }x",
        std::string("p { color: r\0ed }", 17),
        std::string(100000, '{'),
        std::string(100000, '}'),
        std::string(100000, '(') + "p { }",
        std::string(100000, '[') + "p { }",
        std::string(100000, '\\'),
        std::string(100000, '\"'),
        "p { color: " + std::string(100000, '(') + " }",
    };
    for (const std::string& css : broken) {
        // Some of these texts are 100000 characters long, so the trace shows only the first 40.
        SCOPED_TRACE(css.substr(0, 40));
        EXPECT_FALSE(HTMLStyleSheet::styleSheetWithText(css));
        // The result is left unchecked because an inline style may keep part of the same text; the
        // call only has to return.
        HTMLStyleSheet::parseDeclarations(css);
    }

    // At 50000 repeats, a reader that started over from the beginning for each rule or comment
    // would take quadratic time and seem to hang.
    std::string longChain, manyRules, manyDeclarations, manyComments;
    for (int i = 0; i < 50000; ++i) {
        longChain += "a > b ";
        manyRules += "p { color: red } ";
        manyDeclarations += "color: red; ";
        manyComments += "/**/";
    }
    auto chain = HTMLStyleSheet::styleSheetWithText(longChain + "{ color: red }");
    ASSERT_TRUE(chain);
    EXPECT_TRUE(chain->declarationsForElement("a").empty());
    auto rules = HTMLStyleSheet::styleSheetWithText(manyRules + manyComments);
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->declarationsForElement("p").size(), 50000u);
    EXPECT_EQ(HTMLStyleSheet::parseDeclarations(manyDeclarations + manyComments).size(), 50000u);
    // The stray closing braces are skipped and the one declaration after them is still read.
    EXPECT_EQ(HTMLStyleSheet::parseDeclarations(std::string(100000, '}') + "color: red").size(), 1u);
}

}  // namespace
