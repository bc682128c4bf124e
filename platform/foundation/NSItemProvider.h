#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"

// Raw bytes as an item provider delivers them (as opposed to a text).
struct NSData {
    std::string bytes;
};

// One attachment of a shared item: the representations it offers, by type identifier, each
// loaded on demand. A loaded item is nothing (an empty std::any) or one object: a text
// (std::string), a URL (std::shared_ptr<NSURL>), an image (std::shared_ptr<UIImage>) or raw
// bytes (NSData).
class NSItemProvider : public NSObject {
public:
    using Item = std::any;
    using CompletionHandler = std::function<void(Item item, std::shared_ptr<NSError> error)>;
    // Produces the item, on a background thread, and hands it to the completion.
    using LoadHandler = std::function<void(const CompletionHandler& completion)>;

    void registerItemForTypeIdentifier(std::string typeIdentifier, LoadHandler loadHandler);
    // In the order registered.
    std::vector<std::string> registeredTypeIdentifiers() const;
    // Whether a registered representation conforms to the type.
    bool hasItemConformingToTypeIdentifier(const std::string& typeIdentifier) const;
    // Loads the first registered representation that conforms to the type, on a background
    // queue (counted as background work); the completion runs there. With none, it gets an error.
    void loadItemForTypeIdentifier(const std::string& typeIdentifier, const Value& options,
                                   CompletionHandler completionHandler);

    // The class name of a loaded item: "NSString", "NSURL", "UIImage", "NSData", else "NSObject".
    static std::string classNameOfItem(const Item& item);

private:
    struct Registration {
        std::string typeIdentifier;
        LoadHandler load;
    };
    std::vector<Registration> registrations_;
};
