#pragma once

#include <string>

class UIButton;
class UILabel;
class UIView;
class UnderlineInputController;

// The look of the sign-in page and its forms: fonts, colours and layer settings applied to the
// views handed in. Stateless; main thread only.
class AuthenticationStyler {
public:
    static void applyBoldWhiteLabelStyle(UILabel& label);
    // The controller's own underline stays off: the layout's underline view serves instead.
    static void styleInputField(UnderlineInputController& controller, UIView& underline, UILabel& errorLabel);
    static void styleUnderline(UIView& view, bool hasError);
    static void styleCancelLabel(UILabel& label);
    static void styleSubmitButton(UIButton& button);
    // White regular text with every e-mail address and domain in bold.
    static void setDetailsText(UILabel& label, const std::string& text);
    static void styleSloganLabel(UILabel& label, bool isSmallScreen);
    // The text in light grey, one space, then the link text in white bold.
    static void stylePrivacyPolicyLabel(UILabel& label, const std::string& text, const std::string& linkText);
    static void styleFooterSeparator(UIView& view);
    static void styleNameLabels(UILabel& nameLabel, UILabel& metaLineLabel, bool isSmallScreen);
    static void styleBodyLabel(UILabel& label);
    // A white pill: the corner radius is half the layer's height when styled.
    static void stylePickerButton(UIButton& button);
};
