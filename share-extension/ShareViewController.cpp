/*
 * Stores the attachments of a shared item in the app group's container and then opens the main
 * app. Appearing on screen starts the work: a staged folder is begun, each attachment enters a
 * dispatch group and leaves it once it is stored or refused, and the group's notification finishes
 * the share. Finishing swaps the staged folder into place, writes the defaults key that tells the
 * app of it, and ends the request. The staged share and the error list are shared by all
 * attachments, so loaded items come back to the main queue before they touch either. One refused
 * attachment fails the whole share.
 */
#include "share-extension/ShareViewController.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchGroup.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSExtensionContext.h"
#include "platform/foundation/NSExtensionItem.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/UTType.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIImage.h"
#include "share-extension/StagedShare.h"

TALLYVANE_REGISTER_CLASS(ShareViewController);

namespace {
constexpr const char* kImageFileName = "shared_image.png";
constexpr const char* kDefaultFileName = "default_filename";
// Used for written text, images and copied files alike. On iOS this protection makes a file
// unreadable while the device is locked.
constexpr unsigned long kWriteOptions = NSDataWritingFileProtectionComplete;

// The order is the preference, as loadAttachment takes the first type that matches. A PDF also
// conforms to data, so data has to stand last or it would win over the closer types.
const std::array<const UTType*, 6>& supportedTypes() {
    static const std::array<const UTType*, 6> types = {&UTType::url(),        &UTType::pdf(),
                                                       &UTType::plainText(),  &UTType::mp3(),
                                                       &UTType::mpeg4Movie(), &UTType::data()};
    return types;
}

// A path is used up to its first NUL by the system but read whole: "a\0/../x" would copy "a"
// under the name "x". No real name holds a NUL.
bool holdsNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}
}  // namespace

ShareViewController::ShareViewController() = default;

ShareViewController::ShareViewController(std::string nibName) : UIViewController(std::move(nibName)) {}

ShareViewController::~ShareViewController() = default;

std::string ShareViewController::rawValue(FileSaveError error) {
    switch (error) {
        case FileSaveError::CouldNotLoad:
            return "CouldNotLoad";
        case FileSaveError::URLError:
            return "URLError";
        case FileSaveError::GroupSharedFolderNotFound:
            return "GroupSharedFolderNotFound";
    }
    return {};
}

std::string ShareViewController::appGroupIdentifier() {
    return NSBundle::mainBundle().stringForInfoDictionaryKey("APP_GROUP_ID", TALLYVANE_APP_GROUP_ID);
}

std::string ShareViewController::wakeUpURL() {
    return NSBundle::mainBundle().stringForInfoDictionaryKey("APP_URL_SCHEME", TALLYVANE_APP_URL_SCHEME) +
           "://" + TALLYVANE_WAKE_UP_URL_HOST;
}

// Flushed at each line, so that the log reaches up to the last step even if the process ends
// before stdio would empty its buffer.
void ShareViewController::print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void ShareViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    auto context = extensionContext();
    if (!context || context->inputItems().empty()) return;
    // Just the front item is taken, whatever else the request holds. The cast gives null for an
    // input item of another kind, and then no work starts.
    auto item = std::dynamic_pointer_cast<NSExtensionItem>(context->inputItems().front());
    if (!item) return;
    print("ShareViewController.viewDidAppear content: " + item->description());
    processExtensionItem(item);
}

void ShareViewController::processExtensionItem(const std::shared_ptr<NSExtensionItem>& item) {
    // Weak, since this completion merely records and logs the outcome; the log line comes out even
    // when the controller is gone. The blocks made in processAttachments and loadAttachment are
    // what keep the controller alive during the work.
    std::weak_ptr<ShareViewController> weak = sharedFromThis<ShareViewController>();
    Completion completion = [weak](std::optional<FileSaveError> error) {
        if (auto self = weak.lock()) self->shareFailed_ = error.has_value();
        print(error ? "Sharing error: " + rawValue(*error) : "File saved successfully.");
    };
    print("Processing extensions items");
    auto container = AppContainer::containerForApplicationGroup(APP_GROUP_ID);
    if (!container) {
        completion(FileSaveError::GroupSharedFolderNotFound);
        print("Failed to get group shared folder");
        // Nothing was handed over: the request ends rather than waiting for a system timeout.
        cancelRequest();
        return;
    }
    auto containerURL = NSURL::fileURLWithPath(*container, true);
    print("Group URL: " + containerURL->description());
    auto folderURL = containerURL->URLByAppendingPathComponent(FILES_DIRECTORY_NAME, true);
    // The answer is not needed here. If the folder could not be begun, staged_ is null,
    // nameInFolder refuses each file with a reason, and finishShare reports CouldNotLoad.
    prepareSharedFolder(folderURL);
    if (!item->attachments()) {
        completion(FileSaveError::CouldNotLoad);
        print("No attachments found in the content");
        // Given up before the request is cancelled, because this path never reaches finishShare,
        // where staged_ is otherwise released.
        staged_.reset();
        cancelRequest();
        return;
    }
    print("Number of attachments: " + std::to_string(item->attachments()->size()));
    processAttachments(*item->attachments(), folderURL, completion);
}

bool ShareViewController::prepareSharedFolder(const std::shared_ptr<NSURL>& folderURL) {
    std::string path = folderURL->decodedPath();
    std::string error;
    // The parent and the name go in separately: "/group/Files" gives the parent "/group". This
    // relies on a path without a trailing slash, since parent_path() of "/group/Files/" is
    // "/group/Files".
    staged_ =
        StagedShare::begin(std::filesystem::path(path).parent_path().string(), FILES_DIRECTORY_NAME, &error);
    if (!staged_) print("Failed to create folder: " + path + ", error:" + error);
    return staged_ != nullptr;
}

void ShareViewController::processAttachments(const std::vector<std::shared_ptr<NSItemProvider>>& attachments,
                                             const std::shared_ptr<NSURL>& folderURL, Completion completion) {
    auto group = std::make_shared<DispatchGroup>();
    auto results = std::make_shared<std::vector<FileSaveError>>();
    for (const auto& attachment : attachments) {
        // Entered before the load starts, because a refused attachment leaves the group inside
        // that very call. The notification is asked for after the loop, so a count that falls to
        // zero between two attachments cannot finish the share early.
        group->enter();
        loadAttachment(attachment, folderURL, results, group);
    }
    // A strong reference: the pending notification keeps the controller alive until finishShare
    // has run.
    auto self = sharedFromThis<ShareViewController>();
    group->notify(DispatchQueue::main(), [self, results, folderURL, completion, group] {
        self->finishShare(results, folderURL, completion);
    });
}

void ShareViewController::loadAttachment(const std::shared_ptr<NSItemProvider>& attachment,
                                         const std::shared_ptr<NSURL>& folderURL, const Results& results,
                                         const std::shared_ptr<DispatchGroup>& group) {
    // Has to be called exactly once on each path from here on. A missed call would leave the group
    // waiting and finishShare would never run; a second one would unbalance the group. The error
    // is recorded before leaving, so that finishShare finds it in the list.
    Completion finish = [results, group](std::optional<FileSaveError> error) {
        if (error) results->push_back(*error);
        group->leave();
    };
    if (!attachment) {
        finish(FileSaveError::CouldNotLoad);
        print("No supported type identifier found");
        return;
    }
    // A file URL conforms to the URL type too, so the second test is what tells them apart: an
    // attachment offering public.url is a web link, one offering public.file-url is not. The flag
    // goes along with the load, because both are asked for under the same URL type.
    bool isWebLink = attachment->hasItemConformingToTypeIdentifier(UTType::url().identifier()) &&
                     !attachment->hasItemConformingToTypeIdentifier(UTType::fileURL().identifier());
    std::string typeIdentifier;
    if (isWebLink) {
        typeIdentifier = UTType::url().identifier();
    } else {
        // A file URL matches at the first entry, the URL type, and later reaches handleURL by way
        // of handleData.
        for (const UTType* type : supportedTypes()) {
            if (attachment->hasItemConformingToTypeIdentifier(type->identifier())) {
                typeIdentifier = type->identifier();
                break;
            }
        }
        if (typeIdentifier.empty()) {
            finish(FileSaveError::CouldNotLoad);
            print("No supported type identifier found");
            return;
        }
    }
    print("Attempting to load item with typeIdentifier: " + typeIdentifier);
    auto self = sharedFromThis<ShareViewController>();
    attachment->loadItemForTypeIdentifier(
        typeIdentifier, Value(),
        [self, typeIdentifier, isWebLink, folderURL, finish](NSItemProvider::Item item,
                                                             std::shared_ptr<NSError> error) {
            // An item provider may answer on a thread of its own. Neither the error list nor
            // staged_ has a lock here, so the handling moves to the main queue, where finishShare
            // runs as well.
            DispatchQueue::main().async(
                [self, item = std::move(item), error, typeIdentifier, isWebLink, folderURL, finish] {
                    self->handleLoadedItem(item, error, typeIdentifier, isWebLink, folderURL, finish);
                });
        });
}

void ShareViewController::handleLoadedItem(const NSItemProvider::Item& item,
                                           const std::shared_ptr<NSError>& error,
                                           const std::string& typeIdentifier, bool isWebLink,
                                           const std::shared_ptr<NSURL>& folderURL,
                                           const Completion& completion) {
    // An error wins even if an item came with it.
    if (error) {
        print("Error loading item: " + error->description());
        completion(FileSaveError::CouldNotLoad);
        return;
    }
    if (!item.has_value()) {
        print("Data is nil for typeIdentifier: " + typeIdentifier);
        completion(FileSaveError::CouldNotLoad);
        return;
    }
    print("Data loaded successfully for typeIdentifier: " + typeIdentifier);
    // The pointer form of any_cast gives null on another type instead of throwing, and the second
    // test below catches a null URL inside the item. A web link that arrives as something else,
    // such as a string, is handled by what it really holds.
    const auto* url = std::any_cast<std::shared_ptr<NSURL>>(&item);
    if (isWebLink && url && *url) {
        saveWebURL(*url, folderURL, completion);
    } else {
        handleData(item, folderURL, completion);
    }
}

// Keeps a link as a small text file holding its absolute address; nothing is fetched.
void ShareViewController::saveWebURL(const std::shared_ptr<NSURL>& url,
                                     const std::shared_ptr<NSURL>& folderURL, const Completion& completion) {
    std::string text = url->absoluteString();
    std::string error;
    auto name = nameInFolder(READ_FROM_FILE_FILE_NAME, folderURL, &error);
    // The name is tested first for a reason: nameInFolder gives one only while staged_ exists, so
    // the store call never goes through a null pointer. The writer borrows the local text and must
    // be run before store returns.
    bool written = name && staged_->store(
                               *name,
                               [&text](int folder, const std::string& name, std::string* error) {
                                   return FileSystem::writeNewFile(folder, name, text, kWriteOptions, error);
                               },
                               &error);
    if (!written) {
        print("Unexpected saveFileToFolder error: " + error);
        completion(FileSaveError::CouldNotLoad);
        return;
    }
    completion(std::nullopt);
}

// Chooses by the type the item really holds, not by the identifier it was asked for under. A
// string is stored as text, a URL goes on to handleURL and an image is written as PNG; a null URL
// or image falls through to the last branch, like a type not listed.
void ShareViewController::handleData(const NSItemProvider::Item& data,
                                     const std::shared_ptr<NSURL>& folderURL, const Completion& completion) {
    if (!data.has_value()) {
        print("handleData - Data is nil");
        completion(FileSaveError::CouldNotLoad);
        return;
    }
    print("Data type: " + NSItemProvider::classNameOfItem(data));
    if (const auto* text = std::any_cast<std::string>(&data)) {
        print("Received String data: " + *text);
        if (text->starts_with("file://")) {
            // Nothing is stored, so the share is not complete: the app must not be told it is.
            completion(FileSaveError::CouldNotLoad);
            return;
        }
        saveFileToFolder(*text, READ_FROM_FILE_FILE_NAME, folderURL, completion);
    } else if (const auto* url = std::any_cast<std::shared_ptr<NSURL>>(&data); url && *url) {
        print("Received NSURL data");
        handleURL(*url, folderURL, completion);
    } else if (const auto* image = std::any_cast<std::shared_ptr<UIImage>>(&data); image && *image) {
        print("Received UIImage data");
        // PNG encoding may give no data, which saveFileToFolder turns into a failure.
        saveFileToFolder(UIImagePNGRepresentation(*image), kImageFileName, folderURL, completion);
    } else {
        print("Received data of unhandled type.");
        completion(FileSaveError::URLError);
    }
}

void ShareViewController::handleURL(const std::shared_ptr<NSURL>& url,
                                    const std::shared_ptr<NSURL>& folderURL, const Completion& completion) {
    if (url->absoluteString().empty()) {
        print("Failed to get URL string");
        completion(FileSaveError::CouldNotLoad);
        return;
    }
    // The extension makes no network use: only a file is read, any other URL is kept as a link.
    if (!url->isFileURL()) {
        saveWebURL(url, folderURL, completion);
        return;
    }
    std::string lastComponent = url->lastPathComponent();
    if (lastComponent == "/") {
        saveFileToFolder(url->absoluteString(), READ_FROM_FILE_FILE_NAME, folderURL, completion);
        return;
    }
    // "." and ".." would name the folder itself or the container above it.
    std::string fileName = lastComponent.empty() || lastComponent == "." || lastComponent == ".."
                               ? kDefaultFileName
                               : lastComponent;
    std::string source = url->decodedPath();
    // Tested before a name is chosen, so an unreadable source is reported as a loading error. The
    // copy may still fail afterwards, and storeFile reports that one.
    if (holdsNul(source) || !FileSystem::isReadableFile(source)) {
        print("Error loading file data from URL");
        completion(FileSaveError::CouldNotLoad);
        return;
    }
    // The writer has its own copy of the source path and lets the file be copied by path, where
    // text and images are first held in memory.
    storeFile(
        fileName, folderURL,
        [source](int folder, const std::string& name, std::string* error) {
            return FileSystem::copyToNewFile(source, folder, name, kWriteOptions, error);
        },
        completion);
}

void ShareViewController::saveFileToFolder(const std::optional<std::string>& data,
                                           const std::string& fileName,
                                           const std::shared_ptr<NSURL>& folderURL,
                                           const Completion& completion) {
    // Absent data is refused, but an empty string counts as data and gives an empty file.
    if (!data) {
        print("Failed to load data for file: " + fileName);
        completion(FileSaveError::CouldNotLoad);
        return;
    }
    storeFile(
        fileName, folderURL,
        [&data](int folder, const std::string& name, std::string* error) {
            return FileSystem::writeNewFile(folder, name, *data, kWriteOptions, error);
        },
        completion);
}

// The common end of copied files and written data. The writer decides how the bytes get there,
// while this method settles the name, the log lines and the single call of the completion.
void ShareViewController::storeFile(const std::string& fileName, const std::shared_ptr<NSURL>& folderURL,
                                    const FileWriter& write, const Completion& completion) {
    std::string error;
    auto name = nameInFolder(fileName, folderURL, &error);
    // Both lines name the file as it is stored.
    std::string shown = name.value_or(fileName);
    print("Saving file: " + shown);
    // Without a name the store is skipped, and the error still holds the reason from nameInFolder.
    bool written = name && staged_->store(*name, write, &error);
    if (!written) print("Unexpected saveFileToFolder error: " + error);
    if (written) {
        print("File saved successfully: " + shown);
        completion(std::nullopt);
    } else {
        print("Failed to save file: " + shown);
        completion(FileSaveError::CouldNotLoad);
    }
}

// Asks the staged share for a name that can be used in it, which may differ from the one wanted,
// so callers must store under the returned name. Both failures write to error without a null test:
// a string has to be passed.
std::optional<std::string> ShareViewController::nameInFolder(const std::string& fileName,
                                                             const std::shared_ptr<NSURL>& folderURL,
                                                             std::string* error) const {
    if (!staged_) {
        *error = "The folder " + folderURL->decodedPath() + " doesn't exist.";
        return std::nullopt;
    }
    auto name = staged_->freeName(fileName);
    if (!name)
        *error =
            "The file " + fileName + " couldn't be saved because a file with the same name already exists.";
    return name;
}

// Runs once all attachments have left the group. The order matters: the files go into place before
// the key that announces them, so the app cannot find a key for files that are not there yet, and
// the replaced folder is removed last because a failed key still needs it for the way back.
void ShareViewController::finishShare(const Results& results, const std::shared_ptr<NSURL>& folderURL,
                                      const Completion& completion) {
    auto defaults = NSUserDefaults::suite(APP_GROUP_ID);
    // A key still there names the last good share, which the app has not read yet.
    bool unreadShare = defaults && defaults->objectForKey(USER_DEFAULTS_DATA_KEY).has_value();
    std::optional<FileSaveError> outcome;
    std::string error;
    // The count is what matters, not the kind of error: with three attachments and one refused,
    // the list has one entry, nothing is swapped and the last good share stays where it was.
    if (!results->empty() || !staged_) {
        outcome = FileSaveError::CouldNotLoad;
    } else if (!staged_->swapIntoPlace(&error)) {
        print("Could not put the shared files in place: " + error);
        outcome = FileSaveError::CouldNotLoad;
    } else if (!defaults || !defaults->setObject(USER_DEFAULTS_DATA_KEY, Value(folderURL->decodedPath()))) {
        // Without the key the app never sees the share: the folder the last good share left
        // goes back, for the key that the app may not have read yet. A key written all the same
        // (its folder could not be synced) must not hand the app that share again.
        if (!staged_->swapIntoPlace(&error)) print("Could not put the shared files in place: " + error);
        // The key's value is the folder's path, which is the same from one share to the next, so
        // an old unread key still fits the folder just put back and is kept. If there was none
        // before, a key found now belongs to the failed share.
        if (defaults && !unreadShare) defaults->removeObjectForKey(USER_DEFAULTS_DATA_KEY);
        outcome = FileSaveError::CouldNotLoad;
    } else if (!staged_->removeReplaced(&error)) {
        // Logged without an outcome: files and key are both in place, so the share counts as done.
        print("Could not clear temp folder: " + error);
    }
    // The next share may begin, here or in another process.
    staged_.reset();
    completion(outcome);
    // Also reached after a failed share. The outcome is in shareFailed_ and the log, and it does
    // not change how the request ends.
    openMainApp();
}

// An iOS extension may not use the shared application object, so this climbs the responder chain
// from the controller itself until it meets a UIApplication. True means that the URL was handed to
// it, not that the app has opened.
bool ShareViewController::openURL(const std::shared_ptr<NSURL>& url) {
    for (std::shared_ptr<UIResponder> responder = sharedFromThis(); responder;
         responder = responder->nextResponder()) {
        if (auto* application = dynamic_cast<UIApplication*>(responder.get())) {
            application->openURL(url, Value::Dictionary());
            return true;
        }
    }
    return false;
}

void ShareViewController::openMainApp() {
    auto url = NSURL::URLWithString(wakeUpURL());
    // The app is asked for before the request is completed, since completing it lets the system
    // end the extension. With no valid URL or no application in the chain, the request is
    // cancelled instead, so it is answered either way.
    if (url && openURL(url)) {
        if (auto context = extensionContext()) context->completeRequestReturningItems({}, nullptr);
    } else {
        cancelRequest();
    }
}

void ShareViewController::cancelRequest() {
    if (auto context = extensionContext()) context->cancelRequestWithError(NSError("", 0));
}
