#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// One websocket over TLS to a server whose certificate chain and name are checked (the
// system's trust store, plus the endpoint's CA file when it names one). The
// socket runs on the process's network thread; every notification is posted to the main
// queue, the frames read before the main thread takes them in one turn of it. Opening counts as
// background work of the main run loop until the server's first frame or the close has been
// posted.
class WebSocketConnection {
public:
    struct Endpoint {
        std::string host;
        int port = 443;
        std::string path;    // "/..." with any query
        std::string caFile;  // CA certificates trusted beside the system's; none when empty
    };

    // Each runs on the main thread, in the order the events happened.
    struct Listener {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        // Exactly once, also when opening fails; the reason names no path or query.
        std::function<void(const std::string& reason)> onClose;
    };

    // Without the TLS or crypto library the listener hears at once that it closed, with the
    // reason below.
    static std::shared_ptr<WebSocketConnection> open(Endpoint endpoint, Listener listener);
    // Why no socket can open in this process: its TLS or crypto library could not be loaded,
    // which no later attempt changes. Nothing when sockets can open.
    static std::optional<std::string> unavailableReason();
    ~WebSocketConnection();

    // Thread-safe. Frames sent before the open go out once it is open.
    void send(std::string text);
    // A normal close; the listener hears onClose. Later sends are dropped.
    void close();

    class Session;

private:
    explicit WebSocketConnection(std::shared_ptr<Session> session);
    std::shared_ptr<Session> session_;
};
