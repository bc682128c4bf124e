#pragma once

#include <memory>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/NSTextLineFragment.h"
#include "platform/uikit/NSTextParagraph.h"

class CGContext;

// The layout of one paragraph: its lines, where it stands in the text container, and its
// drawing. The text layout manager makes it (or has its delegate make it) and then lays it out.
class NSTextLayoutFragment {
public:
    NSTextLayoutFragment(std::shared_ptr<NSTextParagraph> textElement, NSRange range)
        : textElement_(std::move(textElement)), rangeInElement_(range) {}
    virtual ~NSTextLayoutFragment() = default;

    const std::shared_ptr<NSTextParagraph>& textElement() const { return textElement_; }
    NSRange rangeInElement() const { return rangeInElement_; }

    const std::vector<NSTextLineFragment>& textLineFragments() const { return lines_; }
    CGRect layoutFragmentFrame() const { return frame_; }
    // Set by the layout manager when it lays the fragment out.
    void setLayout(std::vector<NSTextLineFragment> lines, CGRect frame) {
        lines_ = std::move(lines);
        frame_ = frame;
    }

    // Where drawing reaches, in the fragment's coordinates: the union of its lines' bounds.
    virtual CGRect renderingSurfaceBounds() const;
    // Paints each line's text with the point as the fragment's origin.
    virtual void drawAtPoint(CGPoint point, CGContext& context) const;

private:
    std::shared_ptr<NSTextParagraph> textElement_;
    NSRange rangeInElement_;
    std::vector<NSTextLineFragment> lines_;
    CGRect frame_;
};
