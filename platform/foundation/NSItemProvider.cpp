/*
 * Offers one item in several registered types and loads it on demand. Registrations keep their
 * order, and a load takes the first whose type conforms to the one asked for. The handler then
 * runs on a global queue and passes its result to the completion.
 */
#include "platform/foundation/NSItemProvider.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/UTType.h"

class NSURL;
class UIImage;

namespace {
constexpr const char* kErrorDomain = "NSItemProviderErrorDomain";
constexpr long kUnavailableCoercionError = -1000;
}  // namespace

void NSItemProvider::registerItemForTypeIdentifier(std::string typeIdentifier, LoadHandler loadHandler) {
    registrations_.push_back({std::move(typeIdentifier), std::move(loadHandler)});
}

std::vector<std::string> NSItemProvider::registeredTypeIdentifiers() const {
    std::vector<std::string> identifiers;
    for (const auto& registration : registrations_) identifiers.push_back(registration.typeIdentifier);
    return identifiers;
}

bool NSItemProvider::hasItemConformingToTypeIdentifier(const std::string& typeIdentifier) const {
    for (const auto& registration : registrations_) {
        // The registered type must conform to the asked one, not the reverse: an item registered
        // as "public.png" answers for "public.image", but one registered as "public.image" does
        // not answer for "public.png".
        if (UTType::conforms(registration.typeIdentifier, typeIdentifier)) return true;
    }
    return false;
}

void NSItemProvider::loadItemForTypeIdentifier(const std::string& typeIdentifier, const Value& options,
                                               CompletionHandler completionHandler) {
    LoadHandler load;
    for (const auto& registration : registrations_) {
        if (UTType::conforms(registration.typeIdentifier, typeIdentifier)) {
            // Copied, so the queued block needs neither this provider nor its registrations to be
            // still there.
            load = registration.load;
            break;
        }
    }
    DispatchQueue::global().async([load, typeIdentifier, completion = std::move(completionHandler)] {
        // With nobody to receive the item, the load handler is not run at all.
        if (!completion) return;
        // No registration matched: the failure arrives on the same queue as a result would, never
        // before this method returns its block to it.
        if (!load) {
            completion(Item(),
                       std::make_shared<NSError>(kErrorDomain, kUnavailableCoercionError,
                                                 "Cannot load representation of type " + typeIdentifier));
            return;
        }
        load(completion);
    });
}

std::string NSItemProvider::classNameOfItem(const Item& item) {
    // Types are compared exactly, so a shared pointer to a subclass of UIImage is named
    // "NSObject".
    const std::type_info& type = item.type();
    if (type == typeid(std::string)) return "NSString";
    if (type == typeid(std::shared_ptr<NSURL>)) return "NSURL";
    if (type == typeid(std::shared_ptr<UIImage>)) return "UIImage";
    if (type == typeid(NSData)) return "NSData";
    return "NSObject";
}
