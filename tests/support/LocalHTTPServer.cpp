/*
 * Runs an httplib server on its own thread, turns GET, POST, PUT and DELETE requests into
 * RecordedRequests and lets dispatch() choose the answer by path: a wait for hanging paths, else
 * the path's handler, else 404. Records, handlers and the hang list are shared between the
 * server's threads and the test and guarded by one mutex. Tests set replies before the request
 * arrives and read the records afterwards.
 */
#include "tests/support/LocalHTTPServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {
// Header names compare without regard to case. The unsigned char parameters matter, since tolower
// is undefined for most negative values.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A hanging request never outlives this, so a faulty test cannot wedge the run.
constexpr auto kLongestHang = std::chrono::seconds(30);

// Form decoding: "a%20b+c" becomes "a b c", while a percent sign without two hex digits after it,
// as in "100%", stays as it is.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits before decoding, so an encoded "%26" stays inside its value. "a=1&b&&c=x=y" gives a="1",
// b="" and c="x=y"; the empty piece is skipped.
void parseFormFields(const std::string& text, std::multimap<std::string, std::string>& into) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            std::size_t equals = pair.find('=');
            into.emplace(
                percentDecoded(pair.substr(0, equals)),
                equals == std::string::npos ? std::string() : percentDecoded(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> LocalHTTPServer::RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) return value;
    }
    return std::nullopt;
}

// When a name occurs more than once, which of its values comes back is unspecified; params holds
// them all.
std::optional<std::string> LocalHTTPServer::RecordedRequest::param(const std::string& name) const {
    auto it = params.find(name);
    if (it == params.end()) return std::nullopt;
    return it->second;
}

// The pointer leads into this record, so the record must outlive it; requests() hands out copies.
const LocalHTTPServer::FilePart* LocalHTTPServer::RecordedRequest::part(const std::string& name) const {
    for (const auto& part : parts) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

LocalHTTPServer::LocalHTTPServer() : server_(std::make_unique<httplib::Server>()) {
    // Bodies are read through a content reader: the library's plain path refuses a multipart
    // body without parts, which the client sends for a POST without fields.
    auto serve = [this](const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader* reader) {
        RecordedRequest recorded;
        recorded.method = request.method;
        recorded.path = request.path;
        if (auto mark = request.target.find('?'); mark != std::string::npos)
            recorded.query = request.target.substr(mark + 1);
        for (const auto& [key, value] : request.headers) recorded.headers.emplace_back(key, value);
        for (const auto& [key, value] : request.params) recorded.params.emplace(key, value);
        recorded.body = request.body;
        std::string contentType = recorded.header("Content-Type").value_or("");
        // Compares just the start, as the boundary parameter follows the type.
        recorded.multipart = contentType.rfind("multipart/form-data", 0) == 0;
        if (reader && recorded.multipart) {
            (*reader)(
                [&](const httplib::MultipartFormData& header) {
                    recorded.parts.push_back({header.name, header.filename, header.content_type, {}});
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    // Content arrives after its part's header, possibly in several pieces, so the
                    // last part is the one being filled.
                    recorded.parts.back().content.append(data, length);
                    return true;
                });
        } else if (reader) {
            (*reader)([&](const char* data, std::size_t length) {
                recorded.body.append(data, length);
                return true;
            });
            if (contentType.rfind("application/x-www-form-urlencoded", 0) == 0) {
                // Body fields join the query's in the same map.
                parseFormFields(recorded.body, recorded.params);
            }
        }

        Reply reply = dispatch(recorded);
        response.status = reply.status;
        for (const auto& [key, value] : reply.headers) response.set_header(key, value);
        response.set_content(reply.body, "text/plain");
    };
    auto withoutBody = [serve](const httplib::Request& request, httplib::Response& response) {
        serve(request, response, nullptr);
    };
    auto withBody = [serve](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) { serve(request, response, &reader); };
    server_->Get(".*", withoutBody);
    server_->Post(".*", withBody);
    server_->Put(".*", withBody);
    server_->Delete(".*", withBody);
    // One request per connection: a server that keeps connections open waits for them to go
    // idle before it can stop.
    server_->set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so port_ is set by the time the constructor returns
    // and url() can use it.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server whose loop is running.
    while (!server_->is_running()) std::this_thread::yield();
}

LocalHTTPServer::~LocalHTTPServer() {
    // Hanging requests go first: stopping and joining would otherwise wait for them, up to
    // kLongestHang.
    releaseHanging();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LocalHTTPServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHTTPServer::reply(const std::string& path, Reply reply) {
    handle(path, [reply](const RecordedRequest&) { return reply; });
}

// A later call for the same path replaces the earlier handler.
void LocalHTTPServer::handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

// Hanging wins over a reply or handler set for the same path.
void LocalHTTPServer::hang(const std::string& path) {
    std::lock_guard lock(mutex_);
    hanging_.push_back(path);
}

// The flag is set under the mutex so that a request about to wait cannot miss it. It stays set, so
// later requests to hanging paths get their 503 at once.
void LocalHTTPServer::releaseHanging() {
    {
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
}

LocalHTTPServer::Reply LocalHTTPServer::dispatch(const RecordedRequest& request) {
    Handler handler;
    {
        std::unique_lock lock(mutex_);
        // Recorded before the answer is chosen, so hanging and 404 requests show up too.
        requests_.push_back(request);
        if (std::find(hanging_.begin(), hanging_.end(), request.path) != hanging_.end()) {
            // The wait gives up the mutex, so other requests and the test go on meanwhile.
            released_.wait_for(lock, kLongestHang, [&] { return releasing_; });
            return Reply{503, "released"};
        }
        auto it = handlers_.find(request.path);
        if (it == handlers_.end()) return Reply{404, "not found"};
        handler = it->second;
    }
    // Runs a copy outside the lock, so a handler may call back into this server, for instance
    // requests(), without a deadlock.
    return handler(request);
}

std::vector<LocalHTTPServer::RecordedRequest> LocalHTTPServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<LocalHTTPServer::RecordedRequest> LocalHTTPServer::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> matching;
    // requests() takes the lock and returns a copy, so the filtering runs unlocked.
    for (auto& request : requests()) {
        if (request.path == path) matching.push_back(request);
    }
    return matching;
}
