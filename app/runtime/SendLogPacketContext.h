#pragma once

#include <string>

// Why the packet in flight was sent; decides what its completion does.
enum class SendLogPacketContext { LogPacket, EmptyingQueue, Background, Manual };

// The case's name, as the diagnostic lines show it.
inline std::string SendLogPacketContextText(SendLogPacketContext context) {
    switch (context) {
        case SendLogPacketContext::LogPacket:
            return "LogPacket";
        case SendLogPacketContext::EmptyingQueue:
            return "EmptyingQueue";
        case SendLogPacketContext::Background:
            return "Background";
        case SendLogPacketContext::Manual:
            return "Manual";
    }
    return "";
}
