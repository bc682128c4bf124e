#pragma once

#include <memory>

#include "app/hybrid/markdown/RCTMarkdownTextBackground.h"
#include "platform/foundation/NSRange.h"

// A mention's pill style and where the mention lies in its paragraph's text.
struct RCTMarkdownTextBackgroundWithRange {
    std::shared_ptr<RCTMarkdownTextBackground> textBackground;
    NSRange range;
};
