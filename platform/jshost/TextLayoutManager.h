#pragma once

#include <memory>
#include <string>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/jshost/LayoutConstraints.h"
#include "platform/jshost/TextAttributes.h"
#include "platform/uikit/NSAttributedString.h"

class UIFont;

// How the host's text components measure what they show: the attributed text laid out on the
// metric text model (its runs without a font in `font`), wrapped at the constraints' width when
// it has one, rounded up to whole points and clamped to the constraints.
class TextLayoutManager {
public:
    static CGSize measure(const NSMutableAttributedString& text, const std::shared_ptr<UIFont>& font,
                          const LayoutConstraints& layoutConstraints);
    // A plain text, all of it in the attributes.
    static CGSize measure(const std::string& text, const TextAttributes& textAttributes,
                          const LayoutConstraints& layoutConstraints);
};
