/*
 * Builds an extension request from JSON, working inwards from the item list to the attachments and
 * what each will deliver. The first fault at any depth leaves its reason in the error text and
 * travels up as false or nullptr, so the caller gets a whole request or none. Images are decoded
 * during the reading, whereas a file URL is just formed here and its file is not opened.
 */
#include "share-extension/ShareRequestReader.h"

#include "platform/foundation/NSExtensionContext.h"
#include "platform/foundation/NSExtensionItem.h"
#include "platform/foundation/NSItemProvider.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIImage.h"

namespace {
constexpr const char* kLoadErrorDomain = "NSItemProviderErrorDomain";

// Returns false so that a check can report and leave in one statement. A null error drops the
// reason.
bool fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// With the folder "/in", "a.pdf" becomes "/in/a.pdf" and "/x/a.pdf" stays as it is. An empty path
// stays empty instead of turning into the folder.
std::string pathFrom(const std::string& folder, const std::string& path) {
    return path.empty() || path[0] == '/' ? path : folder + "/" + path;
}

// What the attachment delivers, made once: loading hands out the same object every time.
bool readDelivery(const Value* load, const std::string& folder, NSItemProvider::Item& item,
                  std::shared_ptr<NSError>& loadError, std::string* error) {
    // Success with the item left empty: the attachment will then deliver neither an object nor an
    // error.
    if (!load || load->isNull()) return true;
    // With exactly one key, begin() below is the whole dictionary. Two keys, as in {"text": "a",
    // "url": "b"}, are refused rather than one being picked by order.
    if (!load->isDictionary() || load->asDictionary().size() != 1)
        return fail(error, "a \"load\" holds one of text, url, fileURL, image, data or error");
    const auto& [kind, value] = *load->asDictionary().begin();
    if (!value.isString()) return fail(error, "the \"" + kind + "\" of a \"load\" is a text");
    const std::string& text = value.asString();
    if (kind == "text") {
        item = text;
    } else if (kind == "url" || kind == "fileURL") {
        auto url =
            kind == "url" ? NSURL::URLWithString(text) : NSURL::fileURLWithPath(pathFrom(folder, text));
        if (!url) return fail(error, "not a URL: " + text);
        item = url;
    } else if (kind == "image") {
        auto image = UIImage::imageWithContentsOfFile(pathFrom(folder, text));
        if (!image) return fail(error, "not an image file: " + text);
        item = image;
    } else if (kind == "data") {
        item = NSData{text};
    } else if (kind == "error") {
        // A described error is no fault of the description: reading succeeds, and the error comes
        // out when the attachment is loaded.
        loadError = std::make_shared<NSError>(kLoadErrorDomain, -1, text);
    } else {
        return fail(error, "unknown kind of \"load\": " + kind);
    }
    return true;
}

std::shared_ptr<NSItemProvider> readAttachment(const Value& entry, const std::string& folder,
                                               std::string* error) {
    const Value* types = entry.isDictionary() ? entry.find("types") : nullptr;
    if (!types || !types->isArray()) {
        fail(error, "an attachment is an object with a list of \"types\"");
        return nullptr;
    }
    NSItemProvider::Item item;
    std::shared_ptr<NSError> loadError;
    if (!readDelivery(entry.find("load"), folder, item, loadError, error)) return nullptr;
    auto provider = std::make_shared<NSItemProvider>();
    for (const Value& type : types->asArray()) {
        if (!type.isString()) {
            fail(error, "a type identifier is a text");
            return nullptr;
        }
        // The handler outlives this function, so it keeps its own copies of the item and the
        // error. It calls done before it returns.
        provider->registerItemForTypeIdentifier(
            type.asString(),
            [item, loadError](const NSItemProvider::CompletionHandler& done) { done(item, loadError); });
    }
    return provider;
}

// An entry that is no object becomes a plain NSObject, which fails the cast to NSExtensionItem in
// ShareViewController. A "text" of the wrong kind is passed over, but "attachments" of the wrong
// kind stops the reading.
std::shared_ptr<NSObject> readItem(const Value& entry, const std::string& folder, std::string* error) {
    if (!entry.isDictionary()) return std::make_shared<NSObject>();
    auto item = std::make_shared<NSExtensionItem>();
    if (const Value* text = entry.find("text"); text && text->isString())
        item->setAttributedContentText(text->asString());
    if (const Value* attachments = entry.find("attachments")) {
        if (!attachments->isArray()) {
            fail(error, "\"attachments\" is a list");
            return nullptr;
        }
        NSExtensionItem::Attachments providers;
        for (const Value& attachment : attachments->asArray()) {
            auto provider = readAttachment(attachment, folder, error);
            if (!provider) return nullptr;
            providers.push_back(provider);
        }
        item->setAttachments(std::move(providers));
    }
    return item;
}
}  // namespace

std::shared_ptr<NSExtensionContext> ShareRequestReader::read(const std::string& json,
                                                             const std::string& folder, std::string* error) {
    // The items pointer leads into parsed, which therefore has to live until the loop ends.
    auto parsed = Value::parseJSON(json);
    const Value* items = parsed && parsed->isDictionary() ? parsed->find("items") : nullptr;
    if (!items || !items->isArray() || items->asArray().empty()) {
        fail(error, "the description is an object with a non-empty list of \"items\"");
        return nullptr;
    }
    std::vector<std::shared_ptr<NSObject>> inputItems;
    for (const Value& entry : items->asArray()) {
        auto item = readItem(entry, folder, error);
        if (!item) return nullptr;
        inputItems.push_back(item);
    }
    return std::make_shared<NSExtensionContext>(std::move(inputItems));
}
