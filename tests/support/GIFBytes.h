#pragma once

#include <optional>
#include <string>
#include <vector>

// A 2 × 1 GIF whose frames alternate a red and a blue pixel at (0, 0): each frame has its delay
// in hundredths of a second (none: no graphics control block), and the file a loop count when
// one is given.
inline std::string gifBytes(const std::vector<std::optional<int>>& delays,
                            std::optional<int> loopCount = std::nullopt) {
    std::string bytes("GIF89a\x02\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff", 19);
    if (loopCount) {
        bytes += std::string("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
        bytes.push_back(static_cast<char>(*loopCount & 0xff));
        bytes.push_back(static_cast<char>((*loopCount >> 8) & 0xff));
        bytes.push_back('\0');
    }
    for (std::size_t index = 0; index < delays.size(); ++index) {
        if (delays[index]) {
            bytes += std::string("\x21\xf9\x04\x00", 4);
            bytes.push_back(static_cast<char>(*delays[index] & 0xff));
            bytes.push_back(static_cast<char>((*delays[index] >> 8) & 0xff));
            bytes += std::string("\x00\x00", 2);
        }
        // One pixel at (0, 0) of colour 0 (red) or 1 (blue).
        bytes += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02", 12);
        bytes += index % 2 == 0 ? std::string("\x44\x01", 2) : std::string("\x4c\x01", 2);
        bytes.push_back('\0');
    }
    bytes.push_back(';');
    return bytes;
}

// A 2 × 1 GIF of two frames with delays of 0.1 s and no colour table for the file: the first
// frame brings its own (a red pixel), the second has none, so it cannot be drawn.
inline std::string gifBytesWithUndrawableSecondFrame() {
    std::string bytes("GIF89a\x02\x00\x01\x00\x00\x00\x00", 13);
    for (int index = 0; index < 2; ++index) {
        bytes += std::string("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
        if (index == 0) {
            bytes += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x80", 10);
            bytes += std::string("\xff\x00\x00\x00\x00\xff", 6);
        } else {
            bytes += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        }
        bytes += std::string("\x02\x02\x44\x01\x00", 5);
    }
    bytes.push_back(';');
    return bytes;
}
