#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The HTTP client behind the web-service requests, the downloads and the crash upload: a thin
// layer over libcurl. Every transfer runs on the client's one background thread (a curl multi
// handle shared by all clients, so connections are reused); completions are posted to the main
// queue. Statuses 200 to 299 are success, anything else a failure that still carries the
// response. Cookies are neither sent nor stored. Transport security: https everywhere, plain
// http only to loopback; a refused URL fails like any other transfer. A transfer that makes no
// progress for the configured time-out fails as timed out. Thread-safe.
class HTTPClient {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct FilePart {
        std::string name;      // form field name
        std::string fileName;  // file name of the part
        std::string mimeType;  // sent as given, an empty type included
        std::string data;
    };

    enum class Method { GET, POST };
    enum class BodyEncoding { Multipart, FormURLEncoded };

    struct Request {
        Method method = Method::GET;
        std::string url;
        // GET: appended to the URL's query; POST: the body's fields, in this order.
        Fields fields{};
        // POST with BodyEncoding::Multipart only; they follow the fields.
        std::vector<FilePart> files{};
        BodyEncoding encoding = BodyEncoding::Multipart;
        Fields headers{};

        // First value of a header, name compared without regard to case.
        std::optional<std::string> header(std::string_view name) const;
    };

    struct Response {
        long statusCode = 0;  // 0 when no response arrived
        Fields headers;       // of the final response, in the order received
        std::string body;

        std::optional<std::string> header(std::string_view name) const;
    };

    struct Error {
        enum class Code { Cancelled, TimedOut, BadURL, InsecureURL, BadStatus, Transport };
        Code code;
        std::string description;  // for people and logs; names no query or body
    };

    struct Configuration {
        std::string identifier;       // names the transfers of this client (diagnostics)
        double timeoutInterval = 60;  // seconds without progress before a transfer fails
        std::string userAgent{};      // sent as the User-Agent header; none when empty
    };

    // One transfer. Owned jointly by the caller and the client until its completion has run.
    class Task {
    public:
        enum class State { Running, Canceling, Completed };

        Task(std::uint64_t identifier, Request request);

        std::uint64_t taskIdentifier() const { return identifier_; }
        State state() const { return state_.load(); }
        // The request as sent (the URL before its query is added for a GET).
        const Request& currentRequest() const { return request_; }
        // Stops the transfer. Unless its completion has already begun to run, it reports
        // Error::Code::Cancelled; a second cancel changes nothing.
        void cancel();

    private:
        friend class HTTPClient;
        friend class HTTPTransferEngine;
        std::uint64_t identifier_;
        Request request_;
        std::atomic<State> state_{State::Running};
        std::atomic<bool> cancelRequested_{false};
    };

    using Completion = std::function<void(const std::shared_ptr<Task>& task, const Response& response,
                                          const std::optional<Error>& error)>;

    struct Result {
        Response response;
        std::optional<Error> error;
    };

    HTTPClient();
    explicit HTTPClient(Configuration configuration);
    const Configuration& configuration() const { return configuration_; }

    // Starts the transfer at once. The completion runs exactly once, on the main queue, and is
    // released there; it counts as background work of the main run loop until then.
    std::shared_ptr<Task> dataTask(Request request, Completion completion) const;
    // Runs the transfer and waits for its outcome: for background queues, never the main thread.
    Result sendSynchronousRequest(Request request) const;

private:
    std::shared_ptr<Task> makeTask(Request request) const;

    Configuration configuration_;
};
