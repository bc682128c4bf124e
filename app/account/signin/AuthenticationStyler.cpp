#include "app/account/signin/AuthenticationStyler.h"

#include "app/runtime/DAVOUtils.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kDetailsLineHeight = 21;

void style(UILabel& label, std::shared_ptr<UIFont> font, std::shared_ptr<UIColor> color) {
    label.setFont(std::move(font));
    label.setTextColor(std::move(color));
}

void boldMatches(NSMutableAttributedString& text, const std::shared_ptr<NSRegularExpression>& pattern,
                 const std::string& plain) {
    if (!pattern) return;
    for (NSRange match : pattern->matchesInString(plain)) {
        text.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(16), match);
    }
}
}  // namespace

void AuthenticationStyler::applyBoldWhiteLabelStyle(UILabel& label) {
    style(label, UIFontTallyvane::appFontBoldOfSize(14), UIColor::whiteColor());
}

void AuthenticationStyler::styleInputField(UnderlineInputController& controller, UIView& underline,
                                           UILabel& errorLabel) {
    controller.setUnderlineViewMode(UITextFieldViewMode::Never);
    controller.setFloatingPlaceholderActiveColor(UIColorTallyvane::white75());
    controller.setFloatingPlaceholderNormalColor(UIColorTallyvane::white75());
    controller.setInlinePlaceholderFont(UIFontTallyvane::appFontRegularOfSize(16));
    controller.setInlinePlaceholderColor(UIColorTallyvane::white75());
    if (auto field = controller.textInput()) {
        field->setFont(UIFontTallyvane::appFontRegularOfSize(16));
        field->setClearButtonMode(UITextFieldViewMode::Never);
        field->setTextColor(UIColor::whiteColor());
    }
    styleUnderline(underline, false);
    style(errorLabel, UIFontTallyvane::appFontRegularOfSize(12), UIColorTallyvane::brandRed());
}

void AuthenticationStyler::styleUnderline(UIView& view, bool hasError) {
    view.setBackgroundColor(hasError ? UIColorTallyvane::brandRed() : UIColor::whiteColor());
}

void AuthenticationStyler::styleCancelLabel(UILabel& label) {
    style(label, UIFontTallyvane::appFontRegularOfSize(14), UIColorTallyvane::white75());
}

void AuthenticationStyler::styleSubmitButton(UIButton& button) {
    button.setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    auto title = button.titleLabel();
    title->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    title->setNumberOfLines(1);
    title->setTextAlignment(NSTextAlignment::Center);
    auto layer = button.layer();
    layer->setShadowColor(UIColor::colorWithWhite(0, 0.05));
    layer->setShadowOffset({0, 1});
    layer->setShadowRadius(10);
}

void AuthenticationStyler::setDetailsText(UILabel& label, const std::string& text) {
    NSParagraphStyle paragraph;
    paragraph.minimumLineHeight = kDetailsLineHeight;
    NSMutableAttributedString attributed(text,
                                         {{NSParagraphStyleAttributeName, paragraph},
                                          {NSForegroundColorAttributeName, UIColor::whiteColor()},
                                          {NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(16)}});
    boldMatches(attributed, DAVOUtils::emailRegex(), text);
    boldMatches(attributed, DAVOUtils::domainRegex(), text);
    label.setAttributedText(std::move(attributed));
}

void AuthenticationStyler::styleSloganLabel(UILabel& label, bool isSmallScreen) {
    style(label, UIFontTallyvane::appFontBoldOfSize(isSmallScreen ? 16 : 18), UIColor::whiteColor());
}

void AuthenticationStyler::stylePrivacyPolicyLabel(UILabel& label, const std::string& text,
                                                   const std::string& linkText) {
    NSMutableAttributedString attributed(text,
                                         {{NSForegroundColorAttributeName, UIColorTallyvane::lightGray()},
                                          {NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(9)}});
    attributed.appendAttributedString(NSMutableAttributedString(" "));
    attributed.appendAttributedString(
        NSMutableAttributedString(linkText, {{NSForegroundColorAttributeName, UIColor::whiteColor()},
                                             {NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(9)}}));
    label.setAttributedText(std::move(attributed));
}

void AuthenticationStyler::styleFooterSeparator(UIView& view) {
    view.setBackgroundColor(UIColorTallyvane::brandGreen());
}

void AuthenticationStyler::styleNameLabels(UILabel& nameLabel, UILabel& metaLineLabel, bool isSmallScreen) {
    double size = isSmallScreen ? 14 : 16;
    style(nameLabel, UIFontTallyvane::appFontBoldOfSize(size), UIColor::whiteColor());
    style(metaLineLabel, UIFontTallyvane::appFontRegularOfSize(size), UIColor::whiteColor());
}

void AuthenticationStyler::styleBodyLabel(UILabel& label) {
    style(label, UIFontTallyvane::appFontRegularOfSize(14), UIColor::whiteColor());
}

void AuthenticationStyler::stylePickerButton(UIButton& button) {
    button.setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    button.setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    button.setTitleColor(UIColorTallyvane::brandDarkGreen(), UIControlStateNormal);
    auto title = button.titleLabel();
    title->setFont(UIFontTallyvane::appFontBoldOfSize(14));
    title->setNumberOfLines(1);
    button.setClipsToBounds(true);
    auto layer = button.layer();
    layer->setCornerRadius(layer->bounds().size.height / 2);
    button.setBackgroundColor(UIColor::whiteColor());
}
