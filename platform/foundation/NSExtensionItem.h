#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSItemProvider.h"
#include "platform/foundation/NSObject.h"

// One item of an extension request: an optional text and an optional list of attachments.
class NSExtensionItem : public NSObject {
public:
    using Attachments = std::vector<std::shared_ptr<NSItemProvider>>;

    const std::optional<Attachments>& attachments() const { return attachments_; }
    void setAttachments(std::optional<Attachments> attachments) { attachments_ = std::move(attachments); }
    const std::optional<std::string>& attributedContentText() const { return contentText_; }
    void setAttributedContentText(std::optional<std::string> text) { contentText_ = std::move(text); }

    // "<NSExtensionItem> - attributedContentText: <text> - attachments: (<types>, ...)", each
    // attachment shown by its registered type identifiers; the parts it lacks are left out.
    std::string description() const;

private:
    std::optional<Attachments> attachments_;
    std::optional<std::string> contentText_;
};
