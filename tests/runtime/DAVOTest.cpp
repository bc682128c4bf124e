#include <gtest/gtest.h>

#include <filesystem>

#include "app/runtime/DAVO.h"
#include "tests/support/ScriptFixture.h"

class DAVOTest : public ScriptFixture {};

TEST_F(DAVOTest, MissingScriptIsLoggedAndTheOthersStillRun) {
    std::filesystem::remove(bundle + "/app/davo/Davo.js");
    writeResource("app/main.js", "var main = 1; var davo = { init: function (m) { davoCall('davoLog', 'info', 'init ran with ' + m); } };");
    loadRuntime();
    EXPECT_TRUE(logged("[info] Can't load Script: app/davo/Davo.js"));
    EXPECT_TRUE(logged("init ran with 1"));
}
