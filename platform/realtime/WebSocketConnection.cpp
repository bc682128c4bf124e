#include "platform/realtime/WebSocketConnection.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/realtime/TLSLibrary.h"
#include "platform/security/CryptoLibrary.h"

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {
// One network thread for every realtime socket of the process; it lives as long as the process,
// held from a static so that it stays reachable.
struct Network {
    net::io_context io{1};
    net::executor_work_guard<net::io_context::executor_type> work{io.get_executor()};
    std::thread thread;
};
Network* network = nullptr;

// At exit the thread stops between two of its handlers and is joined, before the TLS library's
// own exit-time clean-up frees the locks that a session closing on it still takes. What is
// still queued is left as it is: the process is ending.
void stopNetworkAtExit() {
    network->io.stop();
    if (network->thread.get_id() == std::this_thread::get_id()) {
        network->thread.detach();
    } else if (network->thread.joinable()) {
        network->thread.join();
    }
}

net::io_context& networkContext() {
    static Network* running = [] {
        network = new Network();
        network->thread = std::thread([] { network->io.run(); });
        std::atexit(stopNetworkAtExit);
        return network;
    }();
    return running->io;
}

std::string reasonOf(const char* stage, const beast::error_code& error) {
    return std::string(stage) + ": " + error.message();
}
}  // namespace

class WebSocketConnection::Session : public std::enable_shared_from_this<Session> {
public:
    Session(Endpoint endpoint, Listener listener)
        : endpoint_(std::move(endpoint)),
          listener_(std::make_shared<Listener>(std::move(listener))),
          tls_(ssl::context::tls_client),
          resolver_(networkContext()),
          opening_(RunLoop::main().holdBackgroundWork()) {}

    void start() {
        net::post(networkContext(), [self = shared_from_this()] { self->configure(); });
    }

    void send(std::string text) {
        net::post(networkContext(), [self = shared_from_this(), text = std::move(text)]() mutable {
            if (self->closing_ || self->finished_) return;
            self->outbox_.push_back(std::move(text));
            if (self->open_) self->writeNext();
        });
    }

    void close() {
        net::post(networkContext(), [self = shared_from_this()] {
            if (self->closing_ || self->finished_) return;
            self->closing_ = true;
            self->dropQueued();
            if (!self->open_) {
                // Still opening: stop where it stands; the pending step fails and reports.
                beast::error_code ignored;
                self->resolver_.cancel();
                if (self->ws_) beast::get_lowest_layer(*self->ws_).socket().close(ignored);
                return;
            }
            if (!self->writing_) self->closeOpen();
        });
    }

private:
    using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    void configure() {
        if (closing_) return finish("closed before it opened");
        beast::error_code error;
        tls_.set_verify_mode(ssl::verify_peer, error);
        if (!error) tls_.set_default_verify_paths(error);
        if (!error && !endpoint_.caFile.empty()) tls_.load_verify_file(endpoint_.caFile, error);
        if (error) return finish(reasonOf("TLS setup", error));
        ws_ = std::make_unique<Stream>(networkContext(), tls_);

        // The certificate must name the host: an address by its IP entry, a name by its DNS entry.
        SSL* handle = ws_->next_layer().native_handle();
        X509_VERIFY_PARAM* check = SSL_get0_param(handle);
        net::ip::make_address(endpoint_.host, error);
        bool isAddress = !error;
        int named = isAddress ? X509_VERIFY_PARAM_set1_ip_asc(check, endpoint_.host.c_str())
                              : X509_VERIFY_PARAM_set1_host(check, endpoint_.host.c_str(), 0);
        if (named != 1) return finish("TLS setup: the host cannot be checked");
        if (!isAddress) SSL_set_tlsext_host_name(handle, endpoint_.host.c_str());

        resolver_.async_resolve(
            endpoint_.host, std::to_string(endpoint_.port),
            [self = shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
                if (error) return self->finish(reasonOf("resolve", error));
                self->connect(found);
            });
    }

    void connect(const tcp::resolver::results_type& found) {
        if (closing_) return finish("closed before it opened");
        beast::get_lowest_layer(*ws_).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(*ws_).async_connect(
            found, [self = shared_from_this()](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->finish(reasonOf("connect", error));
                self->ws_->next_layer().async_handshake(
                    ssl::stream_base::client, [self](beast::error_code error) {
                        if (error) return self->finish(reasonOf("TLS handshake", error));
                        self->upgrade();
                    });
            });
    }

    void upgrade() {
        beast::get_lowest_layer(*ws_).expires_never();
        ws_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        std::string host = endpoint_.host + ":" + std::to_string(endpoint_.port);
        ws_->async_handshake(host, endpoint_.path, [self = shared_from_this()](beast::error_code error) {
            if (error) return self->finish(reasonOf("websocket handshake", error));
            self->open_ = true;
            self->post([listener = self->listener_] {
                if (listener->onOpen) listener->onOpen();
            });
            self->read();
            if (!self->outbox_.empty()) self->writeNext();
        });
    }

    void read() {
        ws_->async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                return self->finish(error == websocket::error::closed ? "closed" : reasonOf("read", error));
            }
            self->deliver(beast::buffers_to_string(self->buffer_.data()));
            self->buffer_.consume(self->buffer_.size());
            self->opening_.reset();  // the first frame is posted: opening is over
            self->read();
        });
    }

    // Frames the socket holds are read one after the other on the network thread without waiting
    // (the next read finds the frame in the buffer); they join the inbox, and the main queue takes
    // one turn for every frame read before that turn runs, in their order, instead of waking the
    // main thread and taking a turn for each.
    void deliver(std::string text) {
        {
            std::lock_guard lock(inbox_->mutex);
            inbox_->frames.push_back(std::move(text));
            if (inbox_->posted) return;
            inbox_->posted = true;
        }
        post([listener = listener_, inbox = inbox_] {
            std::vector<std::string> frames;
            {
                std::lock_guard lock(inbox->mutex);
                frames.swap(inbox->frames);
                inbox->posted = false;
            }
            for (const std::string& text : frames) {
                if (listener->onMessage) listener->onMessage(text);
            }
        });
    }

    // One write at a time: the close waits for a write in flight.
    void closeOpen() {
        ws_->async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {
            // The read loop sees the close and reports it.
        });
    }

    void writeNext() {
        if (closing_ && !finished_) return closeOpen();
        if (writing_ || outbox_.empty() || finished_) return;
        writing_ = true;
        ws_->text(true);
        ws_->async_write(net::buffer(outbox_.front()),
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             self->writing_ = false;
                             if (!self->outbox_.empty()) self->outbox_.pop_front();
                             if (error) return self->finish(reasonOf("write", error));
                             self->writeNext();
                         });
    }

    // Frames not yet on their way are dropped; the one being written stays until its write ends.
    void dropQueued() {
        outbox_.erase(outbox_.begin() + (writing_ && !outbox_.empty() ? 1 : 0), outbox_.end());
    }

    // Reports the close once; the socket goes with the session.
    void finish(const std::string& reason) {
        if (finished_) return;
        finished_ = true;
        dropQueued();
        if (ws_) {
            beast::error_code ignored;
            beast::get_lowest_layer(*ws_).socket().close(ignored);
        }
        post([listener = listener_, reason] {
            if (listener->onClose) listener->onClose(reason);
        });
        opening_.reset();
    }

    void post(std::function<void()> task) { DispatchQueue::main().async(std::move(task)); }

    Endpoint endpoint_;
    // Shared with the posted notifications, so that they outlive the session if need be; only
    // the main thread calls it, and the last owner releases it.
    std::shared_ptr<Listener> listener_;
    // Frames read and not yet taken by the main thread; `posted` while a turn to take them is
    // queued. Shared with that turn. A close is posted after the last frame has joined, so that
    // the turn queued before it takes every frame.
    struct Inbox {
        std::mutex mutex;
        std::vector<std::string> frames;
        bool posted = false;
    };
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    ssl::context tls_;
    tcp::resolver resolver_;
    std::unique_ptr<Stream> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    RunLoop::WorkToken opening_;
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

std::optional<std::string> WebSocketConnection::unavailableReason() {
    // libssl needs libcrypto: without the second the first does not load either.
    if (!CryptoLibrary::shared())
        return std::string("The crypto library ") + CryptoLibrary::fileName() + " could not be loaded.";
    if (!TLSLibrary::shared())
        return std::string("The TLS library ") + TLSLibrary::fileName() + " could not be loaded.";
    return std::nullopt;
}

std::shared_ptr<WebSocketConnection> WebSocketConnection::open(Endpoint endpoint, Listener listener) {
    if (auto reason = unavailableReason()) {
        // The session's TLS context is made from the library: there is none to make.
        DispatchQueue::main().async([onClose = std::move(listener.onClose), reason = *reason] {
            if (onClose) onClose(reason);
        });
        return std::shared_ptr<WebSocketConnection>(new WebSocketConnection(nullptr));
    }
    auto session = std::make_shared<Session>(std::move(endpoint), std::move(listener));
    session->start();
    return std::shared_ptr<WebSocketConnection>(new WebSocketConnection(std::move(session)));
}

WebSocketConnection::WebSocketConnection(std::shared_ptr<Session> session) : session_(std::move(session)) {}

WebSocketConnection::~WebSocketConnection() {
    if (session_) session_->close();
}

void WebSocketConnection::send(std::string text) {
    if (session_) session_->send(std::move(text));
}

void WebSocketConnection::close() {
    if (session_) session_->close();
}
