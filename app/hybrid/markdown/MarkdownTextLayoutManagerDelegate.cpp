/*
 * Decides for each paragraph which layout fragment it gets. The quote depth is read from the
 * storage at the paragraph's document offset, while mentions come from the paragraph's own text,
 * with ranges counted from its start. If either is found, a markdown fragment receives the depth,
 * the mentions and the shared utilities.
 */
#include "app/hybrid/markdown/MarkdownTextLayoutManagerDelegate.h"

#include <any>
#include <cstdint>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownTextLayoutFragment.h"
#include "platform/uikit/NSTextLayoutManager.h"
#include "platform/uikit/NSTextParagraph.h"
#include "platform/uikit/NSTextStorage.h"

// Returns a copy of the pointer, so a storage in use stays alive even if setTextStorage replaces
// it meanwhile.
std::shared_ptr<NSTextStorage> MarkdownTextLayoutManagerDelegate::textStorage() const {
    std::lock_guard lock(mutex_);
    return textStorage_;
}

void MarkdownTextLayoutManagerDelegate::setTextStorage(std::shared_ptr<NSTextStorage> textStorage) {
    std::lock_guard lock(mutex_);
    textStorage_ = std::move(textStorage);
}

std::shared_ptr<RCTMarkdownUtils> MarkdownTextLayoutManagerDelegate::markdownUtils() const {
    std::lock_guard lock(mutex_);
    return markdownUtils_;
}

void MarkdownTextLayoutManagerDelegate::setMarkdownUtils(std::shared_ptr<RCTMarkdownUtils> markdownUtils) {
    std::lock_guard lock(mutex_);
    markdownUtils_ = std::move(markdownUtils);
}

std::shared_ptr<NSTextLayoutFragment> MarkdownTextLayoutManagerDelegate::textLayoutFragmentForLocation(
    NSTextLayoutManager& textLayoutManager, std::size_t location,
    const std::shared_ptr<NSTextParagraph>& textElement) {
    NSRange range = textElement->elementRange();
    auto storage = textStorage();
    std::size_t offset = location - textLayoutManager.documentRange().location;
    // An offset equal to the length, as in an empty last paragraph, has no character to read
    // attributes from and gets the platform's fragment.
    if (storage && offset < storage->length()) {
        std::any depth = storage->attributeAtIndex(RCTLiveMarkdownBlockquoteDepthAttributeName, offset);
        const auto& text = textElement->attributedString();
        std::vector<RCTMarkdownTextBackgroundWithRange> mentions;
        // Runs arrive in text order, which the merging below and the fragment's drawMentions both
        // depend on.
        text.enumerateAttribute(RCTLiveMarkdownTextBackgroundAttributeName, NSRange{0, text.length()},
                                [&](const std::any& value, NSRange run) {
                                    auto background =
                                        std::any_cast<std::shared_ptr<RCTMarkdownTextBackground>>(&value);
                                    if (!background || !*background) return;
                                    // Runs of one mention (one background object) make one stretch.
                                    if (!mentions.empty() && mentions.back().textBackground == *background &&
                                        mentions.back().range.end() == run.location) {
                                        // Runs 3 to 5 and 5 to 9 with the same object become 3 to
                                        // 9, so one pill is drawn with no rounded corners in the
                                        // middle.
                                        mentions.back().range.length += run.length;
                                        return;
                                    }
                                    mentions.push_back({*background, run});
                                });
        // Null when the attribute is absent or not an int. A depth of 0 that is present still
        // selects the markdown fragment.
        auto* level = std::any_cast<int>(&depth);
        if (level || !mentions.empty()) {
            auto fragment = std::make_shared<MarkdownTextLayoutFragment>(textElement, range);
            fragment->setMarkdownUtils(markdownUtils());
            // The depth is read as an unsigned 32-bit value.
            fragment->setDepth(level ? static_cast<std::uint32_t>(*level) : 0);
            fragment->setMentions(std::move(mentions));
            return fragment;
        }
    }
    return std::make_shared<NSTextLayoutFragment>(textElement, range);
}
