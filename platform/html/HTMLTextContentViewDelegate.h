#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class HTMLTextContentView;
class NSMutableAttributedString;
class UIView;
struct HTMLTextAttachment;

// Supplies the views a rich-text content view shows over its text: one per attachment and one
// per run of link text, at the frames the layout gave them. None: nothing is shown there.
class HTMLTextContentViewDelegate {
public:
    virtual ~HTMLTextContentViewDelegate() = default;
    virtual std::shared_ptr<UIView> viewForAttachment(HTMLTextContentView& contentView,
                                                      const std::shared_ptr<HTMLTextAttachment>& attachment,
                                                      const CGRect& frame) {
        return nullptr;
    }
    virtual std::shared_ptr<UIView> viewForLink(HTMLTextContentView& contentView,
                                                const NSMutableAttributedString& run, const CGRect& frame) {
        return nullptr;
    }
};
