#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSItemProvider.h"
#include "platform/uikit/UIViewController.h"

class DispatchGroup;
class NSExtensionItem;
class NSURL;
class StagedShare;

// The share extension's principal controller. Once on screen it stores every attachment of the
// request's first item as a file in the app group's "sharedFiles" folder, records that folder
// under "ShareFile" in the group's user defaults, opens the app and ends the request. Its only
// log is lines on standard output. Main thread.
class ShareViewController : public UIViewController {
public:
    enum class FileSaveError { CouldNotLoad, URLError, GroupSharedFolderNotFound };
    static std::string rawValue(FileSaveError error);
    // No error means success.
    using Completion = std::function<void(std::optional<FileSaveError>)>;

    ShareViewController();
    explicit ShareViewController(std::string nibName);
    ~ShareViewController() override;

    void viewDidAppear(bool animated) override;
    // Once the share has ended: whether its outcome was an error (nothing stored and recorded).
    bool shareFailed() const { return shareFailed_; }
    // Walks the responder chain from this controller to the application and asks it to open
    // the URL; false when the chain holds no application.
    bool openURL(const std::shared_ptr<NSURL>& url);

    // The settings the app shares: the group from the bundle's "APP_GROUP_ID", else the build's.
    std::string APP_GROUP_ID = appGroupIdentifier();
    std::string USER_DEFAULTS_DATA_KEY = "ShareFile";
    std::string FILES_DIRECTORY_NAME = "sharedFiles";
    std::string READ_FROM_FILE_FILE_NAME = "text_to_read.txt";

    // The app's wake-up URL: its scheme (the bundle's "APP_URL_SCHEME", else the build's), "://"
    // and a host word.
    static std::string wakeUpURL();
    static std::string appGroupIdentifier();

private:
    using Results = std::shared_ptr<std::vector<FileSaveError>>;
    // Writes a file of the share under the name into the open folder (a descriptor).
    using FileWriter = std::function<bool(int folder, const std::string& name, std::string* error)>;

    void processExtensionItem(const std::shared_ptr<NSExtensionItem>& item);
    // Begins the share's own folder, which takes the place of the shared folder only once the
    // whole share succeeded (StagedShare); false when it could not be begun.
    bool prepareSharedFolder(const std::shared_ptr<NSURL>& folderURL);
    void processAttachments(const std::vector<std::shared_ptr<NSItemProvider>>& attachments,
                            const std::shared_ptr<NSURL>& folderURL, Completion completion);
    void loadAttachment(const std::shared_ptr<NSItemProvider>& attachment,
                        const std::shared_ptr<NSURL>& folderURL, const Results& results,
                        const std::shared_ptr<DispatchGroup>& group);
    void handleLoadedItem(const NSItemProvider::Item& item, const std::shared_ptr<NSError>& error,
                          const std::string& typeIdentifier, bool isWebLink,
                          const std::shared_ptr<NSURL>& folderURL, const Completion& completion);
    void handleData(const NSItemProvider::Item& data, const std::shared_ptr<NSURL>& folderURL,
                    const Completion& completion);
    void handleURL(const std::shared_ptr<NSURL>& url, const std::shared_ptr<NSURL>& folderURL,
                   const Completion& completion);
    void saveWebURL(const std::shared_ptr<NSURL>& url, const std::shared_ptr<NSURL>& folderURL,
                    const Completion& completion);
    void saveFileToFolder(const std::optional<std::string>& data, const std::string& fileName,
                          const std::shared_ptr<NSURL>& folderURL, const Completion& completion);
    // The steps of saveFileToFolder once there is something to write; a shared file is copied
    // by streaming rather than read whole.
    void storeFile(const std::string& fileName, const std::shared_ptr<NSURL>& folderURL,
                   const FileWriter& write, const Completion& completion);
    // The name a file of the share takes: its own, or numbered when a file of the same share
    // took it.
    std::optional<std::string> nameInFolder(const std::string& fileName,
                                            const std::shared_ptr<NSURL>& folderURL,
                                            std::string* error) const;
    // A share that failed leaves the shared folder and the key as the last good share left them.
    void finishShare(const Results& results, const std::shared_ptr<NSURL>& folderURL,
                     const Completion& completion);
    void openMainApp();
    void cancelRequest();

    static void print(const std::string& line);

    std::unique_ptr<StagedShare> staged_;
    bool shareFailed_ = false;
};
