#include "platform/avfoundation/AVURLAsset.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>

namespace {
// The display matrix holds a, b and c, d as 16.16 fixed point; tx, ty likewise.
double fixed16(std::int32_t value) {
    return static_cast<double>(value) / 65536.0;
}
}  // namespace

std::optional<AVAssetTrack> AVURLAsset::firstVideoTrack(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);  // damaged shared files are answered, not reported
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    // Most containers state each stream's size in their header; for the others the first
    // frames are probed.
    bool sized = true;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* stream = format->streams[i]->codecpar;
        if (stream->codec_type == AVMEDIA_TYPE_VIDEO && (stream->width == 0 || stream->height == 0))
            sized = false;
    }
    if (!sized) avformat_find_stream_info(format, nullptr);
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
                av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size));
            if (matrix && size >= 9 * sizeof(std::int32_t)) {
                found.preferredTransform = {fixed16(matrix[0]), fixed16(matrix[1]), fixed16(matrix[3]),
                                            fixed16(matrix[4]), fixed16(matrix[6]), fixed16(matrix[7])};
            }
            track = found;
            break;
        }
    }
    avformat_close_input(&format);
    return track;
}
