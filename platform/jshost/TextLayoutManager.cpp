/*
 * Measures text by laying it out on the metric model and taking the extent of its lines. The
 * plain-string form puts one set of attributes on the whole text and passes it to the attributed
 * form.
 */
#include "platform/jshost/TextLayoutManager.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/UIFont.h"

CGSize TextLayoutManager::measure(const NSMutableAttributedString& text, const std::shared_ptr<UIFont>& font,
                                  const LayoutConstraints& layoutConstraints) {
    double width = layoutConstraints.maximumSize.width;
    // An unbounded maximum width is not finite and is handed to the layout as 0.
    AttributedTextLayout layout =
        TextLayout(TextLayout::Backend::MetricModel)
            .layoutAttributedText(text.textRuns(), font->textFont(), std::isfinite(width) ? width : 0);
    CGSize size;
    for (const auto& line : layout.lines) {
        // Takes the far edges, not the widths, so a line's offset from the origin counts too.
        size.width = std::max(size.width, line.usedRect.maxX());
        size.height = std::max(size.height, line.usedRect.maxY());
    }
    // Rounding up keeps fractions from being cut off: 40.2 becomes 41. Clamping comes last, so the
    // result still keeps to the constraints when rounding goes past the maximum.
    size.width = std::ceil(size.width);
    size.height = std::ceil(size.height);
    return layoutConstraints.clamp(size);
}

CGSize TextLayoutManager::measure(const std::string& text, const TextAttributes& textAttributes,
                                  const LayoutConstraints& layoutConstraints) {
    NSAttributes attributes = RCTNSTextAttributesFromTextAttributes(textAttributes);
    NSMutableAttributedString attributed(text);
    attributed.setAttributes(attributes, NSRange{0, attributed.length()});
    return measure(attributed, std::any_cast<std::shared_ptr<UIFont>>(attributes[NSFontAttributeName]),
                   layoutConstraints);
}
