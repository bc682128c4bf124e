#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/AppHomeFixture.h"

class NSExtensionContext;
class ShareViewController;
class UIWindow;

// An app home that belongs to the test app group, and a share played through the extension's
// controller in-process, the way the extension's host plays it.
class ShareExtensionFixture : public AppHomeFixture {
protected:
    static constexpr const char* kGroup = "group.tests.share";

    void SetUp() override;
    void TearDown() override;

    // A file beside the share description (relative paths of the description are taken from
    // there); answers its path.
    std::string source(const std::string& name, const std::string& bytes);
    // A PNG file of a width x height image.
    std::string sourceImage(const std::string& name, int width, int height);

    // Plays the share described by the JSON (see ShareRequestReader) and answers the printed
    // lines. Without a window the controller's responder chain holds no application. The share
    // has begun when `meanwhile` runs, and its attachments load after it.
    std::vector<std::string> share(const std::string& json, bool inWindow = true,
                                   const std::function<void()>& meanwhile = {});

    std::string sharedFolder() const;
    std::vector<std::string> sharedFileNames() const;
    std::optional<std::string> sharedFile(const std::string& name) const;
    // The folder path recorded under "ShareFile", when there is one (read as the app would).
    std::optional<std::string> recordedFolder() const;

    static bool holds(const std::vector<std::string>& lines, const std::string& line);
    static int count(const std::vector<std::string>& lines, const std::string& line);
    static bool anyStartsWith(const std::vector<std::string>& lines, const std::string& prefix);

    std::string sources;
    std::shared_ptr<NSExtensionContext> context;
    std::shared_ptr<ShareViewController> controller;
    std::shared_ptr<UIWindow> window;
};
