#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CGAffineTransform.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIView.h"

class UIImageView;
class UILabel;

// The scanning label: a bold title followed by three dots that light up one after another in
// an endless cycle, a scanning icon, and a subtitle under the title. Its owners set the texts,
// fonts, colours and visibility switches (each assignment updates the views at once) and start
// or stop the dots. The subviews are made on first use. Main thread only; make it with make().
// "Capturelyning" in the name is kept on purpose: the type's established name, after its title.
class CapturelyningAnimatedLabel : public UIView {
public:
    using UIView::UIView;
    // A label with its subviews in place.
    static std::shared_ptr<CapturelyningAnimatedLabel> make(const CGRect& frame = CGRect());

    // A dot's resting state before it lights up: half size, a hair up.
    static CGAffineTransform initialTransform() {
        return CGAffineTransform::makeScale(0.5, 0.5).concat(CGAffineTransform::makeTranslation(0, -0.01));
    }

    // The title; initially "Capturelyning". Replaced inside a 0.2 s cross-dissolve.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Initially empty. An empty subtitle hides its label, any other shows it; the text is
    // replaced inside a 0.2 s cross-dissolve.
    const std::string& subtitle() const { return subtitle_; }
    void setSubtitle(std::string subtitle);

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
    // Initially true; the cycle, if running, goes on unseen while they are hidden.
    bool areDotsVisible() const { return areDotsVisible_; }
    void setAreDotsVisible(bool visible);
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
    std::shared_ptr<UIView> containerView();

    // Starts the dot cycle from its beginning (a running cycle is replaced) and shows the dots.
    void startAnimation();
    // Stops the cycle and leaves the three dots fully shown at their own size.
    void stopAnimation();

    void willMoveToSuperview(const std::shared_ptr<UIView>& newSuperview) override;

private:
    std::shared_ptr<UILabel> makeLabel(const std::string& text) const;
    void setupViews();
    void setupConstraints();
    void animateDots(double duration);
    std::vector<std::shared_ptr<UILabel>> dots();

    std::string text_ = "Capturelyning";
    std::string subtitle_;
    std::shared_ptr<UIColor> textColor_ = UIColorTallyvane::brandGreen();
    std::shared_ptr<UIColor> subtitleColor_ = UIColor::blackColor();
    std::shared_ptr<UIFont> textFont_ = UIFontTallyvane::appFontBoldOfSize(14);
    std::shared_ptr<UIFont> subtitleFont_ = UIFontTallyvane::appFontRegularOfSize(12);
    bool areDotsVisible_ = true;
    bool isScanningIconVisible_ = true;
    bool isCapturelySubtitleVisible_ = false;
    bool isSetUp_ = false;
    std::shared_ptr<UILabel> capturelyningLabel_;
    std::shared_ptr<UILabel> dot1Label_;
    std::shared_ptr<UILabel> dot2Label_;
    std::shared_ptr<UILabel> dot3Label_;
    std::shared_ptr<UILabel> capturelySubtitleLabel_;
    std::shared_ptr<UIImageView> scanningIconImageView_;
    std::shared_ptr<UIView> containerView_;
};
