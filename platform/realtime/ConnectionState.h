#pragma once

#include <string>

// The states of the realtime client's connection.
enum class ConnectionState { connecting, connected, disconnecting, disconnected, reconnecting };

// The state's word, as log lines name it ("connecting", ...).
std::string stringValue(ConnectionState state);
