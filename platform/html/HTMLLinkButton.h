#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIButton.h"

class NSURL;

// A transparent button over a run of link text: its address, the identifier of the link it
// belongs to, and a hit area at least minimumHitSize around its centre, so a short link stays
// easy to tap. Its actions are the button's (touch-up-inside for a tap).
class HTMLLinkButton : public UIButton {
public:
    using UIButton::UIButton;

    std::shared_ptr<NSURL> URL() const { return url_; }
    void setURL(std::shared_ptr<NSURL> url) { url_ = std::move(url); }
    const std::string& GUID() const { return guid_; }
    void setGUID(std::string guid) { guid_ = std::move(guid); }
    CGSize minimumHitSize() const { return minimumHitSize_; }
    void setMinimumHitSize(CGSize size) { minimumHitSize_ = size; }

    bool pointInside(CGPoint point, const UIEvent* event) const override;

private:
    std::shared_ptr<NSURL> url_;
    std::string guid_;
    CGSize minimumHitSize_;
};
