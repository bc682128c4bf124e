#pragma once

#include <memory>
#include <string>

class NSExtensionContext;

// Builds the request a share sheet hands the extension from a JSON description:
//
//   {"items": [{"text": "optional content text",
//               "attachments": [{"types": ["public.file-url"], "load": {"fileURL": "report.pdf"}}]}]}
//
// An item without "attachments" has no attachment list; an entry of "items" that is not an
// object is an input item of another kind. Each attachment offers its type identifiers and
// delivers, whatever type is asked for, what "load" holds: {"text": T}, {"url": U},
// {"fileURL": PATH}, {"image": PATH} (an image file, decoded), {"data": BYTES},
// {"error": MESSAGE}, or nothing (null or no "load"). Relative paths are taken from `folder`.
class ShareRequestReader {
public:
    // nullptr, with the reason, when the text is not such a description.
    static std::shared_ptr<NSExtensionContext> read(const std::string& json, const std::string& folder,
                                                    std::string* error);
};
