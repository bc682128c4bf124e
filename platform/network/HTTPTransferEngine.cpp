/*
 * Runs HTTP transfers on one thread around a curl multi handle. submit() and cancel() leave their
 * work in queues under mutex_, set pending_ and wake the thread. Each round of run() takes both
 * queues, turns submissions into curl handles with begin(), lets curl move data, passes finished
 * handles to complete() and ends stalled ones. Cancellation, failure to start, time-out and
 * completion all end in finish(), which releases the curl objects, drops the Transfer and then
 * calls the delivery. transfers_ and idleHandles_ have no lock because only the engine thread
 * touches them.
 */
#include "platform/network/HTTPTransferEngine.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include "platform/network/CurlLibrary.h"
#include "platform/network/TransportSecurity.h"

namespace {
using Clock = std::chrono::steady_clock;

// Handles that finish() keeps for begin() to reuse; when this many are idle, further ones are
// closed.
constexpr std::size_t kMaximumIdleHandles = 8;
// Declared long because curl's option call is variadic and reads this option as a long.
constexpr long kMaximumRedirects = 10;
// Upper bound for one sleep; wake() cuts it short when work is queued.
constexpr long kIdlePollMilliseconds = 60000;
// How long the thread looks for new work before it sleeps once it has none: a request that
// follows another's completion (the usual pattern) then starts without a wake-up.
constexpr auto kIdleSpin = std::chrono::microseconds(50);

using Error = HTTPClient::Error;

// Takes an unsigned char because isalnum is undefined for negative values, which bytes above 0x7F
// would be as plain char.
bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Form encoding of one field or value: everything but the unreserved characters escaped.
std::string formEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works byte by byte, so a UTF-8 character gives several escapes: "é" (C3 A9) becomes %C3%A9,
    // and a space becomes %20 rather than a plus sign.
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// Joins the pairs in their given order and keeps duplicates: {a, 1 2} and {b, x&y} give
// a=1%202&b=x%26y.
std::string formEncoded(const HTTPClient::Fields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += formEncoded(name) + "=" + formEncoded(value);
    }
    return out;
}

// begin() uses this to skip request headers that would otherwise spill over into further header
// lines.
bool hasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Strips the line ending that curl leaves on each header line along with the padding: "
// text/html\r\n" gives "text/html", and text made of blanks alone gives an empty string.
std::string trimmed(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// Wording for the error message in complete(), so 404 reads "Request failed: not found (404)".
std::string reasonPhrase(long status) {
    switch (status) {
        case 400:
            return "bad request";
        case 401:
            return "unauthorized";
        case 403:
            return "forbidden";
        case 404:
            return "not found";
        case 405:
            return "method not allowed";
        case 408:
            return "request timeout";
        case 409:
            return "conflict";
        case 413:
            return "payload too large";
        case 429:
            return "too many requests";
        case 500:
            return "internal server error";
        case 502:
            return "bad gateway";
        case 503:
            return "service unavailable";
        case 504:
            return "gateway timeout";
        default:
            return "unacceptable status";
    }
}
}  // namespace

// State of one transfer, from begin() to finish(). curl holds raw pointers to this object and to
// its buffers, so it must not move; transfers_ therefore stores it through a unique_ptr, and
// growing the vector leaves the address unchanged.
struct HTTPTransferEngine::Transfer {
    std::shared_ptr<HTTPClient::Task> task;
    Delivery delivery;
    double timeoutInterval = 0;
    std::string userAgent;
    CURL* easy = nullptr;
    bool added = false;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string postFields;
    HTTPClient::Response response;
    // Time of the last sign of progress; expireIdleTransfers() measures the time-out from here, so
    // a long transfer that keeps moving does not expire.
    Clock::time_point lastActivity = Clock::now();
    curl_off_t downloaded = 0;
    curl_off_t uploaded = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        transfer->response.body.append(data, size * count);
        transfer->lastActivity = Clock::now();
        // Must equal the number of bytes offered, as curl aborts the transfer on any other count.
        return size * count;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        transfer->lastActivity = Clock::now();
        // Each response (an interim one, a redirect) starts with its status line; keep the last.
        if (line.rfind("HTTP/", 0) == 0) {
            transfer->response.headers.clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            transfer->response.headers.emplace_back(trimmed(line.substr(0, colon)),
                                                    trimmed(line.substr(colon + 1)));
        }
        return size * count;
    }

    // curl also calls this while nothing moves, so only a change in a byte count renews
    // lastActivity; renewing it on each call would keep a stalled transfer alive.
    static int onProgress(void* self, curl_off_t, curl_off_t downloadedNow, curl_off_t,
                          curl_off_t uploadedNow) {
        auto* transfer = static_cast<Transfer*>(self);
        if (downloadedNow != transfer->downloaded || uploadedNow != transfer->uploaded) {
            transfer->downloaded = downloadedNow;
            transfer->uploaded = uploadedNow;
            transfer->lastActivity = Clock::now();
        }
        // Any other value would make curl abort the transfer.
        return 0;
    }
};

HTTPTransferEngine& HTTPTransferEngine::shared() {
    static auto* engine = new HTTPTransferEngine();  // its thread serves the process until it ends
    return *engine;
}

HTTPTransferEngine::HTTPTransferEngine() : curl_(CurlLibrary::shared()) {
    if (!curl_) return;  // every submission fails at once
    // Set before the thread starts, since run() reads multi_ straight away.
    multi_ = curl_->multiInit();
    thread_ = std::thread([this] { run(); });
    thread_.detach();
}

// Needs curl_ to be loaded, which submit() and cancel() check first. A wake-up sent while the
// thread is not polling is remembered and makes its next poll return at once, so none is lost
// between the queue check and the sleep.
void HTTPTransferEngine::wake() {
    curl_->multiWakeup(static_cast<CURLM*>(multi_));
}

void HTTPTransferEngine::submit(std::shared_ptr<HTTPClient::Task> task,
                                const HTTPClient::Configuration& configuration, Delivery delivery) {
    if (!curl_) {
        // Runs on the caller's thread, before submit() returns, because there is no engine thread
        // in this case.
        delivery({}, Error{Error::Code::Transport, "The network library could not be loaded."});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        submissions_.push_back({std::move(task), configuration, std::move(delivery)});
    }
    // Set after the push: run() clears the flag under the lock as it takes the queues, so a late
    // set costs at most one spare round, while the reverse order could leave queued work with the
    // flag down.
    pending_ = true;
    wake();
}

void HTTPTransferEngine::cancel(std::uint64_t taskIdentifier) {
    if (!curl_) return;
    {
        std::lock_guard lock(mutex_);
        // Being a set, it folds repeated cancels of one task into a single entry.
        cancellations_.insert(taskIdentifier);
    }
    pending_ = true;
    wake();
}

void HTTPTransferEngine::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::vector<Submission> incoming;
        std::unordered_set<std::uint64_t> cancelled;
        {
            // The lock is released before any delivery runs, so a delivery may itself call
            // submit() or cancel() without locking mutex_ twice on one thread.
            std::lock_guard lock(mutex_);
            pending_ = false;
            incoming.swap(submissions_);
            cancelled.swap(cancellations_);
        }
        // Submissions go before cancellations, so a task submitted and cancelled within the same
        // round is already in transfers_ when its identifier is looked up.
        for (auto& submission : incoming) begin(std::move(submission));
        for (std::uint64_t identifier : cancelled) {
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& t) { return t->task->taskIdentifier() == identifier; });
            // No match means the transfer has ended or has not been submitted yet; the identifier
            // is then dropped.
            if (it != transfers_.end())
                finish(it->get(), {}, Error{Error::Code::Cancelled, "The request was cancelled."});
        }

        int running = 0;
        // The Transfer callbacks run inside this call, on this thread, so they need no lock.
        curl_->multiPerform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_->multiInfoRead(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because the message is no longer valid once finish()
            // has removed its handle from the multi handle.
            if (transfer) complete(transfer, message->data.result);
        }
        // Comes after the completions, so a transfer that has just finished is not reported as
        // timed out.
        expireIdleTransfers();
        // With transfers in flight the spin is skipped, as their sockets and wake() both end the
        // poll.
        if (transfers_.empty() && spinForWork()) continue;
        curl_->multiPoll(multi, nullptr, 0, static_cast<int>(pollTimeoutMilliseconds()), nullptr);
    }
}

bool HTTPTransferEngine::spinForWork() const {
    auto until = Clock::now() + kIdleSpin;
    do {
        if (pending_) return true;
    } while (Clock::now() < until);
    return false;
}

void HTTPTransferEngine::begin(Submission submission) {
    auto owned = std::make_unique<Transfer>();
    Transfer* transfer = owned.get();
    transfer->task = std::move(submission.task);
    transfer->delivery = std::move(submission.delivery);
    transfer->timeoutInterval = submission.configuration.timeoutInterval;
    transfer->userAgent = std::move(submission.configuration.userAgent);
    // Stored before the checks below because finish() erases the transfer from this list. After
    // any finish() call the pointer is dead, hence the return that follows each one.
    transfers_.push_back(std::move(owned));

    const HTTPClient::Request& request = transfer->task->currentRequest();
    // run() drops a cancellation that matches no transfer, so the task's own flag is checked as
    // well before any handle is taken.
    if (transfer->task->cancelRequested_) {
        finish(transfer, {}, Error{Error::Code::Cancelled, "The request was cancelled."});
        return;
    }
    TransportSecurity::Decision decision = TransportSecurity::evaluate(request.url);
    if (decision.verdict == TransportSecurity::Verdict::Malformed) {
        finish(transfer, {}, Error{Error::Code::BadURL, decision.reason});
        return;
    }
    if (decision.verdict == TransportSecurity::Verdict::Insecure) {
        finish(transfer, {}, Error{Error::Code::InsecureURL, decision.reason});
        return;
    }

    transfer->url = request.url;
    if (request.method == HTTPClient::Method::GET && !request.fields.empty()) {
        // Appended as text: curl's URL parser rewrites escapes in lower-case hex, and servers
        // that sign or compare query strings expect the upper case every other client sends.
        std::string& url = transfer->url;
        std::string fragment;
        // The fragment is cut off and put back after the query: "/p?a=1#top" with b=2 becomes
        // "/p?a=1&b=2#top".
        if (auto hash = url.find('#'); hash != std::string::npos) {
            fragment = url.substr(hash);
            url.erase(hash);
        }
        auto mark = url.find('?');
        if (mark == std::string::npos) {
            url += '?';
        } else if (mark + 1 < url.size() && url.back() != '&') {
            url += '&';
        }
        url += formEncoded(request.fields) + fragment;
    }

    CURL* easy = nullptr;
    // An idle handle was reset by finish(), so it carries no options from its last transfer and
    // each one is set again below.
    if (!idleHandles_.empty()) {
        easy = static_cast<CURL*>(idleHandles_.back());
        idleHandles_.pop_back();
    } else {
        easy = curl_->easyInit();
    }
    if (!easy) {
        finish(transfer, {}, Error{Error::Code::Transport, "The transfer could not be created."});
        return;
    }
    transfer->easy = easy;

    curl_->easySetopt(easy, CURLOPT_URL, transfer->url.c_str());
    // Lets run() get from a finished curl handle back to its Transfer.
    curl_->easySetopt(easy, CURLOPT_PRIVATE, transfer);
    // Keeps curl from using signals, which are process-wide and do not suit a transfer on a
    // background thread.
    curl_->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect must not lead a secure transfer onto plain http.
    curl_->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easySetopt(easy, CURLOPT_MAXREDIRS, kMaximumRedirects);
    curl_->easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (!transfer->userAgent.empty()) curl_->easySetopt(easy, CURLOPT_USERAGENT, transfer->userAgent.c_str());
    curl_->easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_->easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_->easySetopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_->easySetopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_->easySetopt(easy, CURLOPT_HEADERDATA, transfer);
    curl_->easySetopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_->easySetopt(easy, CURLOPT_XFERINFODATA, transfer);
    // Progress calls are off by default, and without them onProgress would not run.
    curl_->easySetopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Loopback never goes through a proxy.
    if (decision.loopback) curl_->easySetopt(easy, CURLOPT_NOPROXY, "*");

    // Waiting for "100 Continue" only delays uploads.
    transfer->headers = curl_->slistAppend(transfer->headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        // A colon in the name would shift the split: name "A:B" with value "c" would arrive as
        // header "A" with value "B: c". Such headers are left out and the request still goes
        // ahead.
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value) || name.find(':') != std::string::npos)
            continue;
        // curl copies the text, so the temporary string may go; the list itself belongs to the
        // transfer until finish() frees it.
        transfer->headers = curl_->slistAppend(transfer->headers, (name + ": " + value).c_str());
    }
    curl_->easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (request.method == HTTPClient::Method::GET) {
        curl_->easySetopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.encoding == HTTPClient::BodyEncoding::FormURLEncoded) {
        // Kept in the transfer because curl does not copy POSTFIELDS and reads the buffer while
        // sending.
        transfer->postFields = formEncoded(request.fields);
        curl_->easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                          static_cast<curl_off_t>(transfer->postFields.size()));
        curl_->easySetopt(easy, CURLOPT_POSTFIELDS, transfer->postFields.c_str());
    } else {
        // Multipart is the one branch that sends request.files. curl copies names and data into
        // the parts, with explicit sizes, so binary content may contain zero bytes.
        transfer->mime = curl_->mimeInit(easy);
        for (const auto& [name, value] : request.fields) {
            curl_mimepart* part = curl_->mimeAddpart(transfer->mime);
            curl_->mimeName(part, name.c_str());
            curl_->mimeData(part, value.data(), value.size());
        }
        for (const auto& file : request.files) {
            curl_mimepart* part = curl_->mimeAddpart(transfer->mime);
            curl_->mimeName(part, file.name.c_str());
            curl_->mimeFilename(part, file.fileName.c_str());
            curl_->mimeType(part, file.mimeType.c_str());
            curl_->mimeData(part, file.data.data(), file.data.size());
        }
        curl_->easySetopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    }

    // Restarts the idle clock, so time spent preparing the request does not count towards its
    // time-out.
    transfer->lastActivity = Clock::now();
    if (curl_->multiAddHandle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        finish(transfer, {}, Error{Error::Code::Transport, "The transfer could not be started."});
        return;
    }
    // Set only on success, so that finish() does not remove a handle the multi handle never
    // accepted.
    transfer->added = true;
}

void HTTPTransferEngine::complete(Transfer* transfer, int code) {
    auto result = static_cast<CURLcode>(code);
    // Taken out first because finish() destroys the transfer. Whatever arrived before a failure is
    // delivered together with the error.
    HTTPClient::Response response = std::move(transfer->response);
    if (result == CURLE_OK) {
        curl_->easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        std::optional<Error> error;
        // A status outside 200 to 299 is an error, yet the response goes with it, so the receiver
        // can still read the headers and body.
        if (response.statusCode < 200 || response.statusCode > 299) {
            error = Error{Error::Code::BadStatus, "Request failed: " + reasonPhrase(response.statusCode) +
                                                      " (" + std::to_string(response.statusCode) + ")"};
        }
        finish(transfer, std::move(response), std::move(error));
        return;
    }
    Error error{Error::Code::Transport,
                transfer->errorBuffer[0] ? transfer->errorBuffer : curl_->easyStrerror(result)};
    // Comes from curl's own limits, such as the one on connecting; a lack of progress is caught by
    // expireIdleTransfers().
    if (result == CURLE_OPERATION_TIMEDOUT) {
        error = Error{Error::Code::TimedOut, "The request timed out."};
    } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
        error = Error{Error::Code::InsecureURL,
                      "The transport security policy requires a secure connection; refused a redirect to an "
                      "insecure address."};
    }
    finish(transfer, std::move(response), std::move(error));
}

void HTTPTransferEngine::finish(Transfer* transfer, HTTPClient::Response response,
                                std::optional<HTTPClient::Error> error) {
    if (transfer->easy) {
        // The handle must leave the multi handle before it is reset, reused or closed.
        if (transfer->added) curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), transfer->easy);
        curl_->easyReset(transfer->easy);
        if (idleHandles_.size() < kMaximumIdleHandles) {
            idleHandles_.push_back(transfer->easy);
        } else {
            curl_->easyCleanup(transfer->easy);
        }
    }
    // Freed after the reset, when the handle no longer refers to the parts or the header list.
    if (transfer->mime) curl_->mimeFree(transfer->mime);
    if (transfer->headers) curl_->slistFreeAll(transfer->headers);

    // Moved out because the erase below destroys the transfer. The delivery runs last, when the
    // engine's lists are already consistent.
    Delivery delivery = std::move(transfer->delivery);
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t.get() == transfer; });
    if (it != transfers_.end()) transfers_.erase(it);
    if (delivery) delivery(std::move(response), std::move(error));
}

void HTTPTransferEngine::expireIdleTransfers() {
    auto now = Clock::now();
    // Collected first, since finish() erases from transfers_ and would break the loop over it.
    std::vector<Transfer*> expired;
    for (const auto& transfer : transfers_) {
        auto idle = std::chrono::duration<double>(now - transfer->lastActivity).count();
        // An interval of 0 is met by any idle time, so such a transfer expires at its first check.
        if (idle >= transfer->timeoutInterval) expired.push_back(transfer.get());
    }
    for (Transfer* transfer : expired)
        finish(transfer, {}, Error{Error::Code::TimedOut, "The request timed out."});
}

long HTTPTransferEngine::pollTimeoutMilliseconds() const {
    if (transfers_.empty()) return kIdlePollMilliseconds;
    auto now = Clock::now();
    double soonest = kIdlePollMilliseconds / 1000.0;
    for (const auto& transfer : transfers_) {
        double idle = std::chrono::duration<double>(now - transfer->lastActivity).count();
        // The transfer closest to its limit sets the sleep: an interval of 60 s with 59.5 s idle
        // leaves 0.5 s.
        soonest = std::min(soonest, transfer->timeoutInterval - idle);
    }
    // The extra millisecond makes up for the cut-off fraction, so the thread wakes after the limit
    // and not just before it: 0.5 s gives 501. A limit already passed gives 0.
    return std::max(0L, static_cast<long>(soonest * 1000.0) + 1);
}
