/*
 * Opens a TLS websocket with blocking calls in the constructor, then leaves reading to a thread
 * that posts each message to the main queue. The destructor ends that thread by shutting the
 * socket down and joining it, which is what lets the thread use the socket by plain reference.
 */
#include "bench/BareFrameReader.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/foundation/DispatchQueue.h"

namespace beast = boost::beast;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// Member order matters: ws is built from io and tls, so both must be declared before it and
// outlive it.
class BareFrameReader::Socket {
public:
    explicit Socket(const std::string& authorityPEM) : tls(ssl::context::tls_client), ws(io, tls) {
        tls.set_verify_mode(ssl::verify_peer);
        tls.add_certificate_authority(net::buffer(authorityPEM));
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ws.next_layer().native_handle()), "127.0.0.1");
    }

    net::io_context io;
    ssl::context tls;
    beast::websocket::stream<beast::ssl_stream<tcp::socket>> ws;
};

BareFrameReader::BareFrameReader(int port, const std::string& authorityPEM,
                                 std::function<void(const std::string&)> onFrame)
    : socket_(std::make_unique<Socket>(authorityPEM)) {
    beast::error_code error;
    auto& ws = socket_->ws;
    beast::get_lowest_layer(ws).connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port), error);
    // Each step runs only if the one before it succeeded. After any failure connected_ stays false
    // and no thread is started.
    if (!error) ws.next_layer().handshake(ssl::stream_base::client, error);
    if (!error) ws.handshake("127.0.0.1:" + std::to_string(port), "/", error);
    if (error) return;
    connected_ = true;
    // Shared with the posted frames, which may outlive the reader.
    auto handler = std::make_shared<const std::function<void(const std::string&)>>(std::move(onFrame));
    reader_ = std::thread([&ws, handler] {
        beast::flat_buffer buffer;
        for (;;) {
            beast::error_code failed;
            ws.read(buffer, failed);
            if (failed) return;
            DispatchQueue::main().async(
                [handler, text = beast::buffers_to_string(buffer.data())] { (*handler)(text); });
            // A read appends to the buffer, so without this a frame "a" followed by "b" would be
            // posted as "a" and then "ab". The posted text is a copy made beforehand, so clearing
            // the buffer does not touch it.
            buffer.consume(buffer.size());
        }
    });
}

BareFrameReader::~BareFrameReader() {
    // The blocked read fails once the socket is shut down under it.
    ::shutdown(beast::get_lowest_layer(socket_->ws).native_handle(), SHUT_RDWR);
    // Not joinable when the constructor gave up early. Otherwise the join must finish before
    // socket_ is destroyed, since the thread still reads from it.
    if (reader_.joinable()) reader_.join();
}
