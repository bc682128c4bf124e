/*
 * Declares the delegate that picks paragraph fragments, together with the two things it needs for
 * that: the storage that holds the quote depths and the utilities handed on to the fragments. Both
 * can be replaced after construction through setters that share one mutex with the getters.
 */
#pragma once

#include <memory>
#include <mutex>

#include "platform/uikit/NSTextLayoutManagerDelegate.h"

class NSTextStorage;
class RCTMarkdownUtils;

// Gives each paragraph that carries a quote depth or a mention a MarkdownTextLayoutFragment,
// and every other paragraph the platform's fragment.
class MarkdownTextLayoutManagerDelegate : public NSTextLayoutManagerDelegate {
public:
    MarkdownTextLayoutManagerDelegate(std::shared_ptr<NSTextStorage> textStorage,
                                      std::shared_ptr<RCTMarkdownUtils> markdownUtils)
        : textStorage_(std::move(textStorage)), markdownUtils_(std::move(markdownUtils)) {}

    std::shared_ptr<NSTextStorage> textStorage() const;
    void setTextStorage(std::shared_ptr<NSTextStorage> textStorage);
    std::shared_ptr<RCTMarkdownUtils> markdownUtils() const;
    void setMarkdownUtils(std::shared_ptr<RCTMarkdownUtils> markdownUtils);

    std::shared_ptr<NSTextLayoutFragment> textLayoutFragmentForLocation(
        NSTextLayoutManager& textLayoutManager, std::size_t location,
        const std::shared_ptr<NSTextParagraph>& textElement) override;

private:
    // Mutable so that the const getters can lock it. It is not recursive: code that holds it must
    // not call these accessors.
    mutable std::mutex mutex_;
    std::shared_ptr<NSTextStorage> textStorage_;
    std::shared_ptr<RCTMarkdownUtils> markdownUtils_;
};
