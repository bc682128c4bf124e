#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

// A real HTTP server on 127.0.0.1 for tests, on a free port, started by the constructor and
// stopped by the destructor. It records every request it receives and answers with the reply
// set for the request's path (404 for paths without one). Thread-safe.
class LocalHTTPServer {
public:
    struct FilePart {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    struct RecordedRequest {
        std::string method;
        std::string path;                                // without the query
        std::string query;                               // the query as sent, undecoded
        std::multimap<std::string, std::string> params;  // query, or url-encoded body fields
        std::vector<FilePart> parts;                     // multipart body, fields and files in order
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        bool multipart = false;

        std::optional<std::string> header(const std::string& name) const;
        std::optional<std::string> param(const std::string& name) const;
        const FilePart* part(const std::string& name) const;
    };

    struct Reply {
        Reply(int status = 200, std::string body = {},
              std::vector<std::pair<std::string, std::string>> headers = {})
            : status(status), body(std::move(body)), headers(std::move(headers)) {}
        int status;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    using Handler = std::function<Reply(const RecordedRequest&)>;

    LocalHTTPServer();
    ~LocalHTTPServer();

    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;
    int port() const { return port_; }

    void reply(const std::string& path, Reply reply);
    void handle(const std::string& path, Handler handler);
    // Requests to the path wait, without an answer, until releaseHanging() or the server stops.
    void hang(const std::string& path);
    void releaseHanging();

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;

private:
    Reply dispatch(const RecordedRequest& request);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<std::string> hanging_;
    std::vector<RecordedRequest> requests_;
};
