/*
 * Exercises the decorator view that turns a plain text input into a live markdown editor, using
 * real views in a window. A test mounts an input inside a decorator, edits it through the backing
 * field or text view, and inspects the attributes left on the text. Attaching puts the decorator's
 * delegate, and for older systems its layout manager, in place of the input's own, and detaching
 * must restore them. The simulated system version and the pasteboard are shared by the process, so
 * the version is reset after each fixture test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownForceUpdateCounter.h"
#include "app/hybrid/markdown/MarkdownTextInputDecoratorComponentView.h"
#include "app/hybrid/markdown/MarkdownTextLayoutManagerDelegate.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/jshost/ComponentDescriptorRegistry.h"
#include "platform/jshost/RCTBackedTextInputDelegate.h"
#include "platform/jshost/RCTComponentViewRegistry.h"
#include "platform/jshost/RCTTextInputComponentView.h"
#include "platform/jshost/RCTUITextView.h"
#include "platform/jshost/RCTViewManagerRegistry.h"
#include "platform/uikit/NSLayoutManager.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/NSTextContainer.h"
#include "platform/uikit/NSTextLayoutManager.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIWindow.h"
#include "tests/hybrid/markdown/MarkdownWorkletFixture.h"

namespace {
// The pointer form of any_cast gives null for a missing attribute or another type instead of
// throwing, so such text simply counts as not bold.
bool isBold(const NSMutableAttributedString& text, std::size_t index) {
    std::any value = text.attributeAtIndex(NSFontAttributeName, index);
    auto font = std::any_cast<std::shared_ptr<UIFont>>(&value);
    return font && *font && (*font)->isBold();
}

bool isMarked(const NSMutableAttributedString& text) {
    // The length is checked first because an empty text has no index 0 to ask about. Only the
    // first character is looked at.
    return text.length() > 0 && text.attributeAtIndex(RCTLiveMarkdownTextAttributeName, 0).has_value();
}

// Tells a missing style, given as nullopt, from one that is present with zero indents, which the
// typing attributes test relies on.
std::optional<NSParagraphStyle> paragraphStyle(const NSAttributes& attributes) {
    auto found = attributes.find(NSParagraphStyleAttributeName);
    if (found == attributes.end()) return std::nullopt;
    auto style = std::any_cast<NSParagraphStyle>(&found->second);
    return style ? std::optional(*style) : std::nullopt;
}

// The input's earlier delegate: records each callback and answers what it was told to.
class RecordingTextInputDelegate : public RCTBackedTextInputDelegate {
public:
    std::vector<std::string> calls;
    // The comma operator records the call first and then yields the fixed answer that has to come
    // back through the decorator's delegate.
    bool textInputShouldBeginEditing() override { return record("shouldBegin"), false; }
    void textInputDidBeginEditing() override { record("didBegin"); }
    bool textInputShouldEndEditing() override { return record("shouldEnd"), false; }
    void textInputDidEndEditing() override { record("didEnd"); }
    bool textInputShouldReturn() override { return record("shouldReturn"), false; }
    void textInputDidReturn() override { record("didReturn"); }
    bool textInputShouldSubmitOnReturn() override { return record("shouldSubmit"), true; }
    // The range is written as location and length, so {1, 2} with "x" gives "shouldChange x 1,2".
    // The returned text differs from the input, which shows that the answer is passed back too.
    std::optional<std::string> textInputShouldChangeText(const std::string& text, NSRange range) override {
        record("shouldChange " + text + " " + std::to_string(range.location) + "," +
               std::to_string(range.length));
        return "changed";
    }
    void textInputDidChange() override { record("didChange"); }
    void textInputDidChangeSelection() override { record("didChangeSelection"); }
    void textInputDidPaste(const std::string& type, const std::string& data) override {
        record("didPaste " + type + " " + data);
    }

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
};
}  // namespace

class MarkdownDecoratorViewTest : public MarkdownWorkletFixture {
protected:
    void SetUp() override {
        MarkdownWorkletFixture::SetUp();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Some tests lower the version to 15 or 17. Resetting it here also covers a test that
        // stopped early at a failed ASSERT, so later tests do not run on the older system.
        UIDevice::currentDevice().setAvailabilityMajorVersion(UIDevice::kNewestSystemMajorVersion);
        MarkdownWorkletFixture::TearDown();
    }

    RCTViewComponentView::SharedProps decoratorProps(int id, double syntaxRed = 0.5) {
        Value::Dictionary syntax;
        // Packs an opaque colour with only red set: 0.5 gives 127 and so 0xFF7F0000, while 0.9
        // gives 229 and so 0xFFE50000. Tests pass another red to change the style and nothing
        // else.
        syntax["color"] = Value(static_cast<double>(0xFF000000u | (unsigned(syntaxRed * 255) << 16)));
        Value::Dictionary blockquote;
        // The three quote widths add up to the indent of quoted text: 4 + 4 + 6 = 14.
        blockquote["marginLeft"] = 4.0;
        blockquote["borderWidth"] = 4.0;
        blockquote["paddingLeft"] = 6.0;
        Value::Dictionary style;
        style["syntax"] = Value(syntax);
        style["blockquote"] = Value(blockquote);
        Value::Dictionary raw;
        raw["markdownStyle"] = Value(style);
        raw["parserId"] = double(id);
        auto descriptor = MarkdownTextInputDecoratorComponentView::componentDescriptorProvider();
        return descriptor->cloneProps(nullptr, Dynamic(Value(raw)));
    }

    // A text input, not yet decorated.
    void makeInput(bool multiline) {
        decorator = std::dynamic_pointer_cast<MarkdownTextInputDecoratorComponentView>(
            views.dequeueComponentView("MarkdownTextInputDecoratorView"));
        input = std::dynamic_pointer_cast<RCTTextInputComponentView>(views.dequeueComponentView("TextInput"));
        Value::Dictionary raw;
        raw["multiline"] = multiline;
        raw["fontSize"] = 20.0;
        auto inputDescriptor = ComponentDescriptorRegistry::shared().find("TextInput");
        input->updateProps(inputDescriptor->cloneProps(nullptr, Dynamic(Value(raw))), input->props());
    }
    // The decorator around the input, in the window, given its properties.
    void attach(int id) {
        // The decorator joins the window before the input joins the decorator, and the properties
        // come last, so the parser id arrives when there is already an input to format.
        window->addSubview(decorator);
        decorator->addSubview(input);
        decorator->updateProps(decoratorProps(id), decorator->props());
    }
    // For tests that need nothing done between making the input and decorating it; the others call
    // the two steps themselves.
    void mount(bool multiline, int id) {
        makeInput(multiline);
        attach(id);
    }
    // A single-line input is backed by a UITextField and a multi-line one by an RCTUITextView. The
    // cast gives null for the wrong kind, which is why tests check the result before using it.
    std::shared_ptr<UITextField> field() const {
        return std::dynamic_pointer_cast<UITextField>(input->backedTextInputView());
    }
    std::shared_ptr<RCTUITextView> textView() const {
        return std::dynamic_pointer_cast<RCTUITextView>(input->backedTextInputView());
    }

    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect(0, 0, 320, 480));
    RCTComponentViewRegistry views;
    std::shared_ptr<MarkdownTextInputDecoratorComponentView> decorator;
    std::shared_ptr<RCTTextInputComponentView> input;
};

TEST_F(MarkdownDecoratorViewTest, TypingInASingleLineInputFormatsAndKeepsCursorAndTypingAttributes) {
    mount(false, parserId);
    auto field = this->field();
    ASSERT_TRUE(field);
    // Taken after mounting, so passes caused by attaching or by the first properties do not enter
    // the count.
    double before = calls();
    for (const char* character : {"*", "*", "a", "*", "*"}) field->insertText(character);
    EXPECT_EQ(calls(), before + 5);  // one pass per change

    NSMutableAttributedString shown = field->attributedText();
    EXPECT_EQ(shown.string(), "**a**");
    EXPECT_TRUE(isMarked(shown));
    // In "**a**" index 2 is the letter and index 0 an asterisk: the content is bold, its markers
    // are not.
    EXPECT_TRUE(isBold(shown, 2));
    EXPECT_FALSE(isBold(shown, 0));
    // Formatting replaces the attributed text on each change, yet the caret must stay behind the
    // fifth character and not jump.
    EXPECT_EQ(field->selectedRange(), (NSRange{5, 0}));
    // Typing attributes equal to the defaults mean that the next character does not inherit the
    // look of the markdown before it.
    EXPECT_TRUE(NSAttributesEqual(field->typingAttributes(), field->defaultTextAttributes()));
    // The newer text system of the field draws through the markdown delegate.
    EXPECT_TRUE(std::dynamic_pointer_cast<MarkdownTextLayoutManagerDelegate>(
        field->textContainer()->textLayoutManager()->delegate()));
}

TEST_F(MarkdownDecoratorViewTest, MarkedTextIsNotFormattedUntilTheCompositionEnds) {
    mount(false, parserId);
    auto field = this->field();
    // Marked text belongs to an input method that is still composing; the range puts the caret
    // behind the two asterisks. Restyling now could disturb the composition, so the text must stay
    // unmarked.
    field->setMarkedText("**", NSRange{2, 0});
    EXPECT_FALSE(isMarked(field->attributedText()));
    field->unmarkText();
    // The edit after the composition has ended is what the test relies on for a formatting pass,
    // which then covers the asterisks as well.
    field->insertText("b");
    EXPECT_TRUE(isMarked(field->attributedText()));
}

TEST_F(MarkdownDecoratorViewTest, EndingEditingForcesNewDefaultAttributesInAnyInput) {
    // The counter runs on through the whole process, so the expected numbers are relative to this
    // value. The first forced update takes exactly the number that peek returned.
    std::uint64_t first = MarkdownForceUpdateCounter::peek();
    std::vector<std::any> counters;
    for (int i = 0; i < 2; ++i) {
        // Each round mounts a new decorator and input. The second gets the next number, so two
        // inputs never share a value and their default attributes differ.
        mount(false, parserId);
        auto field = this->field();
        ASSERT_TRUE(field->becomeFirstResponder());
        field->insertText("**a**");
        ASSERT_TRUE(field->resignFirstResponder());
        counters.push_back(field->defaultTextAttributes().at(RCTLiveMarkdownForceUpdateAttributeName));
        // Forcing new default attributes must not wipe out the formatting already shown.
        EXPECT_TRUE(isBold(field->attributedText(), 2));
    }
    EXPECT_EQ(std::any_cast<std::uint64_t>(counters[0]), first);
    EXPECT_EQ(std::any_cast<std::uint64_t>(counters[1]), first + 1);
}

TEST_F(MarkdownDecoratorViewTest, PropertyUpdatesRestyleAndKeepTheParserIdObject) {
    // This parser reports no ranges at all, so switching to it should make the bold disappear from
    // the same text.
    int other = tallyvane::livemarkdown::registerMarkdownWorklet(
        Serializable::worklet("function (text) { return []; }"));
    mount(false, parserId);
    auto field = this->field();
    field->insertText("**a**");
    // Index 0 is an asterisk, which takes the syntax colour, the one value that decoratorProps
    // varies.
    auto syntaxColor = [&] {
        return field->attributedText().attributeAtIndex(NSForegroundColorAttributeName, 0);
    };
    auto before = std::any_cast<std::shared_ptr<UIColor>>(syntaxColor());

    // Only the style changes: the text is formatted again, in the new colour.
    decorator->updateProps(decoratorProps(parserId, 0.9), decorator->props());
    auto after = std::any_cast<std::shared_ptr<UIColor>>(syntaxColor());
    EXPECT_FALSE(NSAttributeValuesEqual(before, after));
    EXPECT_EQ(field->text(), "**a**");

    decorator->updateProps(decoratorProps(other), decorator->props());
    EXPECT_EQ(decorator->markdownUtils()->parserId(), other);
    // The new parser finds nothing in "**a**", so the letter loses its bold without any edit to
    // the text.
    EXPECT_FALSE(isBold(field->attributedText(), 2));
    auto id = decorator->parserId();
    // The parser stays the same and only the colour changes, so the id held by the decorator must
    // compare equal to the one from before the update.
    decorator->updateProps(decoratorProps(other, 0.1), decorator->props());
    EXPECT_EQ(decorator->parserId(), id);
}

TEST_F(MarkdownDecoratorViewTest, HostKeepsAFormattedTextWhoseCharactersAreUnchanged) {
    mount(false, parserId);
    auto field = this->field();
    field->insertText("**a**");
    // The same characters with nothing but default attributes, like a text the host sends back
    // without knowing about the formatting.
    NSMutableAttributedString copy("**a**");
    copy.setAttributes(field->defaultTextAttributes(), NSRange{0, copy.length()});
    input->setAttributedString(copy);
    // The characters match, so the host leaves the shown text alone; taking over the copy would
    // have removed the bold.
    EXPECT_TRUE(isBold(field->attributedText(), 2));

    NSMutableAttributedString changed("**b**");
    input->setAttributedString(changed);
    EXPECT_EQ(field->text(), "**b**");
    EXPECT_TRUE(isBold(field->attributedText(), 2));  // formatted again as it was set
}

TEST_F(MarkdownDecoratorViewTest, MultiLineInputPassesCallbacksOnAndDropsQuoteIndentsFromTyping) {
    // Made and attached in two steps, because the recording delegate has to be in place when the
    // decorator takes over the delegate slot.
    makeInput(true);
    auto view = textView();
    ASSERT_TRUE(view);
    auto original = std::make_shared<RecordingTextInputDelegate>();
    view->setTextInputDelegate(original);
    attach(parserId);
    auto markdown = view->textInputDelegate();
    ASSERT_NE(markdown, original);

    // The callbacks are called directly on the decorator's delegate. Each must reach the original
    // once, in order and with its arguments, and each answer must come back unchanged.
    EXPECT_FALSE(markdown->textInputShouldBeginEditing());
    markdown->textInputDidBeginEditing();
    EXPECT_FALSE(markdown->textInputShouldEndEditing());
    markdown->textInputDidEndEditing();
    EXPECT_FALSE(markdown->textInputShouldReturn());
    markdown->textInputDidReturn();
    EXPECT_TRUE(markdown->textInputShouldSubmitOnReturn());
    EXPECT_EQ(markdown->textInputShouldChangeText("x", NSRange{1, 2}), "changed");
    markdown->textInputDidChange();
    markdown->textInputDidChangeSelection();
    markdown->textInputDidPaste("public.png", "bytes");
    EXPECT_EQ(original->calls,
              (std::vector<std::string>{"shouldBegin", "didBegin", "shouldEnd", "didEnd", "shouldReturn",
                                        "didReturn", "shouldSubmit", "shouldChange x 1,2", "didChange",
                                        "didChangeSelection", "didPaste public.png bytes"}));

    // Detaching gives the input its earlier delegate back.
    markdown.reset();
    // Detaching is done by taking the input out of the decorator; the decorator itself stays in
    // the window.
    input->removeFromSuperview();
    EXPECT_EQ(view->textInputDelegate(), original);
}

// The decorator's delegate keeps the input's own one, and may be held beyond the input component
// (a caller in the middle of a callback): a change it passes on then reaches no component.
TEST_F(MarkdownDecoratorViewTest, ADelegateKeptBeyondTheInputComponentPassesAChangeOnToNothing) {
    mount(true, parserId);
    auto view = textView();
    ASSERT_TRUE(view);
    auto markdown = view->textInputDelegate();
    // A weak reference, so that the test can prove the component is destroyed without keeping it
    // alive itself.
    std::weak_ptr<RCTTextInputComponentView> component = input;
    input->removeFromSuperview();
    input.reset();
    ASSERT_TRUE(component.expired());
    // There is nothing to compare here: the call only has to return although the component behind
    // it is gone.
    markdown->textInputDidChange();
    // Questions are still answered without the component, here with true.
    EXPECT_TRUE(markdown->textInputShouldBeginEditing());
}

TEST_F(MarkdownDecoratorViewTest, TextTypedAfterAQuotedLineStartsUnindented) {
    mount(true, parserId);
    auto view = textView();
    view->setText("> quote");
    // A character without a paragraph style is read as having the indent of a default one, so the
    // lambda works for quoted and plain text alike.
    auto indentAt = [&](std::size_t index) {
        return paragraphStyle(view->textStorage()->attributesAtIndex(index))
            .value_or(NSParagraphStyle())
            .headIndent;
    };
    // Index 3 is the "u" of "quote", and 14 is the sum of the quote's margin, border and padding.
    EXPECT_EQ(indentAt(3), 14);
    // The caret at the end of the quote: what was quoted stays, but typing starts unindented.
    view->setSelectedRange(NSRange{7, 0});
    auto typing = paragraphStyle(view->typingAttributes());
    // The typing attributes must still hold a paragraph style, with its indents cleared; a missing
    // style would not pass.
    ASSERT_TRUE(typing);
    EXPECT_EQ(typing->headIndent, 0);
    EXPECT_EQ(typing->firstLineHeadIndent, 0);
    view->insertText("\nnew");
    EXPECT_EQ(view->text(), "> quote\nnew");
    // The line break is at index 7, so index 9 is the "e" of "new". The new line is plain while
    // the quote keeps its 14.
    EXPECT_EQ(indentAt(9), 0);
    EXPECT_EQ(indentAt(3), 14);
}

TEST_F(MarkdownDecoratorViewTest, OlderTextSystemSwapsTheLayoutManagerWhileAttached) {
    // Set before mounting, because attaching picks the text system by version: at 15 it swaps the
    // layout manager instead of giving the newer one a delegate.
    UIDevice::currentDevice().setAvailabilityMajorVersion(15);
    mount(true, parserId);
    auto view = textView();
    EXPECT_EQ(view->layoutManager()->className(), "MarkdownLayoutManager");
    EXPECT_FALSE(view->layoutManager()->allowsNonContiguousLayout());
    input->removeFromSuperview();
    // Both changes are undone on detaching: the stock layout manager is back, and the text storage
    // no longer reports to the decorator.
    EXPECT_EQ(view->layoutManager()->className(), "NSLayoutManager");
    EXPECT_FALSE(view->textStorage()->delegate());

    // A single-line input gets no drawing of the newer text system below it.
    mount(false, parserId);
    EXPECT_FALSE(field()->textContainer()->textLayoutManager()->delegate());
}

TEST_F(MarkdownDecoratorViewTest, RecycledDecoratorStartsWithFreshUtilities) {
    mount(true, parserId);
    auto used = decorator->markdownUtils();
    // The input leaves the decorator before either goes back to the pool, so they are recycled as
    // separate views and mount can take them out again.
    input->removeFromSuperview();
    decorator->removeFromSuperview();
    views.enqueueComponentView("MarkdownTextInputDecoratorView", decorator);
    views.enqueueComponentView("TextInput", input);

    mount(true, 0);
    EXPECT_NE(decorator->markdownUtils(), used);
    textView()->insertText("**a**");
    // With parser id 0, any markdown attribute found here would have to come from the previous use
    // of the decorator.
    EXPECT_FALSE(isMarked(*textView()->textStorage()));
}

// Needs neither window nor parser, so it runs without the fixture.
TEST(MarkdownDecoratorViewManagerTest, OlderRegistryKnowsTheDecoratorAndItsTypedProperties) {
    auto entry = RCTViewManagerRegistry::shared().find("MarkdownTextInputDecoratorView");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->className, "MarkdownTextInputDecoratorViewManager");
    ASSERT_EQ(entry->properties.size(), 2u);
    EXPECT_EQ(entry->properties[0].name, "markdownStyle");
    EXPECT_EQ(entry->properties[0].type, RCTViewManagerProperty::Type::Dictionary);
    EXPECT_EQ(entry->properties[1].name, "parserId");
    EXPECT_EQ(entry->properties[1].type, RCTViewManagerProperty::Type::Number);
    Value::Dictionary properties;
    properties["parserId"] = 3.0;
    auto view =
        RCTViewManagerRegistry::shared().makeView("MarkdownTextInputDecoratorView", Value(properties));
    ASSERT_TRUE(view);
    // The older path yields a plain UIView even when properties are given; the decorating view
    // comes from the component registry instead.
    EXPECT_EQ(NSStringFromClassOf(*view), "UIView");
}

TEST_F(MarkdownDecoratorViewTest, PastedAdaptiveGlyphBecomesASquareImageAndThePasteboardIsKept) {
    mount(false, 0);  // no parser: what is pasted stays as it went in
    // The image context draws at the screen's scale; at 1 a point is a pixel.
    double screenScale = UIScreen::mainScreen().scale();
    UIScreen::mainScreen().setScale(1);
    auto field = this->field();
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->supportsAdaptiveImageGlyph());
    // A known value to compare with afterwards: inserting a glyph must leave what the user had
    // copied.
    UIPasteboard::generalPasteboard().setString("earlier");
    // The source is 10 by 20, so neither its size nor its shape can account for a result of 128 by
    // 128.
    auto png = UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(10, 20)));
    ASSERT_TRUE(png);

    field->insertAdaptiveImageGlyph(NSAdaptiveImageGlyph(*png), NSRange{0, 0});
    NSMutableAttributedString text = field->attributedText();
    // An attachment takes up one character, so the text has length 1 although nothing was typed.
    ASSERT_EQ(text.length(), 1u);
    std::any attachment = text.attributeAtIndex(NSAttachmentAttributeName, 0);
    // Checked through the pointer form first, because the cast by value on the next line throws on
    // another type.
    ASSERT_TRUE(std::any_cast<std::shared_ptr<UIImage>>(&attachment));
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIImage>>(attachment)->size(), (CGSize{128, 128}));
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "earlier");

    // A glyph without image content inserts nothing.
    field->insertAdaptiveImageGlyph(NSAdaptiveImageGlyph(), NSRange{1, 0});
    EXPECT_EQ(field->attributedText().length(), 1u);

    // Below version 18 the platform inserts the glyph itself.
    UIDevice::currentDevice().setAvailabilityMajorVersion(17);
    // The first image is at index 0, so the platform's glyph goes in at 1. It carries the glyph
    // attribute and no attachment, which tells the two ways of inserting apart.
    field->insertAdaptiveImageGlyph(NSAdaptiveImageGlyph(*png), NSRange{1, 0});
    text = field->attributedText();
    ASSERT_EQ(text.length(), 2u);
    EXPECT_TRUE(text.attributeAtIndex(NSAdaptiveImageGlyphAttributeName, 1).has_value());
    EXPECT_FALSE(text.attributeAtIndex(NSAttachmentAttributeName, 1).has_value());
    UIScreen::mainScreen().setScale(screenScale);
}
