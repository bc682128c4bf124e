/*
 * Plays a share inside the test process: a JSON description becomes an extension context, a view
 * controller is given it and made to appear, and the main run loop runs until the loading is done.
 * What was printed meanwhile is captured and answered as lines. The remaining helpers make source
 * files for a share and read back the group's shared folder and the recorded key. The context and
 * controller of the latest share stay in the fixture, so a test can ask how it ended.
 */
#include "tests/share-extension/ShareExtensionFixture.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/driver/AppDriver.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSExtensionContext.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "share-extension/ShareRequestReader.h"
#include "share-extension/ShareViewController.h"

namespace fs = std::filesystem;

void ShareExtensionFixture::SetUp() {
    AppHomeFixture::SetUp();
    AppDriver::reset();
    // The group is named twice: the bundle's information tells the code which group to use, and
    // the next line makes this process a member of it.
    NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", Value(kGroup));
    AppContainer::setApplicationGroupIdentifiers({kGroup});
    UIApplication::sharedApplication().setOpenableURLSchemes({"newtallyvane"});
    sources = fs::path(home).parent_path().string() + "/sources";
    fs::create_directories(sources);
}

void ShareExtensionFixture::TearDown() {
    // The window is hidden and let go before the controller it shows, and both are gone before the
    // application is reset.
    if (window) window->setHidden(true);
    window.reset();
    controller.reset();
    UIApplication::sharedApplication().reset();
    NSUserDefaults::reloadAll();
    AppHomeFixture::TearDown();
}

std::string ShareExtensionFixture::source(const std::string& name, const std::string& bytes) {
    std::string path = sources + "/" + name;
    fs::create_directories(fs::path(path).parent_path());
    EXPECT_TRUE(FileSystem::writeAtomically(path, bytes));
    return path;
}

std::string ShareExtensionFixture::sourceImage(const std::string& name, int width, int height) {
    ImageBitmap bitmap(width, height);
    // Every byte is 200, alpha included, so the picture is one even colour.
    std::fill(bitmap.rgba.begin(), bitmap.rgba.end(), 200);
    auto png = UIImagePNGRepresentation(UIImage::imageWithBitmap(bitmap));
    EXPECT_TRUE(png);
    return source(name, png.value_or(""));
}

std::vector<std::string> ShareExtensionFixture::share(const std::string& json, bool inWindow,
                                                      const std::function<void()>& meanwhile) {
    std::string error;
    context = ShareRequestReader::read(json, sources, &error);
    EXPECT_TRUE(context) << error;
    // The expectation above does not leave the function, so this return keeps a missing context
    // from being used. It comes before the capture starts, which would otherwise stay open.
    if (!context) return {};
    controller = std::make_shared<ShareViewController>();
    controller->setExtensionContext(context);
    // The controller already prints while it appears, so the capture has to begin before that.
    testing::internal::CaptureStdout();
    if (inWindow) {
        window = std::make_shared<UIWindow>(UIScreen::mainScreen().bounds());
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
    } else {
        // Without a window nothing drives the appearance, so its two steps are called by hand:
        // appearing, not animated.
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
    if (meanwhile) meanwhile();
    // Attachments finish loading on the run loop. Reading the output before it is idle would lose
    // their lines and the outcome.
    RunLoop::main().runUntilIdle();
    std::istringstream output(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    return lines;
}

std::string ShareExtensionFixture::sharedFolder() const {
    return AppContainer::applicationGroupsDirectory() + "/" + kGroup + "/sharedFiles";
}

std::vector<std::string> ShareExtensionFixture::sharedFileNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sharedFolder(), ec))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ShareExtensionFixture::sharedFile(const std::string& name) const {
    return FileSystem::readFile(sharedFolder() + "/" + name);
}

std::optional<std::string> ShareExtensionFixture::recordedFolder() const {
    // An earlier read in this process must not answer for the file, so the defaults are loaded
    // afresh.
    NSUserDefaults::reloadAll();
    auto value = NSUserDefaults::suite(kGroup)->objectForKey("ShareFile");
    if (!value) return std::nullopt;
    // A value of another type is answered as its description, so that a comparison fails with
    // something readable.
    return value->isString() ? value->asString() : value->description();
}

bool ShareExtensionFixture::holds(const std::vector<std::string>& lines, const std::string& line) {
    return count(lines, line) > 0;
}

int ShareExtensionFixture::count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool ShareExtensionFixture::anyStartsWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(prefix); });
}
