#pragma once

#include <memory>

class UILabel;

// Text looks of the sign-in, two-factor and card replacement pages.
class UILabelTallyvane {
public:
    // Regular 16, then the secondary multi-line look.
    static void styleBodyMessage(const std::shared_ptr<UILabel>& label);
    // Any number of lines in `textBody`.
    static void styleMultilineSecondaryText(const std::shared_ptr<UILabel>& label);
    // Regular 16, then the heading multi-line look.
    static void styleBodyMessageDark(const std::shared_ptr<UILabel>& label);
    // Any number of lines in `textHeading`.
    static void styleMultilineHeadingText(const std::shared_ptr<UILabel>& label);
};
