#include "tests/support/LocalWebSocketServer.h"

#include <openssl/hmac.h>
#include <sodium.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/foundation/Value.h"

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {
class Session;
}

// Sessions and the acceptor are used on the loop's thread alone once it runs. The fields from
// appKey_ on are shared with the test's thread and need mutex_. Members are open because Session
// works on them directly.
class LocalWebSocketServer::Impl : public std::enable_shared_from_this<Impl> {
public:
    // Port 0 lets the system pick a free one. The acceptor listens from here on, so port_ is known
    // before start(). A certificate or key that cannot be read throws.
    Impl(const std::string& certificatePEM, const std::string& keyPEM, std::string appKey,
         std::string appSecret)
        : tls_(ssl::context::tls_server),
          acceptor_(io_, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)),
          appKey_(std::move(appKey)),
          appSecret_(std::move(appSecret)) {
        tls_.use_certificate_chain(net::buffer(certificatePEM));
        tls_.use_private_key(net::buffer(keyPEM), ssl::context::pem);
        port_ = acceptor_.local_endpoint().port();
    }

    // The first accept is queued before the thread starts, since the loop returns at once when it
    // has no work.
    void start() {
        accept();
        thread_ = std::thread([this] { io_.run(); });
    }

    // Posted so that the acceptor and the sessions are touched on their own thread. Closes are
    // begun but not awaited, because the loop stops right after them; the join makes sure no
    // handler still runs on return.
    void stop() {
        net::post(io_, [this] {
            beast::error_code ignored;
            acceptor_.close(ignored);
            closeAll();
            io_.stop();
        });
        if (thread_.joinable()) thread_.join();
    }

    // Runs on the server's thread and waits for it.
    void run(std::function<void()> task) {
        // The task and the promise can be captured by reference because this call outlasts them.
        // Calling it on the server's own thread, or after stop(), would wait forever.
        std::promise<void> done;
        net::post(io_, [&] {
            task();
            done.set_value();
        });
        done.get_future().wait();
    }

    void accept();
    void closeAll();
    std::shared_ptr<Session> newest();
    // Sessions add frames on the server's thread while the test reads them on its own.
    void record(LocalWebSocketServer::Frame frame) {
        std::lock_guard lock(mutex_);
        frames_.push_back(std::move(frame));
    }

    // Declared before the acceptor, which is built on it and has to be destroyed first.
    net::io_context io_;
    ssl::context tls_;
    tcp::acceptor acceptor_;
    std::thread thread_;
    // Set in the constructor and left alone afterwards, so it is read without the lock.
    int port_ = 0;
    int nextSocket_ = 1;
    // Weak entries do not keep a session alive; the handlers of its pending operations do. Expired
    // ones stay in the list and are skipped.
    std::vector<std::weak_ptr<Session>> sessions_;  // server thread only

    mutable std::mutex mutex_;
    std::string appKey_;
    std::string appSecret_;
    bool answersPings_ = true;
    std::vector<LocalWebSocketServer::Frame> frames_;
    std::vector<std::string> socketIds_;
    std::string lastPath_;
    // Counts sessions that were greeted and have not finished; one that is closing still counts.
    int open_ = 0;
};

namespace {
// Its methods run on the server's thread, so the outbox and the flags need no lock. The callbacks
// hold a shared pointer to the session, which lives as long as an operation is pending.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, LocalWebSocketServer::Impl& server)
        : ws_(std::move(socket), server.tls_), server_(server) {}

    // Three steps follow one another: the TLS handshake, reading the HTTP upgrade request, and
    // accepting it. A failure in one of them drops the session before it counts as open.
    void start() {
        ws_.next_layer().async_handshake(
            ssl::stream_base::server, [self = shared_from_this()](beast::error_code error) {
                if (error) return;  // a client that does not trust us goes away here
                // The request is read here rather than by the accept call, so that its target can
                // be recorded.
                http::async_read(self->ws_.next_layer(), self->buffer_, self->request_,
                                 [self](beast::error_code error, std::size_t) {
                                     if (error) return;
                                     {
                                         std::lock_guard lock(self->server_.mutex_);
                                         self->server_.lastPath_ = std::string(self->request_.target());
                                     }
                                     self->ws_.async_accept(self->request_, [self](beast::error_code error) {
                                         if (error) return;
                                         self->greet();
                                     });
                                 });
            });
    }

    void greet() {
        // The port and a running number: on port 50123 the first greeted session is "50123.1" and
        // the next "50123.2".
        socketId_ = std::to_string(server_.port_) + "." + std::to_string(server_.nextSocket_++);
        {
            std::lock_guard lock(server_.mutex_);
            server_.socketIds_.push_back(socketId_);
            ++server_.open_;
        }
        // Must come before the greeting, because send() drops texts while the session is not open.
        open_ = true;
        Value::Dictionary data{{"socket_id", socketId_}};
        // The inner dictionary goes out as JSON text inside a string, so a client parses "data" a
        // second time.
        send(Value(Value::Dictionary{{"event", "connection_established"}, {"data", Value(data).toJSON()}})
                 .toJSON());
        read();
    }

    void send(std::string text) {
        if (!open_) return;
        outbox_.push_back({std::move(text), false});
        // The entry being written stays at the front until it is done, so a size of one means that
        // nothing was in flight. Otherwise the running write's handler picks this text up.
        if (outbox_.size() == 1) writeNext();
    }

    // The texts as unmasked, unfragmented text frames, all in one write of the TLS stream: the
    // client finds them in its socket together, as a burst from a real server arrives.
    void sendTogether(const std::vector<std::string>& texts) {
        if (!open_) return;
        std::string bytes;
        for (const std::string& text : texts) {
            bytes += '\x81';  // FIN, text
            // Lengths to 125 fit in one byte, 126 announces two bytes and 127 eight, high byte
            // first. A text of 300 bytes gives 126, 1, 44, as 300 is 1 * 256 + 44. The mask bit
            // stays clear, as the protocol asks of a server.
            if (text.size() < 126) {
                bytes += static_cast<char>(text.size());
            } else if (text.size() <= 0xffff) {
                bytes += static_cast<char>(126);
                bytes += static_cast<char>(text.size() >> 8);
                bytes += static_cast<char>(text.size() & 0xff);
            } else {
                bytes += static_cast<char>(127);
                for (int shift = 56; shift >= 0; shift -= 8)
                    bytes += static_cast<char>((text.size() >> shift) & 0xff);
            }
            bytes += text;
        }
        // Queued as one entry, so no other message can come between these frames.
        outbox_.push_back({std::move(bytes), true});
        if (outbox_.size() == 1) writeNext();
    }

    // With writes still queued, the close is left to the handler in writeNext(), which sends it
    // once the outbox is empty. A second call does nothing.
    void close() {
        if (!open_ || closing_) return;
        closing_ = true;
        if (outbox_.empty()) {
            ws_.async_close(websocket::close_code::going_away,
                            [self = shared_from_this()](beast::error_code) {});
        }
    }

    bool isOpen() const { return open_ && !closing_; }

private:
    // Writes the front entry and, when that is done, goes on to the next or to the waiting close.
    // It must be started just when no write is running.
    void writeNext() {
        auto written = [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->finish();
            self->outbox_.pop_front();
            if (!self->outbox_.empty()) return self->writeNext();
            if (self->closing_) {
                self->ws_.async_close(websocket::close_code::going_away, [self](beast::error_code) {});
            }
        };
        // The write reads straight from this entry. Appending to a deque leaves references to its
        // elements valid, so send() may add more meanwhile.
        const Outgoing& next = outbox_.front();
        // Framed bytes go past the websocket stream, which writes nothing else meanwhile: one
        // write at a time.
        if (next.framed)
            return net::async_write(ws_.next_layer(), net::buffer(next.bytes), std::move(written));
        ws_.text(true);
        ws_.async_write(net::buffer(next.bytes), std::move(written));
    }

    // Starts itself again after each message, so one read is pending while the connection lasts. A
    // close by the client arrives here as an error.
    void read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->finish();
            std::string text = beast::buffers_to_string(self->buffer_.data());
            // Without this the next message would be appended to the text of this one.
            self->buffer_.consume(self->buffer_.size());
            self->handle(text);
            self->read();
        });
    }

    // A read and a write can both fail on the same connection; the check lets the count drop just
    // once.
    void finish() {
        if (!open_) return;
        open_ = false;
        std::lock_guard lock(server_.mutex_);
        --server_.open_;
    }

    // Text that is no JSON dictionary is still recorded, with an empty event and channel, and gets
    // no answer.
    void handle(const std::string& text) {
        LocalWebSocketServer::Frame frame{socketId_, "", "", text};
        auto parsed = Value::parseJSON(text);
        const Value* data = nullptr;
        if (parsed && parsed->isDictionary()) {
            if (const Value* event = parsed->find("event")) frame.event = event->asString();
            if (const Value* channel = parsed->find("channel")) frame.channel = channel->asString();
            data = parsed->find("data");
        }
        server_.record(frame);
        // A closing session records what still arrives but queues no answers, so its outbox can
        // drain.
        if (closing_) return;
        std::string key, secret;
        bool answersPings;
        {
            // Copied under the lock, which is released before the signature is computed and the
            // answer sent.
            std::lock_guard lock(server_.mutex_);
            key = server_.appKey_;
            secret = server_.appSecret_;
            answersPings = server_.answersPings_;
        }
        if (frame.event == "ping" && answersPings) {
            send(R"({"event":"pong"})");
        } else if (frame.event == "subscribe") {
            bool accepted = true;
            // Channels without this prefix are accepted unsigned. For the others "auth" must equal
            // the signature for this very socket and channel, so one made for another connection
            // is refused.
            if (frame.channel.starts_with("private-")) {
                const Value* auth = data && data->isDictionary() ? data->find("auth") : nullptr;
                accepted = auth && auth->isString() &&
                           auth->asString() ==
                               LocalWebSocketServer::signature(key, secret, socketId_, frame.channel);
            }
            Value::Dictionary reply{{"event", accepted ? "subscription_succeeded" : "subscription_error"},
                                    {"channel", frame.channel}};
            if (!accepted) reply.set("data", R"({"type":"AuthError","status":401})");
            send(Value(std::move(reply)).toJSON());
        }
    }

    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws_;
    LocalWebSocketServer::Impl& server_;
    // Serves the upgrade request first and the messages after it.
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    struct Outgoing {
        std::string bytes;
        bool framed;  // whole websocket frames already, else one message's text
    };
    // The front entry is the one being written.
    std::deque<Outgoing> outbox_;
    std::string socketId_;
    bool open_ = false;
    bool closing_ = false;
};
}  // namespace

// Takes one connection and then queues itself for the next. Closing the acceptor makes the pending
// accept fail, which ends the chain. The bare pointer holds because stop() joins the thread before
// Impl goes.
void LocalWebSocketServer::Impl::accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        auto session = std::make_shared<Session>(std::move(socket), *this);
        sessions_.push_back(session);
        session->start();
        accept();
    });
}

void LocalWebSocketServer::Impl::closeAll() {
    for (auto& weak : sessions_) {
        if (auto session = weak.lock()) session->close();
    }
}

// Searches from the latest connection back and passes over those that are gone, closing or not yet
// greeted.
std::shared_ptr<Session> LocalWebSocketServer::Impl::newest() {
    for (auto it = sessions_.rbegin(); it != sessions_.rend(); ++it) {
        auto session = it->lock();
        if (session && session->isOpen()) return session;
    }
    return nullptr;
}

LocalWebSocketServer::LocalWebSocketServer(const std::string& certificatePEM, const std::string& keyPEM,
                                           std::string appKey, std::string appSecret)
    : impl_(std::make_shared<Impl>(certificatePEM, keyPEM, std::move(appKey), std::move(appSecret))) {
    impl_->start();
}

// The thread is joined here, before impl_ lets go of what it uses.
LocalWebSocketServer::~LocalWebSocketServer() {
    impl_->stop();
}

int LocalWebSocketServer::port() const {
    return impl_->port_;
}

// The key, a colon and the HMAC-SHA256 of "socketId:channel" in lower-case hex, 64 digits for its
// 32 bytes. handle() expects exactly this text, so a test can use it to build a valid "auth".
std::string LocalWebSocketServer::signature(const std::string& appKey, const std::string& appSecret,
                                            const std::string& socketId, const std::string& channel) {
    std::string message = socketId + ":" + channel;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), appSecret.data(), static_cast<int>(appSecret.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: the byte 0xAF becomes "af".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xf];
    }
    return appKey + ":" + text;
}

// Encrypts the text and returns nonce and ciphertext as Base64 in a JSON object. The key's length
// is not checked here, and the cipher reads crypto_secretbox_KEYBYTES bytes from it. The nonce is
// drawn anew, so the same text gives a different result per call. The answer is empty when the
// library cannot start.
std::string LocalWebSocketServer::sealed(const std::string& key, const std::string& plainText) {
    if (sodium_init() < 0) return {};
    unsigned char nonce[crypto_secretbox_NONCEBYTES];
    randombytes_buf(nonce, sizeof nonce);
    // The authentication tag is stored with the ciphertext, which makes it longer than the text.
    std::string cipher(plainText.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(cipher.data()),
                          reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.data()));
    auto base64 = [](const unsigned char* bytes, std::size_t size) {
        // The size includes a terminating zero, which the resize below cuts off: 24 nonce bytes
        // need 33 places and give 32 characters.
        std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
        text.resize(std::strlen(text.c_str()));
        return text;
    };
    return Value(Value::Dictionary{
                     {"nonce", base64(nonce, sizeof nonce)},
                     {"ciphertext",
                      base64(reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size())}})
        .toJSON();
}

// Counts from the next subscribe message on; subscriptions already answered are left alone.
void LocalWebSocketServer::setAppSecret(std::string secret) {
    std::lock_guard lock(impl_->mutex_);
    impl_->appSecret_ = std::move(secret);
}

void LocalWebSocketServer::setAnswersPings(bool answers) {
    std::lock_guard lock(impl_->mutex_);
    impl_->answersPings_ = answers;
}

namespace {
std::string eventFrame(const std::string& channel, const std::string& event,
                       const std::optional<std::string>& data) {
    Value::Dictionary frame{{"event", event}, {"channel", channel}};
    // Without data the key is left out altogether, rather than sent empty.
    if (data) frame.set("data", *data);
    return Value(std::move(frame)).toJSON();
}
}  // namespace

void LocalWebSocketServer::sendEvent(const std::string& channel, const std::string& event,
                                     const std::optional<std::string>& data) {
    sendText(eventFrame(channel, event, data));
}

// Returns once the text is queued, not when it is written. With no open connection the text is
// dropped without notice.
void LocalWebSocketServer::sendText(const std::string& text) {
    impl_->run([this, text] {
        if (auto session = impl_->newest()) session->send(text);
    });
}

void LocalWebSocketServer::sendEvents(const std::string& channel, const std::string& event,
                                      const std::vector<std::string>& data) {
    std::vector<std::string> texts;
    for (const std::string& each : data) texts.push_back(eventFrame(channel, event, each));
    // Frames are built on the caller's thread, then go as a single entry to one session.
    impl_->run([this, texts] {
        if (auto session = impl_->newest()) session->sendTogether(texts);
    });
}

// Returns when the closes have been started; openConnections() falls later, as the sessions
// finish.
void LocalWebSocketServer::closeConnections() {
    impl_->run([this] { impl_->closeAll(); });
}

std::vector<LocalWebSocketServer::Frame> LocalWebSocketServer::frames() const {
    std::lock_guard lock(impl_->mutex_);
    return impl_->frames_;
}

std::vector<LocalWebSocketServer::Frame> LocalWebSocketServer::framesOf(const std::string& event) const {
    std::vector<Frame> matching;
    // Filters the copy that frames() returns, so the lock is not held here.
    for (auto& frame : frames()) {
        if (frame.event == event) matching.push_back(frame);
    }
    return matching;
}

std::vector<std::string> LocalWebSocketServer::socketIds() const {
    std::lock_guard lock(impl_->mutex_);
    return impl_->socketIds_;
}

int LocalWebSocketServer::openConnections() const {
    std::lock_guard lock(impl_->mutex_);
    return impl_->open_;
}

// The request target as sent, query included. It is stored before the upgrade is accepted, so it
// can be that of a connection that did not open.
std::string LocalWebSocketServer::lastPath() const {
    std::lock_guard lock(impl_->mutex_);
    return impl_->lastPath_;
}
