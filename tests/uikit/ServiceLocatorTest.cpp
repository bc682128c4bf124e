/*
 * Tests a locator that stores shared objects under a text key made of an optional name followed by
 * the type's serviceTypeName. Lookups must return the very object registered, and a failed one
 * must throw an error carrying the key it tried. Two local types share one simple name, to show
 * that a matching key is not enough.
 */
#include <gtest/gtest.h>

#include "app/runtime/ServiceLocator.h"
#include "app/uikit/SnackbarQueue.h"

namespace {

struct Clock {
    static constexpr const char* serviceTypeName = "Clock";
};
// Another type that calls itself by the same simple name.
struct OtherClock {
    static constexpr const char* serviceTypeName = "Clock";
};

// Turns a failed lookup into the key from its error, so that tests can compare it directly. A
// lookup that succeeds yields "(resolved)", which matches none of the expected keys.
template <typename Service>
std::string failedKey(const ServiceLocator& locator, const std::optional<std::string>& name = std::nullopt) {
    try {
        locator.resolve<Service>(name);
    } catch (const ServiceLocatorError& error) {
        EXPECT_EQ(error.value(), ServiceLocatorError::noServiceRegistered);
        return error.key();
    }
    return "(resolved)";
}

TEST(ServiceLocatorTest, ResolvesTheVeryQueueRegistered) {
    ServiceLocator locator;
    auto queue = std::make_shared<SnackbarQueue>();
    locator.registerService(queue);
    EXPECT_EQ(ServiceLocator::key<SnackbarQueue>(), "SnackbarQueue");
    EXPECT_EQ(locator.resolve<SnackbarQueue>(), queue);
}

TEST(ServiceLocatorTest, UnregisteredNamesAndTypesFailWithTheKey) {
    ServiceLocator locator;
    EXPECT_EQ(failedKey<SnackbarQueue>(locator), "SnackbarQueue");
    locator.registerService(std::make_shared<SnackbarQueue>());
    // The unnamed queue is registered, but a name makes another key: "toasts" + "SnackbarQueue".
    // There is no fallback to the unnamed entry.
    EXPECT_EQ(failedKey<SnackbarQueue>(locator, "toasts"), "toastsSnackbarQueue");

    auto named = std::make_shared<Clock>();
    locator.registerService(named, "wall");
    EXPECT_EQ(locator.resolve<Clock>("wall"), named);
    // The reverse also holds: an entry named "wall" is not found without its name.
    EXPECT_EQ(failedKey<Clock>(locator), "Clock");
    EXPECT_EQ(failedKey<OtherClock>(locator, "wall"), "wallClock");  // stored, but of another type
}

TEST(ServiceLocatorTest, RegisteringAgainReplaces) {
    ServiceLocator locator;
    locator.registerService(std::make_shared<Clock>());
    auto second = std::make_shared<Clock>();
    locator.registerService(second);
    EXPECT_EQ(locator.resolve<Clock>(), second);
}

}  // namespace
