#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "tests/support/AppHomeFixture.h"

namespace fs = std::filesystem;

class BundleResourceTest : public AppHomeFixture {};

TEST_F(BundleResourceTest, ResourcesAreFoundByNameTypeAndFolderAndNewOnesAfterAWrite) {
    NSBundle& bundle = NSBundle::mainBundle();
    writeResource("icon.png", "png");
    writeResource("pages/inbox.js", "js");
    fs::create_symlink(this->bundle + "/gone", this->bundle + "/dangling.png");
    struct Case {
        const char* name;
        const char* type;
        std::optional<std::string> path;  // below the bundle
    };
    const Case cases[] = {
        {"icon", "png", "icon.png"},
        {"icon.png", "", "icon.png"},
        {"icon", "jpg", std::nullopt},
        {"pages/inbox", "js", "pages/inbox.js"},
        {"pages", "", "pages"},
        {"pages/", "", "pages/"},
        {"missing/inbox", "js", std::nullopt},
        {"dangling", "png", "dangling.png"},  // there, though what it names is not
    };
    for (const Case& c : cases) {
        std::optional<std::string> expected;
        if (c.path) expected = bundle.resourcePath() + "/" + *c.path;
        EXPECT_EQ(bundle.pathForResource(c.name, c.type), expected) << c.name << "." << c.type;
    }

    // Each folder was listed at its first lookup: a file this process writes is found at once,
    // in a folder that was listed and in one that did not exist then.
    writeResource("icon.jpg", "jpg");
    writeResource("missing/inbox.js", "js");
    EXPECT_EQ(bundle.pathForResource("icon", "jpg"), bundle.resourcePath() + "/icon.jpg");
    EXPECT_EQ(bundle.pathForResource("missing/inbox", "js"), bundle.resourcePath() + "/missing/inbox.js");
    std::string error;
    ASSERT_TRUE(FileSystem::removeItem(bundle.resourcePath() + "/icon.png", &error)) << error;
    EXPECT_EQ(bundle.pathForResource("icon", "png"), std::nullopt);
}
