/*
 * Pins down what the DAVOUtils helpers return for given input, from packed colours and alignment
 * codes to regular expressions and hashes. No runtime is loaded, as the helpers are called
 * directly. Those for the device and screen read process-wide objects, which the fixture puts back
 * after each test. The dictionary hash builds on the text hash: the dictionary becomes JSON, and
 * if that fails, script values under data are dropped and it is tried once more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runtime/DAVOUtils.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"
#include "tests/support/ScriptFixture.h"

namespace {

class DAVOUtilsTest : public ScriptFixture {
protected:
    void TearDown() override {
        // Device and screen outlive the test, so values left here would reach whichever test runs
        // next in the process.
        UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Phone);
        UIDevice::currentDevice().setOrientation(UIDeviceOrientation::Portrait);
        UIScreen::mainScreen().setBounds(savedScreen_);
        ScriptFixture::TearDown();
    }

private:
    // Read when the fixture object is built, before a test body can change the bounds. GoogleTest
    // builds a new fixture object for each test.
    CGRect savedScreen_ = UIScreen::mainScreen().bounds();
};

TEST_F(DAVOUtilsTest, ColoursFromPackedRGB) {
    // 0xFF8000 splits into the bytes FF, 80 and 00, that is 255, 128 and 0, each divided by 255.
    // Alpha is not part of the packed number; left out, it is 1.
    auto orange = DAVOUtils::UIColorWithRGBValue(0xFF8000);
    EXPECT_DOUBLE_EQ(orange->red(), 1.0);
    EXPECT_DOUBLE_EQ(orange->green(), 128 / 255.0);
    EXPECT_DOUBLE_EQ(orange->blue(), 0.0);
    EXPECT_DOUBLE_EQ(orange->alpha(), 1.0);
    // 0.25f is exact in binary, so it stays equal to 0.25 when widened to double. A value such as
    // 0.1f would fail the check on alpha.
    auto translucent = DAVOUtils::UIColorWithRGBValue(0x123456, 0.25f);
    EXPECT_DOUBLE_EQ(translucent->blue(), 0x56 / 255.0);
    EXPECT_DOUBLE_EQ(translucent->alpha(), 0.25);
}

TEST_F(DAVOUtilsTest, AlignmentCodes) {
    struct Case {
        int code;
        bool horizontal;
        int anchor;
    };
    // Anchor 0 answers code 4 and also the codes outside 0 to 4, so the anchor alone cannot tell
    // the two apart. alignmentIsHorizontal can: it is true for 4 and false for 5, 6 and -1.
    for (auto c : {Case{0, false, 1}, Case{1, true, 2}, Case{2, false, 3}, Case{3, true, 4}, Case{4, true, 0},
                   Case{5, false, 0}, Case{6, false, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DAVOUtils::alignmentIsHorizontal(c.code), c.horizontal);
        EXPECT_EQ(DAVOUtils::anchorFromTextAlignment(c.code), c.anchor);
    }
    EXPECT_EQ(DAVOUtils::NSTextAlignmentFromDAVOTextAlignment(1), NSTextAlignment::Right);
    EXPECT_EQ(DAVOUtils::NSTextAlignmentFromDAVOTextAlignment(3), NSTextAlignment::Left);
    EXPECT_EQ(DAVOUtils::NSTextAlignmentFromDAVOTextAlignment(4), NSTextAlignment::Center);
    EXPECT_EQ(DAVOUtils::DAVOGradientDirectionFromNSString("left_right"), 1);
    // Case counts here, unlike in keyboardTypeFromString. An unknown word gives 0, the same as
    // top_bottom.
    EXPECT_EQ(DAVOUtils::DAVOGradientDirectionFromNSString("LEFT_RIGHT"), 0);
    EXPECT_EQ(DAVOUtils::DAVOGradientDirectionFromNSString("top_bottom"), 0);
}

TEST_F(DAVOUtilsTest, KeyboardTypesByNameInAnyCase) {
    EXPECT_EQ(DAVOUtils::keyboardTypeFromString("EMAIL"), UIKeyboardType::EmailAddress);
    EXPECT_EQ(DAVOUtils::keyboardTypeFromString("Number"), UIKeyboardType::DecimalPad);
    EXPECT_EQ(DAVOUtils::keyboardTypeFromString("tel"), UIKeyboardType::PhonePad);
    EXPECT_EQ(DAVOUtils::keyboardTypeFromString("text"), UIKeyboardType::Default);
    // A name without a keyboard of its own falls back to Default instead of failing.
    EXPECT_EQ(DAVOUtils::keyboardTypeFromString("url"), UIKeyboardType::Default);
}

TEST_F(DAVOUtilsTest, PathIsURLOnlyWithHttpAtTheStart) {
    EXPECT_TRUE(DAVOUtils::pathIsURL("http://example.com/a.png"));
    EXPECT_TRUE(DAVOUtils::pathIsURL("https://example.com/a.png"));
    EXPECT_FALSE(DAVOUtils::pathIsURL("www.example.com/a.png"));
    EXPECT_FALSE(DAVOUtils::pathIsURL("img/see-http://x"));
    EXPECT_FALSE(DAVOUtils::pathIsURL(""));
}

TEST_F(DAVOUtilsTest, JavaHashOverUTF16Wraps) {
    // Each step is hash * 31 + unit: 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
    EXPECT_EQ(DAVOUtils::javaHashValueForString("abc"), 96354);
    EXPECT_EQ(DAVOUtils::javaHashValueForString(""), 0);
    EXPECT_EQ(DAVOUtils::javaHashValueForString("hello world"), 1794106052);
    // The lowest signed 32-bit value, so a caller that negates the hash or takes its absolute
    // value in 32 bits would overflow.
    EXPECT_EQ(DAVOUtils::javaHashValueForString("polygenelubricants"), -2147483648LL);
    // The units are D83D and DE00: 55357 * 31 + 56832 = 1772899. Hashing the UTF-8 bytes or the
    // single code point would give another number.
    EXPECT_EQ(DAVOUtils::javaHashValueForString("😀"), 1772899);  // two UTF-16 units
}

TEST_F(DAVOUtilsTest, DeviceAndScreenTests) {
    auto& device = UIDevice::currentDevice();
    auto& screen = UIScreen::mainScreen();
    screen.setBounds(CGRect(0, 0, 375, 667));
    EXPECT_FALSE(DAVOUtils::isiPhoneX());
    screen.setBounds(CGRect(0, 0, 375, 812));
    EXPECT_TRUE(DAVOUtils::isiPhoneX());
    device.setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    screen.setBounds(CGRect(0, 0, 1024, 1366));
    EXPECT_FALSE(DAVOUtils::isiPhoneX());
    EXPECT_TRUE(DAVOUtils::isIpad());

    struct Case {
        UIDeviceOrientation orientation;
        bool portrait;
        bool landscape;
    };
    // A device lying flat, or in an unknown position, is neither portrait nor landscape.
    // isLandscape is therefore not the opposite of isPortrait, and a caller has to expect both to
    // be false.
    for (auto c :
         {Case{UIDeviceOrientation::Portrait, true, false},
          Case{UIDeviceOrientation::PortraitUpsideDown, true, false},
          Case{UIDeviceOrientation::LandscapeLeft, false, true},
          Case{UIDeviceOrientation::LandscapeRight, false, true},
          Case{UIDeviceOrientation::FaceUp, false, false}, Case{UIDeviceOrientation::FaceDown, false, false},
          Case{UIDeviceOrientation::Unknown, false, false}}) {
        device.setOrientation(c.orientation);
        EXPECT_EQ(DAVOUtils::isPortrait(), c.portrait);
        EXPECT_EQ(DAVOUtils::isLandscape(), c.landscape);
    }
}

TEST_F(DAVOUtilsTest, EmailAndDomainPatternsIgnoreCase) {
    auto email = DAVOUtils::emailRegex();
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->numberOfMatchesInString("write to Someone.Else@Example.COM today"), 1u);
    // é is one UTF-16 unit but two UTF-8 bytes, so the match starts at 2, where a byte count would
    // say 3.
    EXPECT_EQ(email->firstMatchInString("é a@b.co"), (NSRange{2, 6}));  // UTF-16 positions
    EXPECT_FALSE(email->firstMatchInString("someone@localhost"));
    auto domain = DAVOUtils::domainRegex();
    EXPECT_EQ(domain->numberOfMatchesInString("EXAMPLE.org and x.y"), 1u);
    // A pattern that does not compile gives null, not an exception, which is why email is checked
    // with ASSERT_NE before it is used.
    EXPECT_EQ(NSRegularExpression::regularExpressionWithPattern("(unclosed"), nullptr);
}

TEST_F(DAVOUtilsTest, DictionaryHashIsTheTextHashOfItsJSON) {
    Value dictionary = Value::Dictionary{{"a", 1}};
    // The hash passes the signed 32-bit range at the digit: 114700306 * 31 + 49 = 3555709535,
    // which wraps to -739257761. The closing brace then gives the value here.
    EXPECT_EQ(DAVOUtils::hashValueForDictionary(dictionary), -1442153986);  // of {"a":1}
    // The JSON keeps the order in which keys were added, so equal contents in another order hash
    // differently. Callers that want equal hashes must build their dictionaries in the same order.
    Value reordered = Value::Dictionary{{"b", 2}, {"a", 1}};
    EXPECT_NE(DAVOUtils::hashValueForDictionary(reordered),
              DAVOUtils::hashValueForDictionary(Value::Dictionary{{"a", 1}, {"b", 2}}));
}

TEST_F(DAVOUtilsTest, DictionaryHashDropsScriptValuesUnderData) {
    SystemLog::clear();
    auto script = std::make_shared<ScriptObject>();
    // The first JSON attempt fails on f. Once f is dropped, the second has the same keys in the
    // same order as the dictionary below, hence the same text and hash.
    Value withScript =
        Value::Dictionary{{"task", "t1"}, {"data", Value::Dictionary{{"f", script}, {"n", 3}}}};
    Value without = Value::Dictionary{{"task", "t1"}, {"data", Value::Dictionary{{"n", 3}}}};
    EXPECT_EQ(DAVOUtils::hashValueForDictionary(withScript), DAVOUtils::hashValueForDictionary(without));
    auto lines = SystemLog::lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Exception: ", 0), 0u);
}

TEST_F(DAVOUtilsTest, DictionaryHashSurvivesASecondJSONFailure) {
    SystemLog::clear();
    auto script = std::make_shared<ScriptObject>();
    // Dropping f under data is not enough, as callback still holds a script value and the second
    // attempt fails too. The dictionary of bytes has nothing to drop and also fails twice, which
    // makes six lines for three calls.
    Value outside = Value::Dictionary{{"callback", script}, {"data", Value::Dictionary{{"f", script}}}};
    Value bytes = Value::Dictionary{{"blob", Value::Data{1, 2, 3}}};
    std::int64_t first = DAVOUtils::hashValueForDictionary(outside);
    std::int64_t again = DAVOUtils::hashValueForDictionary(outside);
    std::int64_t ofBytes = DAVOUtils::hashValueForDictionary(bytes);
    EXPECT_EQ(again, first);
    // The fallback still depends on the contents, so two dictionaries that JSON cannot hold do not
    // share one fixed hash.
    EXPECT_NE(ofBytes, first);
    EXPECT_EQ(SystemLog::lines().size(), 6u);  // two failures per call
    EXPECT_TRUE(exits.empty());
}

TEST_F(DAVOUtilsTest, XibExistsOnlyAsANibResourceAtTheTop) {
    // An empty file will do, since only its presence is looked at.
    writeResource("ExpenseCell.nib", "");
    EXPECT_TRUE(DAVOUtils::doesXibExist("ExpenseCell"));
    EXPECT_FALSE(DAVOUtils::doesXibExist("Missing"));
    EXPECT_FALSE(DAVOUtils::doesXibExist("../bundle/ExpenseCell"));
    EXPECT_FALSE(DAVOUtils::doesXibExist(""));
}

}  // namespace
