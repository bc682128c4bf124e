#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

// The realtime benchmark's floor: a websocket over TLS to 127.0.0.1, as the realtime client opens
// it, with nothing of the client. A thread of its own reads each frame as it comes, blocking, and
// posts it to the main queue on its own, so that the floor pays the socket, TLS, the frame and
// the hops between threads that any reader of the frames pays.
class BareFrameReader {
public:
    // Connects and upgrades on the calling thread, trusting the authority's certificate for
    // 127.0.0.1; `onFrame` runs on the main thread, once a frame, in their order.
    BareFrameReader(int port, const std::string& authorityPEM,
                    std::function<void(const std::string&)> onFrame);
    // Shuts the socket down and joins the reader.
    ~BareFrameReader();
    BareFrameReader(const BareFrameReader&) = delete;
    BareFrameReader& operator=(const BareFrameReader&) = delete;

    // Whether the connection and the upgrade succeeded, so that frames can come.
    bool connected() const { return connected_; }

    class Socket;

private:
    std::unique_ptr<Socket> socket_;
    std::thread reader_;
    bool connected_ = false;
};
