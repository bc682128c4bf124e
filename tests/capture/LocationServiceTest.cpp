/*
 * Checks the location service through the script bridge, with fixes and errors injected into the
 * request manager and time moved on a virtual clock. A monitor function must be set before a
 * subscription is accepted; after that each fix is either recorded and handed to it, or skipped
 * for being too early or too coarse. One-shot requests and reverse geocoding carry their own
 * function and answer it once. In the `seen` record the number after the tag is the argument
 * count, which tells "called with nothing" (0) from "called with empty text" (1).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/contacts/CNPostalAddressFormatter.h"
#include "platform/foundation/NSUserDefaults.h"
#include "tests/capture/LocationFixture.h"

namespace {
using Status = LocationRequestManager::Status;

class LocationServiceTest : public LocationFixture {};

TEST_F(LocationServiceTest, TheSubscriptionRecordsOnlyAccurateFixesTwoSecondsApart) {
    auto& service = LocationManager::shared();
    EXPECT_EQ(bridge("'setLocationMonitor', record('pos')"), "true");
    // The service was made at 0 s. Five seconds on, the first fix is clear of the two-second
    // interval.
    RunLoop::main().advance(5);
    EXPECT_EQ(bridge("'subscribeToLocationUpdates'"), "true");
    EXPECT_EQ(LocationRequestManager::shared().desiredAccuracy(), LocationRequestManager::Accuracy::House);

    deliver(47.5, -122.25, 10);
    EXPECT_EQ(seen(), "pos:1:{\"latitude\":47.5,\"longitude\":-122.25}");
    // The date is matched by shape only; the coordinates, accuracy level and running number are
    // matched exactly. A 10 m fix reaches level 4.
    const std::regex accepted(
        R"(.*Location: 47\.5 -122\.25 Date: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d achievedAccuracy: 4 request# 1$)");
    EXPECT_EQ(std::ranges::count_if(
                  logLines(), [&](const std::string& line) { return std::regex_match(line, accepted); }),
              1);

    RunLoop::main().advance(1.5);
    deliver(47.6, -122.3, 10);
    EXPECT_TRUE(logged("Got a location within the polling interval, skipping"));
    RunLoop::main().advance(1);  // 2.5 s after the accepted one
    // Accepted although the skipped fix came only 1 s earlier: a skipped fix does not restart the
    // interval, which runs from the accepted one at 5 s.
    deliver(47.7, -122.3, 10);
    RunLoop::main().advance(3);
    // At 10.5 s the interval is over, so only the 120 m accuracy, level 2, turns this fix away.
    deliver(47.8, -122.3, 120);
    EXPECT_TRUE(logged("GPS accuracy too low, skpping: 2"));
    // Delivered at the same 10.5 s, which shows that the rejected fix did not start an interval
    // either. The fix itself was taken at 0.5 s, before the last accepted one, so the interval
    // goes by the time of handling and not by the age of the fix. At 50 m it reaches level 3,
    // which is enough.
    deliver(47.9, -122.3, 50, 10);
    EXPECT_TRUE(logged(" achievedAccuracy: 3 request# 3"));
    // Five fixes were delivered; the early one and the coarse one are not counted, and the script
    // saw the same three.
    EXPECT_EQ(service.continuousLocationUpdateCount(), 3);
    EXPECT_EQ(evalString("seen.length"), "3");

    // An error is logged but does not end the subscription, so tracking still reads as true
    // afterwards.
    deliver(Status::ServicesDenied);
    EXPECT_TRUE(
        logged("Failed to get location from subscription: Error: User has denied this app permissions to "
               "access device "
               "location."));
    EXPECT_EQ(bridge("'isTrackingLocation'"), "true");

    // Stopped and started again at once: the first fix comes too soon after the last one.
    EXPECT_EQ(bridge("'unsubscribeFromLocationUpdates'"), "true");
    // The total is logged before the counter goes back to zero.
    EXPECT_TRUE(logged("Stopping tracking. Total requests: 3"));
    EXPECT_EQ(service.continuousLocationUpdateCount(), 0);
    EXPECT_EQ(LocationRequestManager::shared().activeRequestCount(), 0u);
    EXPECT_EQ(bridge("'subscribeToLocationUpdates'"), "true");
    EXPECT_EQ(countLogged("Got a location within the polling interval, skipping"), 1);
    // The clock still stands at 10.5 s, when the last fix was accepted. Unsubscribing clears the
    // counter but not that time, so this fix is skipped and the script's record stays at three.
    deliver(48.0, -122.3, 10);
    EXPECT_EQ(countLogged("Got a location within the polling interval, skipping"), 2);
    EXPECT_EQ(evalString("seen.length"), "3");
}

TEST_F(LocationServiceTest, APositionTextIsCompactJSONThatKeepsEveryDigit) {
    // The sum is 0.30000000000000004 in binary floating point, so text with fewer than 17
    // significant digits would read back as a different number.
    const double latitude = 0.1 + 0.2;
    const double longitude = -122.33207100000001;
    std::string text = LocationManager::positionText(CLLocation({latitude, longitude}, 5, 0));
    EXPECT_EQ(text.find_first_of(" \t\n"), std::string::npos) << text;
    auto parsed = Value::parseJSON(text);
    ASSERT_TRUE(parsed && parsed->isDictionary()) << text;
    // Latitude and longitude are the whole text; accuracy and time are not passed on.
    EXPECT_EQ(parsed->asDictionary().size(), 2u);
    ASSERT_TRUE(parsed->find("latitude") && parsed->find("longitude"));
    // Compared exactly on purpose: a tolerance would hide lost digits.
    EXPECT_EQ(parsed->find("latitude")->asDouble(), latitude);
    EXPECT_EQ(parsed->find("longitude")->asDouble(), longitude);
}

TEST_F(LocationServiceTest, TheBridgeAnswersForTheServiceAndKeepsTheScriptsAnswers) {
    // Before the script has stored an answer it reads as empty text, and the hidden flag reads as
    // false.
    EXPECT_EQ(bridge("'getAuthorizationPromptResponse'"), "");
    EXPECT_EQ(bridge("'getEnableLocationServicesTaskIsHidden'"), "false");
    EXPECT_EQ(bridge("'isLocationEnabled'"), "true");
    EXPECT_EQ(bridge("'isLocationAuthorized'"), "true");
    EXPECT_EQ(bridge("'IsLocationEnabled'"), "false");
    EXPECT_TRUE(logged("Invalid command [davoLocationManagerBridge] IsLocationEnabled"));

    EXPECT_EQ(bridge("'setAuthorizationPromptResponse', 'allowed'"), "true");
    EXPECT_EQ(bridge("'setEnableLocationServicesTaskIsHidden', 1"), "true");
    // The number 1 is stored as the boolean true, and the empty text further down as false, so
    // other readers of this key get a real boolean.
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("DAVOEnableLocationServicesTaskIsHidden"),
              Value(true));
    NSUserDefaults::reloadAll();  // as after a restart
    // Both values must now come from what was written to the defaults, not from a copy held by the
    // service.
    EXPECT_EQ(bridge("'getAuthorizationPromptResponse'"), "allowed");
    EXPECT_EQ(bridge("'getEnableLocationServicesTaskIsHidden'"), "true");
    EXPECT_EQ(bridge("'setEnableLocationServicesTaskIsHidden', ''"), "true");
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("DAVOEnableLocationServicesTaskIsHidden"),
              Value(false));

    CLLocationManager::setAuthorizationStatus(CLAuthorizationStatus::Denied);
    EXPECT_EQ(bridge("'isLocationAuthorized'"), "false");
}

TEST_F(LocationServiceTest, ShortCallsAreLoggedAndAnsweredFalse) {
    struct Case {
        const char* arguments;
        const char* line;
    };
    // The counts include the bridge name and the subcommand. `'reverseGeocode', 1, 2` makes 4, and
    // the missing fifth is the function.
    for (const Case& c : {
             Case{"", "(2 required, 1 provided)"},
             Case{"'setAuthorizationPromptResponse'", "(3 required, 2 provided)"},
             Case{"'getLocation'", "(3 required, 2 provided)"},
             Case{"'setLocationMonitor'", "(3 required, 2 provided)"},
             Case{"'setEnableLocationServicesTaskIsHidden'", "(3 required, 2 provided)"},
             Case{"'reverseGeocode', 1, 2", "(5 required, 4 provided)"},
         }) {
        // Built by hand because `bridge` puts a comma before its arguments, which the case without
        // arguments must not have.
        std::string call = std::string("String(davoCall('davoLocationManagerBridge'") +
                           (*c.arguments ? ", " : "") + c.arguments + "))";
        EXPECT_EQ(evalString(call), "false") << c.arguments;
        EXPECT_TRUE(logged(std::string("[davoLocationManagerBridge] Not enough arguments ") + c.line))
            << c.arguments;
    }
    // The refusals come before any effect: no request was started and no prompt answer was stored.
    EXPECT_EQ(LocationRequestManager::shared().activeRequestCount(), 0u);
    EXPECT_FALSE(LocationManager::authorizationPromptResponse());
}

TEST_F(LocationServiceTest, SubscribingAndStoppingAreRefusedWithTheirReasons) {
    auto& service = LocationManager::shared();
    EXPECT_EQ(bridge("'unsubscribeFromLocationUpdates'"), "false");
    EXPECT_TRUE(logged("Not currently tracking location, can't unsubscribe"));
    // Services are on and nothing is being tracked, so the missing monitor function is the only
    // reason left to refuse.
    EXPECT_EQ(bridge("'subscribeToLocationUpdates'"), "false");
    EXPECT_TRUE(logged("Callback is null, not subscribing"));

    bridge("'setLocationMonitor', record('pos')");
    // With a monitor set, switched-off services become the reason.
    CLLocationManager::setLocationServicesEnabled(false);
    EXPECT_EQ(bridge("'subscribeToLocationUpdates'"), "false");
    EXPECT_TRUE(logged("Location services isn't enabled, not subscribing"));
    CLLocationManager::setLocationServicesEnabled(true);

    // Leaves the two-second interval that counts against the first fix, so both fixes below are
    // accepted and the total is 2.
    RunLoop::main().advance(3);
    EXPECT_EQ(bridge("'subscribeToLocationUpdates'"), "true");
    EXPECT_EQ(bridge("'subscribeToLocationUpdates'"), "false");
    EXPECT_TRUE(logged("Already tracking location, not subscribing again"));
    deliver(1, 2, 10);
    RunLoop::main().advance(3);
    deliver(1, 3, 10);
    EXPECT_EQ(service.continuousLocationUpdateCount(), 2);

    // Stopping needs services switched on as well. The refusal changes nothing, so tracking
    // continues until the later call succeeds.
    CLLocationManager::setLocationServicesEnabled(false);
    EXPECT_EQ(bridge("'unsubscribeFromLocationUpdates'"), "false");
    EXPECT_TRUE(logged("Location services isn't enabled, can't unsubscribe"));
    EXPECT_EQ(bridge("'isTrackingLocation'"), "true");

    CLLocationManager::setLocationServicesEnabled(true);
    // Kept to show that stopping clears the counter and the tracking state but leaves the last
    // request's number and the monitor function in place, so a new subscription needs no new
    // monitor.
    auto requestID = service.lastContinuousLocationRequestID();
    EXPECT_EQ(bridge("'unsubscribeFromLocationUpdates'"), "true");
    EXPECT_TRUE(logged("Stopping tracking. Total requests: 2"));
    EXPECT_EQ(service.continuousLocationUpdateCount(), 0);
    EXPECT_EQ(service.lastContinuousLocationRequestID(), requestID);
    EXPECT_TRUE(service.updateLocationCallback().isCallable());
    EXPECT_EQ(bridge("'isTrackingLocation'"), "false");
}

TEST_F(LocationServiceTest, AOneShotRequestAnswersOnceWithAPositionOrNothing) {
    CLLocationManager::setLocationServicesEnabled(false);
    // The script evaluates the command before it pushes "answer:", so this order in the record
    // proves that the function was called, with no arguments, before the command returned.
    EXPECT_EQ(evalString("seen.push('answer:' + davoCall('davoLocationManagerBridge', 'getLocation', "
                         "record('once'))); seen.join('|')"),
              "once:0:|answer:false");
    CLLocationManager::setLocationServicesEnabled(true);

    clearSeen();
    EXPECT_EQ(bridge("'getLocation', record('once')"), "true");
    deliver(10, 20, 3000);  // coarse: city level only
    // The 3000 m fix is too coarse to answer the request. Nothing happens at 9.9 s, and the last
    // 0.1 s completes the ten-second timeout, which answers with nothing rather than with the
    // coarse fix.
    RunLoop::main().advance(9.9);
    EXPECT_EQ(seen(), "");
    RunLoop::main().advance(0.1);
    EXPECT_EQ(seen(), "once:0:");
    // The expected text holds a backslash followed by n, as the line break inside the message is
    // written escaped in the log.
    EXPECT_TRUE(logged(
        "An error occurred while getting one shot location: An unknown error occurred.\\n(Are you using iOS "
        "Simulator with location set to 'None'?)"));

    clearSeen();
    EXPECT_EQ(bridge("'getLocation', record('once')"), "true");
    EXPECT_EQ(LocationRequestManager::shared().desiredAccuracy(),
              LocationRequestManager::Accuracy::Neighborhood);
    // 500 m is enough for a one-shot request, while the subscription refused even 120 m.
    deliver(10, 20, 500);
    // Runs past the ten-second timeout to show that an answered request does not answer again.
    RunLoop::main().advance(20);
    EXPECT_EQ(seen(), "once:1:{\"latitude\":10,\"longitude\":20}");

    clearSeen();
    bridge("'getLocation', record('once')");
    deliver(Status::ServicesRestricted);
    EXPECT_EQ(seen(), "once:0:");
    EXPECT_TRUE(logged(
        "one shot location: Error: User is restricted from using location services by a usage policy."));
}

TEST_F(LocationServiceTest, ReverseGeocodingHandsTheMailingAddressOrEmptyText) {
    EXPECT_EQ(bridge("'reverseGeocode', 20.5, -150.25, record('address')"), "true");
    // Even without a usable place the answer waits for the run loop; it then comes as one empty
    // text.
    EXPECT_EQ(seen(), "");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "address:1:");
    EXPECT_TRUE(logged("Address string: "));

    CLLocationCoordinate2D asked;
    // The responder writes through a reference to the local `asked`, so it may run only while this
    // test body is active.
    CLGeocoder::setResponder([&asked](const CLLocation& location) {
        asked = location.coordinate();
        CLPlacemark place;
        place.thoroughfare = "Pine Street";
        place.locality = "Seattle";
        place.administrativeArea = "WA";
        place.subAdministrativeArea = "King County";
        place.postalCode = "98101";
        // Two places are returned, and the empty second one must not affect the address, which is
        // built from the first.
        return CLGeocoder::Answer{{place, CLPlacemark{}}, std::nullopt};
    });
    clearSeen();
    bridge("'reverseGeocode', 47.61, -122.33, record('address')");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(asked.latitude, 47.61);
    EXPECT_EQ(asked.longitude, -122.33);
    // Street, then town, state and postal code on one line, then the county on a line of its own.
    EXPECT_EQ(seen(), "address:1:Pine Street\nSeattle WA 98101\nKing County");

    // An error wins over the places that came with it; absent fields are left out.
    CLGeocoder::setResponder([](const CLLocation&) {
        CLPlacemark place;
        place.locality = "Seattle";
        return CLGeocoder::Answer{{place}, NSError("kCLErrorDomain", 2, "network")};
    });
    clearSeen();
    bridge("'reverseGeocode', 47.61, -122.33, record('address')");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen(), "address:1:");
    CLPlacemark townOnly;
    townOnly.locality = "Seattle";
    townOnly.postalCode = "98101";
    // Without a street or state there is no blank line and no doubled space, only "Seattle 98101".
    EXPECT_EQ(
        CNPostalAddressFormatter::stringFromPostalAddress(LocationManager::placemarkPostalAddress(townOnly)),
        "Seattle 98101");
}
}  // namespace
