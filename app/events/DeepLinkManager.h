#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/Value.h"

class NSUserActivity;

// Turns universal links into calls of the script functions that the scripts registered: a link
// on a new-app host goes to the new app, others (for a signed-in user) are routed by their path
// words and query. Class-level state only, written by the scripts' deep-link command. Main
// thread only.
class DeepLinkManager : public NSObject {
public:
    // The link words, compared exactly.
    struct DeepLinks {
        static constexpr const char* validateEmail = "v";
        static constexpr const char* chat = "chat";
        static constexpr const char* cards = "cards";
        static constexpr const char* inbox = "inbox";
        static constexpr const char* emailReportAction = "emailReportAction";
        static constexpr const char* report = "report";
        static constexpr const char* capturely = "Capturely";
        static constexpr const char* join = "join";
        static constexpr const char* promo = "promo";
    };

    // The script function slots.
    enum class Slot {
        capturelyLinkCallback,
        validateEmailCallback,
        inboxUniversalLinkCallback,
        chatUniversalLinkCallback,
        guidedReviewUniversalLinkCallback,
        viewReportUniversalLinkCallback,
        shareablePolicyInviteLinkCallback,
        activateCardLinkCallback,
        showTallyvaneCardTasksCallback,
        virtualCardCallback,
        navigateToNewHubCallback,
        newHubDeeplinkAllowedHostsCallback,
        isUserSignedInCallback,
    };

    // YES when the app took the link.
    static bool handleUniversalLink(const std::shared_ptr<NSUserActivity>& activity);
    // Opens the return URL of the last scan-integration link, again at every call; only logs
    // when there is none.
    static void openCallbackURL();

    static ScriptValue callback(Slot slot);
    static void setCallback(Slot slot, const ScriptValue& function);
    // The return URL of the last scan-integration link.
    static std::optional<std::string> callbackURL();
    static void setCallbackURL(std::optional<std::string> url);

private:
    static std::vector<std::string> newHubDeeplinkAllowedHosts();
    static bool isUserSignedIn();
    // Closes the new app and the side menu's panel before a classic route runs.
    static void clearTheStage();
    static void handleInboxJoinRequest(const std::vector<NSURLQueryItem>& queryItems);
    static void handleGuidedReviewLink(const std::vector<NSURLQueryItem>& queryItems);
    static void handleReportDeepLink(const std::vector<NSURLQueryItem>& queryItems);
    static void handleCapturelyLink(const std::vector<NSURLQueryItem>& queryItems);
    static void runShareableInviteLinkCallback(const std::vector<NSURLQueryItem>& queryItems);
    static void handlePromoLink(const std::vector<NSURLQueryItem>& queryItems);
    // The value of the first item of that name; empty when there is none or it has no "=".
    static std::string queryValue(const std::vector<NSURLQueryItem>& queryItems, const std::string& name);
    static Value::Dictionary convertJSONStringToNSDictionary(const std::string& text);
    static void callWithPayload(Slot slot, const Value::Dictionary& payload);
};
