/*
 * Checks the order in which AppConfiguration looks up its settings: the process environment, then
 * the main bundle's info values, then a default or empty text. Both sources are shared by the
 * whole process, so each test clears the names it depends on before reading and clears what it has
 * set afterwards. No script runtime is needed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/AppUtils.h"
#include "platform/foundation/NSBundle.h"

TEST(AppConfigurationTest, ServiceBaseURLComesFromTheEnvironmentThenTheBundle) {
    unsetenv("TALLYVANE_BASE_URL");
    // The trailing slash is there on purpose: the address must come back without it.
    NSBundle::mainBundle().setInfoValue("TallyvaneBaseURL", Value("https://info.example.com/"));
    EXPECT_EQ(AppConfiguration::serviceBaseURL(), "https://info.example.com");
    // The bundle value is still set here, so this shows that the environment wins over it. The
    // last argument lets setenv replace an existing value.
    setenv("TALLYVANE_BASE_URL", "http://127.0.0.1:9", 1);
    EXPECT_EQ(AppConfiguration::serviceBaseURL(), "http://127.0.0.1:9");
    unsetenv("TALLYVANE_BASE_URL");
    // A null Value takes the bundle's entry out of play, and with both sources empty the address
    // is empty text.
    NSBundle::mainBundle().setInfoValue("TallyvaneBaseURL", Value());
    EXPECT_EQ(AppConfiguration::serviceBaseURL(), "");
}

TEST(AppConfigurationTest, UnsetValuesFallBackToTheAppsDefaults) {
    unsetenv("RECEIPTS_FORWARDING_ADDRESS");
    unsetenv("SEND_CRASH_REPORTS");
    unsetenv("ENVIRONMENT");
    // Cleared as well, so that a build dictionary left in the bundle cannot supply the values
    // expected to be unset.
    NSBundle::mainBundle().setInfoValue("BuildEnvironment", Value());
    EXPECT_EQ(AppConfiguration::receiptsForwardingAddress(), "receipts@tallyvane.com");
    Value values = AppConfiguration::scriptEnvironment();
    // Unset settings are still present in the script environment, as text: "false" for the crash
    // report switch and "" for the environment name. A key that was absent would make find return
    // null and break the dereference.
    EXPECT_EQ(values.find("SEND_CRASH_REPORTS")->asString(), "false");
    EXPECT_EQ(values.find("ENVIRONMENT")->asString(), "");
    setenv("RECEIPTS_FORWARDING_ADDRESS", "forward@example.test", 1);
    EXPECT_EQ(AppConfiguration::receiptsForwardingAddress(), "forward@example.test");
    unsetenv("RECEIPTS_FORWARDING_ADDRESS");
}

// The realtime service's key and host and the avatars' host are build values: the environment
// first, then the bundle's build dictionary, empty when neither sets them.
TEST(AppConfigurationTest, TheRealtimeAndAvatarsSettingsAreBuildValues) {
    // The build type decides which of the two key names is read, so the test works out both names
    // and runs in debug and release builds alike.
    const char* key = AppUtils::isDebugBuild() ? "PUSHER_DEBUG_APP_KEY" : "PUSHER_APP_KEY";
    const char* otherKey = AppUtils::isDebugBuild() ? "PUSHER_APP_KEY" : "PUSHER_DEBUG_APP_KEY";
    for (const char* name : {"PUSHER_APP_KEY", "PUSHER_DEBUG_APP_KEY", "PUSHER_HOST", "AVATARS_HOST"})
        unsetenv(name);
    NSBundle::mainBundle().setInfoValue("BuildEnvironment", Value());
    EXPECT_EQ(AppConfiguration::realtimeAppKey(), "");
    EXPECT_EQ(AppConfiguration::realtimeHost(), "");
    EXPECT_EQ(AppConfiguration::avatarsHost(), "");

    // The other build's key gets a value of its own, so reading the wrong name gives
    // "other-build's-key" and fails instead of passing unnoticed.
    NSBundle::mainBundle().setInfoValue("BuildEnvironment",
                                        Value(Value::Dictionary{{key, "bundle-key"},
                                                                {otherKey, "other-build's-key"},
                                                                {"PUSHER_HOST", "ws.bundle.test"},
                                                                {"AVATARS_HOST", "avatars.bundle.test"}}));
    EXPECT_EQ(AppConfiguration::realtimeAppKey(), "bundle-key");
    EXPECT_EQ(AppConfiguration::realtimeHost(), "ws.bundle.test");
    EXPECT_EQ(AppConfiguration::avatarsHost(), "avatars.bundle.test");

    // The bundle dictionary stays in place, so the next three checks prove precedence and not just
    // a fallback.
    setenv(key, "environment-key", 1);
    setenv("PUSHER_HOST", "127.0.0.1", 1);
    setenv("AVATARS_HOST", "avatars.example.test", 1);
    EXPECT_EQ(AppConfiguration::realtimeAppKey(), "environment-key");
    EXPECT_EQ(AppConfiguration::realtimeHost(), "127.0.0.1");
    EXPECT_EQ(AppConfiguration::avatarsHost(), "avatars.example.test");
    for (const char* name : {key, "PUSHER_HOST", "AVATARS_HOST"}) unsetenv(name);
    NSBundle::mainBundle().setInfoValue("BuildEnvironment", Value());
}
