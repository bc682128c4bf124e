#pragma once

#include <string>

// Attributes that markdown formatting adds to a text, next to the platform's own.
// True over the whole text on every formatting pass.
inline const std::string RCTLiveMarkdownTextAttributeName = "RCTLiveMarkdownText";
// The quote depth (int) over each quote.
inline const std::string RCTLiveMarkdownBlockquoteDepthAttributeName = "RCTLiveMarkdownBlockquoteDepth";
// An RCTMarkdownTextBackground over each mention, painted as a pill (system version 16 on).
inline const std::string RCTLiveMarkdownTextBackgroundAttributeName = "RCTLiveMarkdownTextBackground";
// A counter in a single-line input's default text attributes, never in the text.
inline const std::string RCTLiveMarkdownForceUpdateAttributeName = "RCTLiveMarkdownForceUpdate";
