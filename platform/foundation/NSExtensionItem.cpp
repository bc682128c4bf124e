/*
 * Builds a one-line description of an item from the parts that are set. An empty attachment list
 * still shows, as "()".
 */
#include "platform/foundation/NSExtensionItem.h"

std::string NSExtensionItem::description() const {
    std::string text = "<NSExtensionItem>";
    if (contentText_) text += " - attributedContentText: " + *contentText_;
    if (attachments_) {
        text += " - attachments: (";
        for (std::size_t i = 0; i < attachments_->size(); ++i) {
            if (i > 0) text += ", ";
            text += "{";
            const auto& provider = (*attachments_)[i];
            // A null attachment shows as "{}"; with types a and b on the first of two, the list
            // reads "({a b}, {})".
            std::vector<std::string> types =
                provider ? provider->registeredTypeIdentifiers() : std::vector<std::string>();
            for (std::size_t j = 0; j < types.size(); ++j) text += (j > 0 ? " " : "") + types[j];
            text += "}";
        }
        text += ")";
    }
    return text;
}
