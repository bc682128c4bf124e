#include "platform/avfoundation/AVURLAsset.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/macros.h>
}

#include <cstdint>

#include "platform/foundation/SharedLibrary.h"

namespace {
// libavformat and the codecs behind it are well over a hundred libraries; most runs never
// describe a video, so they are loaded the first time one is asked for instead of at every
// start. The major version is the one the headers describe, so the structures read agree.
struct MediaLibrary {
    decltype(&av_log_set_level) logSetLevel = nullptr;
    decltype(&avformat_open_input) openInput = nullptr;
    decltype(&avformat_find_stream_info) findStreamInfo = nullptr;
    decltype(&av_stream_get_side_data) streamSideData = nullptr;
    decltype(&avformat_close_input) closeInput = nullptr;
};

// Null when the library cannot be loaded; then no file has a video track to describe.
const MediaLibrary* mediaLibrary() {
    static const MediaLibrary* const media = []() -> const MediaLibrary* {
        SharedLibrary library("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
        static MediaLibrary bound;
        library.bind("av_log_set_level", bound.logSetLevel);
        library.bind("avformat_open_input", bound.openInput);
        library.bind("avformat_find_stream_info", bound.findStreamInfo);
        library.bind("av_stream_get_side_data", bound.streamSideData);
        library.bind("avformat_close_input", bound.closeInput);
        if (!library.complete()) return nullptr;
        bound.logSetLevel(AV_LOG_QUIET);  // damaged shared files are answered, not reported
        return &bound;
    }();
    return media;
}

// The display matrix holds a, b and c, d as 16.16 fixed point; tx, ty likewise.
double fixed16(std::int32_t value) {
    return static_cast<double>(value) / 65536.0;
}
}  // namespace

std::optional<AVAssetTrack> AVURLAsset::firstVideoTrack(const std::string& path) {
    const MediaLibrary* media = mediaLibrary();
    if (!media) return std::nullopt;
    AVFormatContext* format = nullptr;
    if (media->openInput(&format, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    // Most containers state each stream's size in their header; for the others the first
    // frames are probed.
    bool sized = true;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* stream = format->streams[i]->codecpar;
        if (stream->codec_type == AVMEDIA_TYPE_VIDEO && (stream->width == 0 || stream->height == 0))
            sized = false;
    }
    if (!sized) media->findStreamInfo(format, nullptr);
    std::optional<AVAssetTrack> track;
    {
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVStream* stream = format->streams[i];
            if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) continue;
            AVAssetTrack found;
            found.naturalSize = {static_cast<double>(stream->codecpar->width),
                                 static_cast<double>(stream->codecpar->height)};
            std::size_t size = 0;
            const auto* matrix = reinterpret_cast<const std::int32_t*>(
                media->streamSideData(stream, AV_PKT_DATA_DISPLAYMATRIX, &size));
            if (matrix && size >= 9 * sizeof(std::int32_t)) {
                found.preferredTransform = {fixed16(matrix[0]), fixed16(matrix[1]), fixed16(matrix[3]),
                                            fixed16(matrix[4]), fixed16(matrix[6]), fixed16(matrix[7])};
            }
            track = found;
            break;
        }
    }
    media->closeInput(&format);
    return track;
}
