#pragma once

#include <cstddef>
#include <memory>

class NSTextLayoutFragment;
class NSTextLayoutManager;
class NSTextParagraph;

// Chooses the layout fragment of each paragraph; the location is the paragraph's start, an
// offset into the manager's document.
class NSTextLayoutManagerDelegate {
public:
    virtual ~NSTextLayoutManagerDelegate() = default;
    virtual std::shared_ptr<NSTextLayoutFragment> textLayoutFragmentForLocation(
        NSTextLayoutManager& textLayoutManager, std::size_t location,
        const std::shared_ptr<NSTextParagraph>& textElement) = 0;
};
