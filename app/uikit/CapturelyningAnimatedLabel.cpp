#include "app/uikit/CapturelyningAnimatedLabel.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::makeLabel(const std::string& text) const {
    auto label = std::make_shared<UILabel>();
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(text);
    label->setFont(textFont_);
    label->setTextColor(textColor_);
    return label;
}

void CapturelyningAnimatedLabel::setTextColor(std::shared_ptr<UIColor> color) {
    textColor_ = std::move(color);
    for (const auto& label : {capturelyningLabel(), dot1Label(), dot2Label(), dot3Label()})
        label->setTextColor(textColor_);
}

void CapturelyningAnimatedLabel::setTextFont(std::shared_ptr<UIFont> font) {
    textFont_ = std::move(font);
    for (const auto& label : {capturelyningLabel(), dot1Label(), dot2Label(), dot3Label()})
        label->setFont(textFont_);
}

void CapturelyningAnimatedLabel::setSubtitleColor(std::shared_ptr<UIColor> color) {
    subtitleColor_ = std::move(color);
    capturelySubtitleLabel()->setTextColor(subtitleColor_);
}

void CapturelyningAnimatedLabel::setSubtitleFont(std::shared_ptr<UIFont> font) {
    subtitleFont_ = std::move(font);
    capturelySubtitleLabel()->setFont(subtitleFont_);
}

void CapturelyningAnimatedLabel::setIsScanningIconVisible(bool visible) {
    isScanningIconVisible_ = visible;
    scanningIconImageView()->setHidden(!visible);
}

void CapturelyningAnimatedLabel::setIsCapturelySubtitleVisible(bool visible) {
    isCapturelySubtitleVisible_ = visible;
    capturelySubtitleLabel()->setHidden(!visible);
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::capturelyningLabel() {
    if (!capturelyningLabel_) capturelyningLabel_ = makeLabel("Capturelyning");
    return capturelyningLabel_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::dot1Label() {
    if (!dot1Label_) dot1Label_ = makeLabel(".");
    return dot1Label_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::dot2Label() {
    if (!dot2Label_) dot2Label_ = makeLabel(".");
    return dot2Label_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::dot3Label() {
    if (!dot3Label_) dot3Label_ = makeLabel(".");
    return dot3Label_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::capturelySubtitleLabel() {
    if (!capturelySubtitleLabel_) {
        capturelySubtitleLabel_ = std::make_shared<UILabel>();
        capturelySubtitleLabel_->setBackgroundColor(UIColor::clearColor());
        capturelySubtitleLabel_->setFont(subtitleFont_);
        capturelySubtitleLabel_->setTextColor(subtitleColor_);
        capturelySubtitleLabel_->setNumberOfLines(0);
    }
    return capturelySubtitleLabel_;
}

std::shared_ptr<UIImageView> CapturelyningAnimatedLabel::scanningIconImageView() {
    if (!scanningIconImageView_) {
        scanningIconImageView_ = std::make_shared<UIImageView>();
        scanningIconImageView_->setImage(UIImage::imageNamed("icon-scanning"));
        scanningIconImageView_->setContentMode(UIViewContentMode::Center);
    }
    return scanningIconImageView_;
}
