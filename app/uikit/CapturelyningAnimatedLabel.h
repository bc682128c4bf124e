#pragma once

#include <memory>
#include <string>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIView.h"

class UIImageView;
class UILabel;

// The scanning label: a bold title followed by three dots, a scanning icon and a subtitle under
// the title. Its owners set the fonts, colours and the two visibility switches; each
// assignment updates the views at once. The subviews are made on first use. Main thread only.
class CapturelyningAnimatedLabel : public UIView {
public:
    using UIView::UIView;

    // Title and dots; initially `brandGreen` and the bold app font at 14.
    std::shared_ptr<UIColor> textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIFont> textFont() const { return textFont_; }
    void setTextFont(std::shared_ptr<UIFont> font);
    // Subtitle; initially black and the regular app font at 12.
    std::shared_ptr<UIColor> subtitleColor() const { return subtitleColor_; }
    void setSubtitleColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIFont> subtitleFont() const { return subtitleFont_; }
    void setSubtitleFont(std::shared_ptr<UIFont> font);
    // Initially true.
    bool isScanningIconVisible() const { return isScanningIconVisible_; }
    void setIsScanningIconVisible(bool visible);
    // Initially false (the subtitle label is shown but empty until a switch is assigned).
    bool isCapturelySubtitleVisible() const { return isCapturelySubtitleVisible_; }
    void setIsCapturelySubtitleVisible(bool visible);

    std::shared_ptr<UILabel> capturelyningLabel();
    std::shared_ptr<UILabel> dot1Label();
    std::shared_ptr<UILabel> dot2Label();
    std::shared_ptr<UILabel> dot3Label();
    std::shared_ptr<UILabel> capturelySubtitleLabel();
    std::shared_ptr<UIImageView> scanningIconImageView();

private:
    std::shared_ptr<UILabel> makeLabel(const std::string& text) const;

    std::shared_ptr<UIColor> textColor_ = UIColorTallyvane::brandGreen();
    std::shared_ptr<UIColor> subtitleColor_ = UIColor::blackColor();
    std::shared_ptr<UIFont> textFont_ = UIFontTallyvane::appFontBoldOfSize(14);
    std::shared_ptr<UIFont> subtitleFont_ = UIFontTallyvane::appFontRegularOfSize(12);
    bool isScanningIconVisible_ = true;
    bool isCapturelySubtitleVisible_ = false;
    std::shared_ptr<UILabel> capturelyningLabel_;
    std::shared_ptr<UILabel> dot1Label_;
    std::shared_ptr<UILabel> dot2Label_;
    std::shared_ptr<UILabel> dot3Label_;
    std::shared_ptr<UILabel> capturelySubtitleLabel_;
    std::shared_ptr<UIImageView> scanningIconImageView_;
};
