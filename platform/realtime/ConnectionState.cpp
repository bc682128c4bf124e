/*
 * Maps each connection state to a fixed word through a switch without a default; a value outside
 * the enum falls through to "disconnected".
 */
#include "platform/realtime/ConnectionState.h"

std::string stringValue(ConnectionState state) {
    switch (state) {
        case ConnectionState::connecting:
            return "connecting";
        case ConnectionState::connected:
            return "connected";
        case ConnectionState::disconnecting:
            return "disconnecting";
        case ConnectionState::disconnected:
            return "disconnected";
        case ConnectionState::reconnecting:
            return "reconnecting";
    }
    return "disconnected";
}
