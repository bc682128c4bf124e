#include <gtest/gtest.h>

#include <cstdlib>

#include "app/runtime/AppConfiguration.h"
#include "platform/foundation/NSBundle.h"

TEST(AppConfigurationTest, ServiceBaseURLComesFromTheEnvironmentThenTheBundle) {
    unsetenv("TALLYVANE_BASE_URL");
    NSBundle::mainBundle().setInfoValue("TallyvaneBaseURL", Value("https://info.example.com/"));
    EXPECT_EQ(AppConfiguration::serviceBaseURL(), "https://info.example.com");
    setenv("TALLYVANE_BASE_URL", "http://127.0.0.1:9", 1);
    EXPECT_EQ(AppConfiguration::serviceBaseURL(), "http://127.0.0.1:9");
    unsetenv("TALLYVANE_BASE_URL");
    NSBundle::mainBundle().setInfoValue("TallyvaneBaseURL", Value());
    EXPECT_EQ(AppConfiguration::serviceBaseURL(), "");
}

TEST(AppConfigurationTest, UnsetValuesFallBackToTheAppsDefaults) {
    unsetenv("RECEIPTS_FORWARDING_ADDRESS");
    unsetenv("SEND_CRASH_REPORTS");
    unsetenv("ENVIRONMENT");
    NSBundle::mainBundle().setInfoValue("BuildEnvironment", Value());
    EXPECT_EQ(AppConfiguration::receiptsForwardingAddress(), "receipts@tallyvane.com");
    Value values = AppConfiguration::scriptEnvironment();
    EXPECT_EQ(values.find("SEND_CRASH_REPORTS")->asString(), "false");
    EXPECT_EQ(values.find("ENVIRONMENT")->asString(), "");
    setenv("RECEIPTS_FORWARDING_ADDRESS", "forward@example.test", 1);
    EXPECT_EQ(AppConfiguration::receiptsForwardingAddress(), "forward@example.test");
    unsetenv("RECEIPTS_FORWARDING_ADDRESS");
}
