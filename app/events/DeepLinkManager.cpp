/*
 * Routes an opened web link to a function that the scripts have registered for it.
 * handleUniversalLink first offers the link to the new hub, then requires a signed-in user, clears
 * the screen and picks a handler by the words of the path. The handlers read the query items and
 * call the function in their Slot, either with plain values or, through callWithPayload, with one
 * JSON text. The functions must be set through setCallback before links arrive; they share one
 * process-wide state with the callback URL that openCallbackURL opens.
 */
#include "app/events/DeepLinkManager.h"

#include <algorithm>
#include <map>

#include "app/hybrid/ReactNativeManager.h"
#include "app/pagecore/SlidingMenu.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/uikit/UIApplication.h"

namespace {
struct DeepLinkState {
    std::map<DeepLinkManager::Slot, ScriptValue> callbacks;
    // Written by setCallbackURL and by handleCapturelyLink; stays set after openCallbackURL has
    // used it.
    std::optional<std::string> callbackURL;
};

DeepLinkState& state() {
    static auto* links = new DeepLinkState();  // script values stay with the runtime, for the process
    return *links;
}

// A slot the scripts never filled, or filled with null or undefined.
bool isEmpty(const ScriptValue& function) {
    return function.isAbsent() || function.isUndefined() || function.isNull();
}

// Compares whole path pieces, case included; part of a piece does not match.
bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The link as logged: the validation code of a "v" link is masked.
std::string loggableLink(const NSURL& url, const std::vector<std::string>& words) {
    const std::string& text = url.absoluteString();
    if (words.size() < 3 || words[0] != DeepLinkManager::DeepLinks::validateEmail) return text;
    // Length of everything from the path on; each +1 counts the '?' or '#'. For the path
    // "/v/12/34567" and the query "a=b" it is 11 + 4 = 15, so prefix ends just before the path and
    // rest is "?a=b".
    std::size_t tail = url.path().size() + (url.query() ? url.query()->size() + 1 : 0) +
                       (url.fragment() ? url.fragment()->size() + 1 : 0);
    std::string prefix = text.substr(0, text.size() - tail);
    std::string rest = text.substr(text.size() - tail + url.path().size());
    // Rebuild the path with its third non-empty piece replaced.
    std::string path;
    int piece = 0;
    std::size_t start = 0;
    const std::string& raw = url.path();
    while (start <= raw.size()) {
        std::size_t slash = raw.find('/', start);
        std::string segment =
            raw.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // The empty piece before the leading slash is not counted, since the test stops before the
        // increment: "/v/12/34567" has "v", "12" and "34567" as pieces 1 to 3 and becomes
        // "/v/12/<REDACTED>".
        if (!segment.empty() && ++piece == 3) segment = "<REDACTED>";
        path += segment;
        if (slash == std::string::npos) break;
        path += '/';
        start = slash + 1;
    }
    return prefix + path + rest;
}
}  // namespace

// The order of the checks decides who gets a link. True means it was taken, which includes a link
// with a query that matches no word or whose handler gave up over a missing parameter.
bool DeepLinkManager::handleUniversalLink(const std::shared_ptr<NSUserActivity>& activity) {
    if (!activity || activity->activityType() != NSUserActivityTypeBrowsingWeb) {
        DAVOLogManager::logInfo("`handleUniversalLink` was not NSUserActivityTypeBrowsingWeb");
        return false;
    }
    auto url = activity->webpageURL();
    if (!url) {
        DAVOLogManager::logInfo("`handleUniversalLink` had no url");
        return false;
    }
    std::vector<std::string> words = url->pathComponents();
    DAVOLogManager::logInfo("`handleUniversalLink` Received link click on URL: " + loggableLink(*url, words));

    if (auto host = url->host()) {
        // Comes before the sign-in check, so a link to an allowed host reaches the scripts for a
        // signed-out user too, and leaves open screens alone.
        if (contains(newHubDeeplinkAllowedHosts(), *host)) {
            VAVIVE::callFunction(callback(Slot::navigateToNewHubCallback), {Value(url->absoluteString())});
            return true;
        }
    }
    if (!isUserSignedIn()) return false;

    // Runs before the path is examined, so a link that is turned down further on has already
    // closed the screens.
    clearTheStage();

    // This word must come first in the path, because the two pieces after it are read by position;
    // the other words may stand anywhere.
    if (!words.empty() && words[0] == DeepLinks::validateEmail) {
        // The scripts need both the account and the code: a shorter link is not taken.
        if (words.size() < 3) return false;
        Value::Dictionary payload;
        payload.set("accountID", words[1]);
        payload.set("validateCode", words[2]);
        callWithPayload(Slot::validateEmailCallback, payload);
        return true;
    }
    if (contains(words, DeepLinks::chat)) {
        VAVIVE::callFunction(callback(Slot::chatUniversalLinkCallback));
        return true;
    }
    if (contains(words, DeepLinks::cards)) {
        VAVIVE::callFunction(callback(Slot::virtualCardCallback));
        return true;
    }
    std::vector<NSURLQueryItem> queryItems = url->queryItems();
    bool hasQuery = url->query().has_value();
    // Only an inbox link without a query ends here. One with a query goes on to the checks below
    // after its join request, and then answers true.
    if (contains(words, DeepLinks::inbox)) {
        if (!hasQuery) {
            VAVIVE::callFunction(callback(Slot::inboxUniversalLinkCallback));
            return true;
        }
        handleInboxJoinRequest(queryItems);
    }
    if (!hasQuery) {
        DAVOLogManager::logInfo("`handleUniversalLink` no query items, returning early");
        return false;
    }
    // One handler at most runs: if a path holds several of these words, the first in this order
    // wins.
    if (contains(words, DeepLinks::emailReportAction)) {
        handleGuidedReviewLink(queryItems);
    } else if (contains(words, DeepLinks::report)) {
        handleReportDeepLink(queryItems);
    } else if (contains(words, DeepLinks::capturely)) {
        handleCapturelyLink(queryItems);
    } else if (contains(words, DeepLinks::join)) {
        runShareableInviteLinkCallback(queryItems);
    } else if (contains(words, DeepLinks::promo)) {
        handlePromoLink(queryItems);
    }
    return true;
}

// An unset slot gives a default ScriptValue, so callers that must know whether a function is there
// test it with isEmpty.
ScriptValue DeepLinkManager::callback(Slot slot) {
    auto found = state().callbacks.find(slot);
    return found == state().callbacks.end() ? ScriptValue() : found->second;
}

// Replaces any earlier function; storing null or undefined makes isEmpty treat the slot as unset.
void DeepLinkManager::setCallback(Slot slot, const ScriptValue& function) {
    state().callbacks[slot] = function;
}

std::optional<std::string> DeepLinkManager::callbackURL() {
    return state().callbackURL;
}

void DeepLinkManager::setCallbackURL(std::optional<std::string> url) {
    state().callbackURL = std::move(url);
}

// Asks the scripts anew for each link and expects JSON text such as {"hosts":["a","b"]}. Any other
// answer gives an empty list, which no host matches.
std::vector<std::string> DeepLinkManager::newHubDeeplinkAllowedHosts() {
    std::vector<std::string> hosts;
    ScriptValue answer = VAVIVE::callFunction(callback(Slot::newHubDeeplinkAllowedHostsCallback), {});
    if (!answer.isString()) return hosts;
    auto parsed = Value::parseJSON(answer.toString());
    const Value* list = parsed && parsed->isDictionary() ? parsed->find("hosts") : nullptr;
    if (!list || !list->isArray()) return hosts;
    for (const Value& host : list->asArray()) {
        // One entry that is not a string voids the whole list, including the hosts already
        // collected.
        if (!host.isString()) return {};
        hosts.push_back(host.asString());
    }
    return hosts;
}

bool DeepLinkManager::isUserSignedIn() {
    return VAVIVE::callFunction(callback(Slot::isUserSignedInCallback)).toBool();
}

void DeepLinkManager::clearTheStage() {
    // The manager is closed only once it has booted, and the menu may be null.
    if (ReactNativeManager::shared().booted()) ReactNativeManager::shared().close();
    auto menu = ViewManager::getSlidingMenuViewController();
    if (menu && menu->isLeftPanelOpen()) menu->closeLeftPanel();
}

void DeepLinkManager::openCallbackURL() {
    const std::optional<std::string>& text = state().callbackURL;
    // A URL that was never set, is empty or does not parse ends in the same null and is only
    // logged.
    auto url = text && !text->empty() ? NSURL::URLWithString(*text) : nullptr;
    if (!url) {
        DAVOLogManager::logInfo("No callbackURL given");
        return;
    }
    UIApplication::sharedApplication().openURL(url, Value::Dictionary(), nullptr);
}

void DeepLinkManager::handleInboxJoinRequest(const std::vector<NSURLQueryItem>& queryItems) {
    std::string joinRequest = queryValue(queryItems, "joinRequest");
    if (joinRequest.empty()) return;
    Value::Dictionary payload;
    // The query value is itself JSON, so it is parsed and nested as an object instead of a string
    // within a string. Malformed JSON becomes an empty dictionary and the function is still
    // called.
    payload.set("joinRequest", Value(convertJSONStringToNSDictionary(joinRequest)));
    callWithPayload(Slot::inboxUniversalLinkCallback, payload);
}

void DeepLinkManager::handleGuidedReviewLink(const std::vector<NSURLQueryItem>& queryItems) {
    std::string reportID = queryValue(queryItems, "reportID");
    std::string action = queryValue(queryItems, "action");
    // An empty value counts as missing, because queryValue returns "" for both.
    if (reportID.empty() || action.empty()) {
        DAVOLogManager::logInfo(
            "handleGuidedReviewLink returned early due to missing paramters in the link. ");
        return;
    }
    Value::Dictionary payload;
    payload.set("reportID", reportID);
    payload.set("action", action);
    payload.set("isRequestFromDeepLink", true);
    callWithPayload(Slot::guidedReviewUniversalLinkCallback, payload);
}

// Accepts two forms: a "param" holding JSON goes to the guided review as an approval, while a
// plain "reportID" opens the report. If both are present, "param" wins.
void DeepLinkManager::handleReportDeepLink(const std::vector<NSURLQueryItem>& queryItems) {
    const char* missing = "handleReportDeepLink returned early due a missing parameter in the link. ";
    std::string param = queryValue(queryItems, "param");
    if (param.empty()) {
        std::string reportID = queryValue(queryItems, "reportID");
        if (reportID.empty()) {
            DAVOLogManager::logInfo(missing);
            return;
        }
        Value::Dictionary payload;
        payload.set("reportID", reportID);
        // Passed on as the link's text, "" when absent, whereas isWidgetStressTest becomes a real
        // boolean that is true only for the exact text "true".
        payload.set("shouldScrollToLastUnread", queryValue(queryItems, "shouldScrollToLastUnread"));
        payload.set("isRequestFromDeepLink", true);
        payload.set("isWidgetStressTest", queryValue(queryItems, "isWidgetStressTest") == "true");
        callWithPayload(Slot::viewReportUniversalLinkCallback, payload);
        return;
    }
    Value::Dictionary parsed = convertJSONStringToNSDictionary(param);
    const Value* pageReportID = parsed.find("pageReportID");
    // Malformed JSON arrives here as an empty dictionary and so ends as a missing parameter.
    if (!pageReportID) {
        DAVOLogManager::logInfo(missing);
        return;
    }
    Value::Dictionary payload;
    // Keeps its JSON type: a number stays a number, while a reportID from the query is text.
    payload.set("reportID", *pageReportID);
    payload.set("action", "approve");
    callWithPayload(Slot::guidedReviewUniversalLinkCallback, payload);
}

void DeepLinkManager::handleCapturelyLink(const std::vector<NSURLQueryItem>& queryItems) {
    ScriptValue function = callback(Slot::capturelyLinkCallback);
    // Checked before anything is stored, so without a function the earlier callback URL survives.
    if (isEmpty(function)) {
        DAVOLogManager::logInfo("No callback set for capturely deep link integration");
        return;
    }
    std::string email = queryValue(queryItems, "email");
    // Stored before the call, so the function can already use it. A link without one stores "",
    // which openCallbackURL treats as none.
    state().callbackURL = queryValue(queryItems, "callbackURL");
    std::string tag = queryValue(queryItems, "tag");
    std::string billable = queryValue(queryItems, "billable");
    VAVIVE::callFunction(function, {Value(tag), Value(email), Value(billable)});
}

void DeepLinkManager::runShareableInviteLinkCallback(const std::vector<NSURLQueryItem>& queryItems) {
    ScriptValue function = callback(Slot::shareablePolicyInviteLinkCallback);
    if (isEmpty(function)) {
        DAVOLogManager::logInfo("No callback set for shareable invite deep link integration");
        return;
    }
    std::string team = queryValue(queryItems, "team");
    if (team.empty()) {
        DAVOLogManager::logInfo(
            "runShareableInviteLinkCallback returned early due to empty policyID in the link.");
        return;
    }
    // Only the team is required; "thanks" arrives as "" when the link lacks it.
    VAVIVE::callFunction(function, {Value(team), Value(queryValue(queryItems, "thanks"))});
}

void DeepLinkManager::handlePromoLink(const std::vector<NSURLQueryItem>& queryItems) {
    // Any other code ends here without a log entry or a call.
    if (queryValue(queryItems, "promoCode") != "card") return;
    ScriptValue function = callback(Slot::showTallyvaneCardTasksCallback);
    if (isEmpty(function)) {
        DAVOLogManager::logAlert("No callback set for Tallyvane Card task deep link integration");
        return;
    }
    VAVIVE::callFunction(function);
}

// The first item with the name wins, and a missing item looks the same as one without a value.
std::string DeepLinkManager::queryValue(const std::vector<NSURLQueryItem>& queryItems,
                                        const std::string& name) {
    for (const auto& item : queryItems) {
        if (item.name == name) return item.value.value_or("");
    }
    return "";
}

Value::Dictionary DeepLinkManager::convertJSONStringToNSDictionary(const std::string& text) {
    std::string error;
    auto parsed = Value::parseJSON(text, &error);
    if (!parsed) {
        DAVOLogManager::logInfo(
            "`convertJSONStringToNSDictionary` unable to convert the JSON to NSDictionary: " + error);
        return {};
    }
    // Valid JSON of another kind, such as "[1,2]", also gives an empty dictionary, but without a
    // log entry.
    return parsed->isDictionary() ? parsed->asDictionary() : Value::Dictionary();
}

// The function receives a single string, for example {"accountID":"12","validateCode":"34567"},
// which the scripts must parse. If the payload cannot be written as JSON, the function is not
// called.
void DeepLinkManager::callWithPayload(Slot slot, const Value::Dictionary& payload) {
    std::string text;
    try {
        text = Value(payload).toJSON();
    } catch (const JSONWriteError& error) {
        DAVOLogManager::logInfo(std::string("`handleUniversalLink` unable to convert the value to json: ") +
                                error.what());
        return;
    }
    VAVIVE::callFunction(callback(slot), {Value(text)});
}
