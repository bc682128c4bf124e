#pragma once

#include <optional>
#include <string>

#include "platform/html/HTMLRenderingOptions.h"
#include "platform/uikit/NSAttributedString.h"

// Beside the placeholder picture of an image (NSAttachment): its std::shared_ptr<HTMLTextAttachment>.
inline const std::string HTMLTextAttachmentAttributeName = "HTMLTextAttachment";
// Beside NSLink: one identifier (std::string) per link element, shared by all its runs.
inline const std::string HTMLLinkIdentifierAttributeName = "HTMLLinkIdentifier";

// Renders an HTML fragment or document (UTF-8 bytes) into attributed text: paragraphs and other
// blocks end in line breaks, white space collapses outside preformatted text, lists get bullets
// or numbers, and the text carries its font, colours, decorations, links and alignment.
//
// The input is untrusted: scripts, styles, frames and embedded objects are dropped unread, and
// nothing is fetched, so images appear as attachments of their laid-out size without pixels,
// carrying their address and attributes (HTMLTextAttachment).
// Parsing is HTML recovery parsing (libxml2), and the tree is walked without recursion.
class HTMLAttributedStringRenderer {
public:
    // Nothing when the bytes are not UTF-8 or the parser gives up (nesting deeper than it
    // allows); empty input gives empty text.
    static std::optional<NSMutableAttributedString> attributedStringWithHTMLData(
        const std::string& data, const HTMLRenderingOptions& options);
};
