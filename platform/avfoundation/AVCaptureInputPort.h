#pragma once

#include <string>

// One stream an input offers a connection, by media type.
struct AVCaptureInputPort {
    std::string mediaType;
};
