#pragma once

#include <memory>

#include "platform/uikit/UITapGestureRecognizer.h"

class NSURL;

// A tap on an attachment, carrying the attachment's address.
class AttachmentTapGestureRecognizer : public UITapGestureRecognizer {
public:
    std::shared_ptr<NSURL> url() const { return url_; }
    void setUrl(std::shared_ptr<NSURL> url) { url_ = std::move(url); }

private:
    std::shared_ptr<NSURL> url_;
};
