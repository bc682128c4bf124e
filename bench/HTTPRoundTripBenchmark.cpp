// A request round trip to a server on 127.0.0.1: through HTTPClient, whose transfer thread keeps
// the connection, against a plain libcurl easy handle kept for every request (a fresh handle for
// every request is measured too). The server runs in this process and keeps connections open.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/RunLoop.h"
#include "platform/network/HTTPClient.h"

namespace {
constexpr int kRequestsPerIteration = 50;
constexpr int kWarmUpRequests = 20;
const char* const kPath = "/bench/ping";
const char* const kBody = "{\"jsonCode\":200,\"message\":\"pong\"}";

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
}

// One GET on the given easy handle; true when the server's answer arrived whole.
bool performOn(CURL* handle, const std::string& url) {
    std::string body;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Offers the encodings HTTPClient offers, so the server answers both alike.
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    long status = 0;
    bool done = curl_easy_perform(handle) == CURLE_OK &&
                curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK;
    return done && status == 200 && body == kBody;
}

bool freshHandleRequest(const std::string& url) {
    CURL* handle = curl_easy_init();
    bool ok = handle && performOn(handle, url);
    curl_easy_cleanup(handle);
    return ok;
}

// As the app sends a request: the transfer on the client's thread, the completion on the main
// loop, which waits for it.
bool clientRequest(const HTTPClient& client, const std::string& url) {
    bool ok = false;
    HTTPClient::Request request;
    request.url = url;
    client.dataTask(std::move(request), [&ok](const auto&, const HTTPClient::Response& response,
                                              const std::optional<HTTPClient::Error>& error) {
        ok = !error && response.statusCode == 200 && response.body == kBody;
    });
    RunLoop::main().runUntilIdle();
    return ok;
}

// A server on 127.0.0.1 that keeps connections open, as a web service does (the tests' server
// closes every connection after one request, so no client could keep one there).
class KeepAliveServer {
public:
    KeepAliveServer() {
        server_.set_keep_alive_max_count(1000000);
        // Headers and body go out in two writes; without this the second waits for the
        // client's delayed acknowledgement, some 40 ms, on a kept connection.
        server_.set_tcp_nodelay(true);
        // Stopping waits for open connections up to this long.
        server_.set_keep_alive_timeout(1);
        server_.Get(kPath, [](const httplib::Request&, httplib::Response& response) {
            // A type the server does not compress: compressing per request would cost it more
            // than the whole round trip and hide the clients' difference.
            response.set_content(kBody, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only reaches a server whose loop is running.
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }
    ~KeepAliveServer() {
        server_.stop();
        thread_.join();
    }
    bool listening() const { return port_ > 0; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + kPath; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

template <typename Send>
double secondsFor(Send send, bool& allOk) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequestsPerIteration; ++i) allOk = send() && allOk;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The three ways take turns inside every iteration, so a change of machine load weighs on all
// of them alike.
void BM_HTTPClientVsKeptCurlHandle(benchmark::State& state) {
    BenchRuntime::shared();  // the main loop belongs to this thread
    curl_global_init(CURL_GLOBAL_DEFAULT);
    KeepAliveServer server;
    if (!server.listening()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const std::string url = server.url();
    HTTPClient client(HTTPClient::Configuration{"bench", 10});
    CURL* kept = curl_easy_init();

    bool allOk = true;
    for (int i = 0; i < kWarmUpRequests; ++i) {
        allOk = clientRequest(client, url) && freshHandleRequest(url) && performOn(kept, url) && allOk;
    }
    double viaClient = 0, fresh = 0, reused = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double clientRound = secondsFor([&] { return clientRequest(client, url); }, allOk);
        fresh += secondsFor([&] { return freshHandleRequest(url); }, allOk);
        double keptRound = secondsFor([&] { return performOn(kept, url); }, allOk);
        rounds.add(clientRound, keptRound);
        viaClient += clientRound;
        reused += keptRound;
    }
    curl_easy_cleanup(kept);
    if (!allOk) {
        state.SkipWithError("a request did not get the server's answer");
        return;
    }
    auto requests = static_cast<double>(state.iterations()) * kRequestsPerIteration;
    state.counters["HTTPClient_us"] = viaClient * 1e6 / requests;
    state.counters["fresh_easy_us"] = fresh * 1e6 / requests;
    state.counters["kept_easy_us"] = reused * 1e6 / requests;
    // The client's own share: the hops to its thread and back to the main loop, and the set-up
    // of each transfer: tens of microseconds against network round trips of tens of milliseconds,
    // so the gate only guards against it growing.
    rounds.report(state, BenchGates::httpRoundTrip);
}
}  // namespace

BENCHMARK(BM_HTTPClientVsKeptCurlHandle)->Unit(benchmark::kMillisecond);
