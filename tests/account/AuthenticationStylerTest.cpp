/*
 * Checks the fonts, colours, corner and shadow values that the static styling functions put on
 * labels, buttons and an underline, and the background of the gradient image view. Each test makes
 * its own views, passes them to a styler, then reads the result back from the view or its layer.
 * Attributed text is inspected one UTF-16 index at a time, so a run that starts or ends one unit
 * off fails at that index. The views are never added to the fixture's window.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "app/account/signin/AuthenticationGradientImageView.h"
#include "app/account/signin/AuthenticationStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "tests/account/SignInFormFixture.h"
#include "tests/support/TextLooks.h"

namespace {
std::shared_ptr<UIColor> colorAt(const NSMutableAttributedString& text, std::size_t index) {
    // An index without a colour gives an empty value and so nullptr. A value stored under any
    // other type than a shared UIColor makes the cast throw, which fails the test.
    auto value = text.attributeAtIndex(NSForegroundColorAttributeName, index);
    return value.has_value() ? std::any_cast<std::shared_ptr<UIColor>>(value) : nullptr;
}
std::shared_ptr<UIFont> regular(double size) {
    return UIFontTallyvane::appFontRegularOfSize(size);
}
std::shared_ptr<UIFont> bold(double size) {
    return UIFontTallyvane::appFontBoldOfSize(size);
}
}  // namespace

class AuthenticationStylerTest : public SignInFormFixture {};

TEST_F(AuthenticationStylerTest, PrivacyPolicyTextIsGreyRegularThenAPlainSpaceThenWhiteBoldLink) {
    UILabel label;
    AuthenticationStyler::stylePrivacyPolicyLabel(label, "By logging in, you agree to the",
                                                  "privacy policy.");
    const auto& text = *label.attributedText();
    // The first part has 31 units, the joining space 1 and the link 15, which makes 47. The loops
    // below rely on these borders: 0 to 30, 31, and 32 to 46.
    ASSERT_EQ(text.length(), 47u);
    for (std::size_t i = 0; i < 31; ++i) {
        EXPECT_TRUE(sameColor(colorAt(text, i), UIColorTallyvane::lightGray())) << i;
        EXPECT_TRUE(sameFont(fontAt(text, i), regular(9))) << i;
    }
    // The space belongs to neither run. If either range grew by one unit, this index would carry a
    // font or colour.
    EXPECT_TRUE(text.attributesAtIndex(31).empty());
    for (std::size_t i = 32; i < 47; ++i) {
        EXPECT_TRUE(sameColor(colorAt(text, i), UIColor::whiteColor())) << i;
        EXPECT_TRUE(sameFont(fontAt(text, i), bold(9))) << i;
    }
}

// Ranges are UTF-16: a character outside the basic plane before the address does not move the
// bold run.
TEST_F(AuthenticationStylerTest, DetailsTextBoldsExactlyTheAddressOverWhiteRegularText) {
    UILabel label;
    const std::string text = "😀 mail a@b.co now";
    AuthenticationStyler::setDetailsText(label, text);
    const auto& attributed = *label.attributedText();
    ASSERT_EQ(attributed.string(), text);
    // The emoji takes units 0 and 1, a space 2, "mail" 3 to 6 and a space 7. The address therefore
    // fills 8 to 13, and end is exclusive.
    const std::size_t start = 8, end = 14;  // "a@b.co" after the emoji's two code units
    for (std::size_t i = 0; i < attributed.length(); ++i) {
        bool inAddress = i >= start && i < end;
        EXPECT_TRUE(sameFont(fontAt(attributed, i), inAddress ? bold(16) : regular(16))) << i;
        EXPECT_TRUE(sameColor(colorAt(attributed, i), UIColor::whiteColor())) << i;
        // The cast throws on an empty value, so this also requires a paragraph style at every
        // index, the address included.
        auto paragraph =
            std::any_cast<NSParagraphStyle>(attributed.attributeAtIndex(NSParagraphStyleAttributeName, i));
        EXPECT_EQ(paragraph.minimumLineHeight, 21) << i;
    }

    // The same label is reused, so empty input must replace the earlier text with an empty
    // attributed string rather than leave it or remove it.
    AuthenticationStyler::setDetailsText(label, "");
    EXPECT_EQ(label.attributedText()->length(), 0u);
    EXPECT_EQ(label.text(), "");
}

TEST_F(AuthenticationStylerTest, ButtonsTakeThePillAndShadowLooks) {
    auto pickerButton = std::make_shared<UIButton>(CGRect(0, 0, 200, 44));
    UIButton& picker = *pickerButton;
    AuthenticationStyler::stylePickerButton(picker);
    // At a height of 44, a radius of 22 gives fully round ends.
    EXPECT_EQ(picker.layer()->cornerRadius(), 22);
    EXPECT_TRUE(sameColor(picker.backgroundColor(), UIColor::whiteColor()));
    EXPECT_EQ(picker.contentHorizontalAlignment(), UIControlContentHorizontalAlignment::Left);
    EXPECT_EQ(picker.contentVerticalAlignment(), UIControlContentVerticalAlignment::Center);
    EXPECT_TRUE(sameFont(picker.titleLabel()->font(), bold(14)));
    EXPECT_TRUE(
        sameColor(picker.titleColorForState(UIControlStateNormal), UIColorTallyvane::brandDarkGreen()));
    EXPECT_TRUE(picker.clipsToBounds());

    auto submitButton = std::make_shared<UIButton>();
    UIButton& submit = *submitButton;
    // Read before styling, because the styler sets the shadow's offset, radius and colour but must
    // leave the opacity as it found it.
    float opacity = submit.layer()->shadowOpacity();
    AuthenticationStyler::styleSubmitButton(submit);
    EXPECT_EQ(submit.layer()->shadowOffset(), CGSize(0, 1));
    EXPECT_EQ(submit.layer()->shadowRadius(), 10);
    EXPECT_TRUE(sameColor(submit.layer()->shadowColor(), UIColor::colorWithWhite(0, 0.05)));
    EXPECT_EQ(submit.layer()->shadowOpacity(), opacity);
    EXPECT_TRUE(sameColor(submit.titleColorForState(UIControlStateNormal), UIColor::whiteColor()));
    EXPECT_TRUE(sameFont(submit.titleLabel()->font(), regular(14)));
}

TEST_F(AuthenticationStylerTest, LabelSizesFollowTheScreenAndTheUnderlineEndsWhite) {
    // On a small screen all three fonts are two points smaller; the slogan, for example, goes from
    // 18 to 16.
    for (bool small : {true, false}) {
        UILabel slogan, name, meta;
        AuthenticationStyler::styleSloganLabel(slogan, small);
        AuthenticationStyler::styleNameLabels(name, meta, small);
        EXPECT_TRUE(sameFont(slogan.font(), bold(small ? 16 : 18)));
        EXPECT_TRUE(sameFont(name.font(), bold(small ? 14 : 16)));
        EXPECT_TRUE(sameFont(meta.font(), regular(small ? 14 : 16)));
        EXPECT_TRUE(sameColor(meta.textColor(), UIColor::whiteColor()));
    }
    UIView underline;
    AuthenticationStyler::styleUnderline(underline, true);
    EXPECT_TRUE(sameColor(underline.backgroundColor(), UIColorTallyvane::brandRed()));
    // The same view is styled again, so white must replace the red of the first call.
    AuthenticationStyler::styleUnderline(underline, false);
    EXPECT_TRUE(sameColor(underline.backgroundColor(), UIColor::whiteColor()));
}

TEST_F(AuthenticationStylerTest, GradientImageViewHasTheDarkBrandBackgroundHoweverMade) {
    auto byName = std::dynamic_pointer_cast<AuthenticationGradientImageView>(
        ClassRegistry::shared().create("AuthenticationGradientImageView"));
    // A class that is not registered, or is registered as another type, ends the test here, before
    // the pointer is used.
    ASSERT_NE(byName, nullptr);
    AuthenticationGradientImageView fromFrame(CGRect(0, 0, 10, 10));
    // Both pointers are cast to the base type so that the braces form a list of one type.
    for (const UIView* view :
         {static_cast<const UIView*>(byName.get()), static_cast<const UIView*>(&fromFrame)}) {
        EXPECT_TRUE(sameColor(view->layer()->backgroundColor(), UIColorTallyvane::brandDarkGreen()));
    }
    EXPECT_EQ(fromFrame.frame().size.width, 10);
}
