/*
 * Runs the scripts' network requests and, while a load test is on, repeats them as mock requests.
 * performRequest reads the files, flattens and logs the parameters and starts the transfer through
 * executeRequest, whose completion ends in successCallback or failureCallback. A successful real
 * response may carry an X-Load-Test header, which sets or clears loadTest_ and so decides how many
 * duplicates later requests get. The mutex guards the request map and the number counter, and is
 * released before continuations, script callbacks and task cancellation run.
 */
#include "app/runtime/DAVONetworkRequestManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/QueryPairs.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/UTF8.h"

namespace {
// 2^53 - 1, up to which a script number, a double, holds every integer exactly. A larger request
// number could come back from a script as a different one.
constexpr DAVONetworkRequestManager::RequestNumber kLargestExactScriptInteger = (1ULL << 53) - 1;
constexpr std::size_t kLoggedErrorLength = 250;
constexpr std::size_t kTrimmedLength = 20;
constexpr double kTransferTimeout = 60;
const char* const kLoadTestHeader = "X-Load-Test";

// "data[user][password]" → "password"; nothing for a name without brackets.
std::optional<std::string> lastBracketedComponent(const std::string& field) {
    if (field.empty() || field.back() != ']') return std::nullopt;
    auto open = field.rfind('[');
    if (open == std::string::npos) return std::nullopt;
    // Two is taken off for the brackets: "data[pin]" has 9 characters with "[" at 4, so 9 - 4 - 2
    // = 3 characters from position 5 give "pin". "ids[]" gives an empty component, not nullopt.
    return field.substr(open + 1, field.size() - open - 2);
}

// "data[user][password]" → "data", "user", "password": the root and every bracketed part.
std::vector<std::string> nameComponents(const std::string& field) {
    std::vector<std::string> parts;
    auto open = field.find('[');
    // Without a bracket, open is npos, so the whole name becomes the only part and the loop is
    // skipped.
    parts.push_back(field.substr(0, open));
    while (open != std::string::npos) {
        auto close = field.find(']', open);
        // An unclosed bracket ends the split; the parts found so far are kept.
        if (close == std::string::npos) break;
        parts.push_back(field.substr(open + 1, close - open - 1));
        open = field.find('[', close);
    }
    return parts;
}

// Whether the log service masks a parameter of this name. Asked through the service itself, so
// the key list the scripts set is the one that counts.
bool logMasksKey(const std::string& key) {
    // The probe's value must not be null, because the log renders a null before it looks at the
    // key and the answer would be false for every name.
    Value::Dictionary probe;
    probe.set(key, Value(0));
    return DAVOLogManager::getSecureParamString(Value(std::move(probe))).find("<REDACTED>") !=
           std::string::npos;
}

// Lenient on purpose of the caller's zero test: a missing value, another kind or a text without
// leading digits gives 0. A text such as "12abc" gives 12, and one beyond the 64-bit range is held
// at its limit.
std::int64_t integerValue(const Value* value) {
    if (!value) return 0;
    if (value->isNumber()) return value->asInt64();
    if (value->isBool()) return value->asBool() ? 1 : 0;
    if (value->isString()) return std::strtoll(value->asString().c_str(), nullptr, 10);
    return 0;
}

// Tests only for null and undefined; it does not check that the value is a function.
bool isCallable(const ScriptValue& callback) {
    return !VAVIVE::jsValueIsNull(callback) && !VAVIVE::jsValueIsUndefined(callback);
}
}  // namespace

DAVONetworkRequestManager& DAVONetworkRequestManager::instance() {
    static auto* manager = new DAVONetworkRequestManager();  // thread-safe once; lives for the process
    return *manager;
}

// Numbers run from 1 to the limit and then start again at 1, passing over those still pending.
// Zero is never handed out, which leaves it free for performRequest to report an aborted request.
DAVONetworkRequestManager::RequestNumber DAVONetworkRequestManager::nextRequestNumber() {
    std::lock_guard lock(mutex_);
    do {
        lastRequestNumber_ = lastRequestNumber_ >= kLargestExactScriptInteger ? 1 : lastRequestNumber_ + 1;
    } while (requests_.count(lastRequestNumber_));
    return lastRequestNumber_;
}

// Returns the number of the real request, or 0 when a listed file cannot be read. In that case
// nothing is sent and the callback is not called, so the return value is the script's only sign.
// Duplicates are not reported to the caller.
DAVONetworkRequestManager::RequestNumber DAVONetworkRequestManager::performRequest(
    const std::string& method, const std::string& url, const std::optional<Value>& params, const Value& files,
    bool handleHtmlResponse, const ScriptValue& callback, const std::optional<Value>& secureParams) {
    FileDataMap fileData;
    if (files.isArray()) {
        for (const Value& entry : files.asArray()) {
            const Value* pathValue = entry.find("path");
            std::string path = pathValue && pathValue->isString() ? pathValue->asString() : std::string();
            std::optional<std::string> bytes;
            if (!path.empty()) bytes = DAVOFileOperations::readDataOfFile(path);
            // An entry without a path, or with an empty one, counts as unreadable and aborts the
            // request just the same.
            if (!bytes) {
                DAVOLogManager::logInfo(DAVOLogManager::logMessage(
                    "Couldn't get contents of file at path '%@'. Aborting.", {path}));
                return 0;
            }
            // A file without a field name has nowhere to go in the form.
            const Value* name = entry.find("paramName");
            if (!name || !name->isString()) continue;
            auto same = std::find_if(fileData.begin(), fileData.end(),
                                     [&](const auto& file) { return file.first == name->asString(); });
            if (same != fileData.end()) {
                // The later of two files with the same field name wins but keeps the earlier one's
                // place.
                same->second = std::move(*bytes);
            } else {
                fileData.emplace_back(name->asString(), std::move(*bytes));
            }
        }
    }

    // Missing or non-dictionary parameters become an empty dictionary, so the steps below need no
    // special case.
    Value flattened =
        params && params->isDictionary() ? QueryPairs::pairs(*params) : Value(Value::Dictionary());
    logNetworkCall(method, url, flattened, secureParams);
    RequestNumber requestNumber =
        executeRequest(url, method, flattened, fileData, handleHtmlResponse, callback, nullptr, false);

    // The count comes from the header of an earlier response; the reply to the request just
    // started can only affect later ones.
    int duplicates = getDuplicateRequestCount();
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("Executing %d duplicate requests", {duplicates}));
    if (duplicates >= 1)
        duplicateMockRequest(url, method, flattened, fileData, handleHtmlResponse, duplicates);
    return requestNumber;
}

// Starts one transfer and returns its number without waiting for the reply. Real and mock requests
// both take this path, so both get a number and an entry in requests_.
DAVONetworkRequestManager::RequestNumber DAVONetworkRequestManager::executeRequest(
    const std::string& url, const std::string& method, const Value& params, const FileDataMap& files,
    bool handleHtmlResponse, const ScriptValue& callback, MockContinuation mockCallback, bool isMockRequest) {
    // A client per transfer; they share the one transfer thread and its connections.
    HTTPClient client(
        HTTPClient::Configuration{"download-task", kTransferTimeout, AppConfiguration::userAgent()});

    HTTPClient::Request request;
    request.url = url;
    if (params.isDictionary()) {
        for (const auto& [field, value] : params.asDictionary())
            request.fields.emplace_back(field, value.description());
    }
    if (isMockRequest) request.headers.emplace_back("X-Mock-Request", "true");
    // The comparison is exact, and files are attached only for POST; for another method they are
    // left out and request.method keeps its default.
    if (method == "POST") {
        request.method = HTTPClient::Method::POST;
        request.encoding = HTTPClient::BodyEncoding::Multipart;
        for (const auto& [field, bytes] : files) request.files.push_back({field, field, "", bytes});
    }

    // The number is drawn before the task is made because the completion handler carries it, by
    // value, to find the entry it has to remove.
    RequestContext context{nextRequestNumber(), isMockRequest};
    auto task = client.dataTask(
        std::move(request),
        [this, context, callback, mockCallback](const TaskPointer& task, const HTTPClient::Response& response,
                                                const std::optional<HTTPClient::Error>& error) {
            if (error) {
                failureCallback(task, *error, context, callback, mockCallback);
            } else {
                successCallback(response, task, context, callback, mockCallback);
            }
        });
    {
        std::lock_guard lock(mutex_);
        requests_[context.requestID] = task;
    }
    return context.requestID;
}

// Removes the entry before anything else, so a script asking from its callback no longer sees the
// request as pending. The lock ends with that block because the continuation starts the next mock
// request, which needs the mutex again.
void DAVONetworkRequestManager::successCallback(const HTTPClient::Response& response, const TaskPointer& task,
                                                const RequestContext& blockParcel,
                                                const ScriptValue& callback,
                                                const MockContinuation& mockCallback) {
    {
        std::lock_guard lock(mutex_);
        requests_.erase(blockParcel.requestID);
    }
    if (mockCallback) mockCallback(task);
    // A mock reply ends here: it neither changes the load test nor reaches a script.
    if (blockParcel.isMockRequest) return;
    // Done before the callback, so requests the script starts from inside it already follow the
    // new load test setting.
    handleLoadTestResponse(response);
    if (!isCallable(callback)) return;
    // A body that is not valid UTF-8 cannot become a script string, so the script gets undefined
    // in its place. The leading false in the call means that no error occurred.
    Value body = UTF8::isValid(response.body) ? Value(response.body) : VAVIVE::jsUndefined().toWrappedValue();
    VAVIVE::callFunction(callback, {Value(false), body});
}

void DAVONetworkRequestManager::failureCallback(const TaskPointer& task, const HTTPClient::Error& error,
                                                const RequestContext& blockParcel,
                                                const ScriptValue& callback,
                                                const MockContinuation& mockCallback) {
    {
        std::lock_guard lock(mutex_);
        requests_.erase(blockParcel.requestID);
    }
    // Cancelling is silent: no log line and no script callback. Returning before the continuation
    // also ends a chain of duplicates when its current request is cancelled.
    if (error.code == HTTPClient::Error::Code::Cancelled) return;
    // Any other failure still starts the next duplicate, so one failed mock request does not cut
    // the load test short.
    if (mockCallback) mockCallback(task);
    if (blockParcel.isMockRequest) return;
    std::string description =
        error.description.substr(0, UTF8::prefixLength(error.description, kLoggedErrorLength));
    DAVOLogManager::logInfo(
        DAVOLogManager::logMessage("Network request failed with error: %@", {description}));
    // The script learns only that the request failed; the error's text goes to the log.
    if (isCallable(callback)) VAVIVE::callFunction(callback, {Value(true)});
}

void DAVONetworkRequestManager::cancelRequest(RequestNumber requestNumber) {
    TaskPointer task;
    {
        std::lock_guard lock(mutex_);
        // The task is copied out so that cancel runs without the lock, which failureCallback
        // needs. The entry is not removed here; that happens when the cancelled task reports its
        // failure, and until then the request counts as pending.
        if (auto it = requests_.find(requestNumber); it != requests_.end()) task = it->second;
    }
    if (task) {
        task->cancel();
        return;
    }
    DAVOLogManager::logInfo(DAVOLogManager::logMessage(
        "Tried to cancel request #%lu but it doesn't exist or is already complete", {requestNumber}));
}

void DAVONetworkRequestManager::cancelAllRequests() {
    // The numbers are collected first because cancelRequest takes the mutex itself and the map may
    // change between calls. Requests started after this copy, such as the next duplicate in a
    // chain, are not cancelled, and one that finishes meanwhile only produces cancelRequest's log
    // line.
    std::vector<RequestNumber> numbers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& entry : requests_) numbers.push_back(entry.first);
    }
    for (RequestNumber number : numbers) cancelRequest(number);
}

bool DAVONetworkRequestManager::shouldNotLogNetworkRequest(const std::string& url) {
    // Matches "Log" anywhere in the address and minds the case, so "SendLog" and "Login" are both
    // skipped while "catalog" is not.
    return url.find("Log") != std::string::npos;
}

// Builds a masked copy of the parameters for the log; the values that are sent stay untouched. The
// log's own sensitive keys come first, then the caller's rule "hide", then "trim". A rule under
// the full field name is preferred to one under the last bracketed part.
void DAVONetworkRequestManager::logNetworkCall(const std::string& method, const std::string& url,
                                               const Value& encodedParams,
                                               const std::optional<Value>& secureParams) {
    if (shouldNotLogNetworkRequest(url)) return;
    Value::Dictionary masked;
    if (encodedParams.isDictionary()) {
        for (const auto& [field, value] : encodedParams.asDictionary()) {
            std::string text = value.description();
            auto component = lastBracketedComponent(field);
            const Value* rule = secureParams ? secureParams->find(field) : nullptr;
            // A nested field is masked by its own name too: {"data": {"pin": …}} flattens to "data[pin]".
            if ((!rule || !rule->isString()) && component && secureParams)
                rule = secureParams->find(*component);
            // A secret nested anywhere below a sensitive name is masked too: {"password": {"new": …}}
            // flattens to "password[new]", {"authToken": […]} to "authToken[0]".
            auto components = nameComponents(field);
            // Tested before the rules, so a "trim" rule cannot let the start of a sensitive value
            // into the log.
            if (std::any_of(components.begin(), components.end(), logMasksKey)) {
                text = "<REDACTED>";
            } else if (rule && rule->isString() && rule->asString() == "hide") {
                text = "xxxxx";
            } else if (rule && rule->isString() && rule->asString() == "trim") {
                // The dots are added even when nothing was cut: "abc" is logged as "abc...".
                text = text.substr(0, UTF8::prefixLength(text, kTrimmedLength)) + "...";
            }
            masked.set(field, Value(std::move(text)));
        }
    }
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("Starting network call with method: %@", {method}),
                            Value(std::move(masked)));
}

// Accepts exactly the 19-character form and reads it as UTC, whatever the device's time zone.
// Fractions of a second or a zone suffix make it fail.
std::optional<std::chrono::system_clock::time_point> DAVONetworkRequestManager::parseLoadTestDate(
    const std::string& text) {
    // yyyy-MM-dd'T'HH:mm:ss
    static const char* pattern = "dddd-dd-ddTdd:dd:dd";
    // The equal length also lets the loop index the text and the pattern together.
    if (text.size() != std::char_traits<char>::length(pattern)) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(text[i]));
        // A "d" in the pattern asks for a digit, and any other character must match itself. The
        // std::stoi calls below rely on this: they get nothing but digits and cannot throw.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return std::nullopt;
    }
    std::tm fields{};
    fields.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    fields.tm_mon = std::stoi(text.substr(5, 2)) - 1;
    fields.tm_mday = std::stoi(text.substr(8, 2));
    fields.tm_hour = std::stoi(text.substr(11, 2));
    fields.tm_min = std::stoi(text.substr(14, 2));
    fields.tm_sec = std::stoi(text.substr(17, 2));
    // The copy is needed because timegm rewrites its argument. For "2023-02-30T00:00:00" it turns
    // month 1, day 30 into month 2, day 2, the comparison fails and the date is refused. A seconds
    // value of 60 is refused in the same way.
    std::tm asGiven = fields;
    std::time_t seconds = timegm(&fields);
    // timegm normalises out-of-range fields; a date that changes on the way is not a date.
    if (fields.tm_year != asGiven.tm_year || fields.tm_mon != asGiven.tm_mon ||
        fields.tm_mday != asGiven.tm_mday || fields.tm_hour != asGiven.tm_hour ||
        fields.tm_min != asGiven.tm_min || fields.tm_sec != asGiven.tm_sec) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

// Each successful real response decides the load test anew. A missing header, or one that fails
// any check below, clears the setting, so a server ends the test simply by leaving the header out.
void DAVONetworkRequestManager::handleLoadTestResponse(const HTTPClient::Response& response) {
    auto header = response.header(kLoadTestHeader);
    if (!header || header->empty()) {
        loadTest_.reset();
        return;
    }
    auto parsed = Value::parseJSON(*header);
    if (!parsed || !parsed->isDictionary()) {
        loadTest_.reset();
        DAVOLogManager::logAlert(DAVOLogManager::logMessage("Error when parsing the X-Load-Test header: %@",
                                                            {parsed ? parsed->description() : "(null)"}));
        return;
    }
    std::int64_t multiplier = integerValue(parsed->find("multiplier"));
    const Value* expire = parsed->find("expire");
    // Zero also stands for a multiplier that is missing or not numeric. A multiplier of 1 or below
    // zero passes here but gives no duplicates in getDuplicateRequestCount.
    if (multiplier == 0 || !expire) {
        loadTest_.reset();
        DAVOLogManager::logAlert(
            DAVOLogManager::logMessage("Error when accessing the X-Load-Test header: %@", {*parsed}));
        return;
    }
    // An expire value that is not a string takes the same path as a malformed date.
    auto date = expire->isString() ? parseLoadTestDate(expire->asString()) : std::nullopt;
    if (!date) {
        loadTest_.reset();
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "Error when parsing the expiration header value: %@", {expire->description()}));
        return;
    }
    DAVOLogManager::logAlert(
        DAVOLogManager::logMessage("Successfully parsed the X-Load-Test header: %@", {*parsed}));
    // A date already past is stored as well; the expiry is checked when duplicates are counted.
    loadTest_ = LoadTest{multiplier, *date};
}

// The multiplier counts the real request too, so 5 means 4 duplicates. The moment of expiry itself
// is already too late.
int DAVONetworkRequestManager::getDuplicateRequestCount() {
    if (!loadTest_ || loadTest_->multiplier <= 1) return 0;
    if (std::chrono::system_clock::now() >= loadTest_->expire) return 0;
    // The multiplier has 64 bits and the result is an int, so the difference is capped before the
    // cast: 5000000000 gives 2147483647.
    return static_cast<int>(
        std::min<std::int64_t>(loadTest_->multiplier - 1, std::numeric_limits<int>::max()));
}

// Sends the duplicates one after another, each started by the completion of the one before. With 3
// remaining, the first carries a continuation for 2, the second one for 1, and the third none,
// which ends the chain.
void DAVONetworkRequestManager::duplicateMockRequest(const std::string& url, const std::string& method,
                                                     const Value& params, const FileDataMap& files,
                                                     bool handleHtmlResponse, int loadTestRequestsRemaining) {
    MockContinuation next;
    if (loadTestRequestsRemaining >= 2) {
        // Everything is captured by value because the continuation runs after this call has
        // returned.
        next = [this, url, method, params, files, handleHtmlResponse,
                loadTestRequestsRemaining](const TaskPointer&) {
            duplicateMockRequest(url, method, params, files, handleHtmlResponse,
                                 loadTestRequestsRemaining - 1);
        };
    }
    // sync returns once the block has run, which is why it may capture locals by reference. It
    // waits only for the transfer to be started, not for its reply.
    DispatchQueue::global(DispatchQueue::Priority::Background).sync([&] {
        executeRequest(url, method, params, files, handleHtmlResponse, ScriptValue(), next, true);
    });
}

bool DAVONetworkRequestManager::hasPendingRequest(RequestNumber requestNumber) const {
    std::lock_guard lock(mutex_);
    // True from the moment executeRequest stores the task until a completion callback removes it.
    return requests_.count(requestNumber) != 0;
}

std::size_t DAVONetworkRequestManager::pendingRequestCount() const {
    std::lock_guard lock(mutex_);
    // Mock requests are counted along with real ones.
    return requests_.size();
}
