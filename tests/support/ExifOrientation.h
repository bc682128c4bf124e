#pragma once

#include <string>

// The JPEG with an EXIF block (big-endian TIFF, IFD0 with only the orientation tag, 1 to 8)
// right after the start of image marker, as cameras write it.
inline std::string withExifOrientation(const std::string& jpeg, int orientation) {
    const unsigned char tiff[] = {'M',  'M',
                                  0,    0x2A,
                                  0,    0,
                                  0,    8,  // header, IFD0 at offset 8
                                  0,    1,  // one entry
                                  0x01, 0x12,
                                  0,    3,
                                  0,    0,
                                  0,    1,  // orientation, SHORT, count 1
                                  0,    static_cast<unsigned char>(orientation),
                                  0,    0,
                                  0,    0,
                                  0,    0};  // no next IFD
    std::string payload("Exif\0\0", 6);
    payload.append(reinterpret_cast<const char*>(tiff), sizeof tiff);
    std::size_t length = payload.size() + 2;
    std::string segment = {'\xFF', '\xE1', static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
    return jpeg.substr(0, 2) + segment + payload + jpeg.substr(2);
}
