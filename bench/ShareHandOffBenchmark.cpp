// The share hand-off over a folder of 50 pictures and 5 videos, per file, against reading the
// same pictures' headers alone (the floor of what it must do) in the same run.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <chrono>
#include <filesystem>
#include <string>

#include "app/hybrid/RCTShareActionHandlerModule.h"
#include "bench/BenchRuntime.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"

namespace {
using Clock = std::chrono::steady_clock;
// The app group's identifier is both the info value the hand-off runs with and the key of the
// container that holds the files.
constexpr const char* kGroup = "group.bench.tallyvane";
constexpr int kPictures = 50;
constexpr int kVideos = 5;

// A one-frame MPEG-4 video in an MP4 container.
bool writeVideo(const std::string& path, int width, int height) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    // A null codec leaves the encoder null too, so a library built without this encoder ends here,
    // and the benchmark skips with an error.
    if (!encoder) return false;
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, 25};
    // MP4 keeps the codec's configuration in the file's header, not in the packets. The flag must
    // be set before avcodec_open2, which then makes the configuration that
    // avcodec_parameters_from_context copies to the stream.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVFormatContext* format = nullptr;
    bool written = avcodec_open2(encoder, codec, nullptr) >= 0 &&
                   avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()) >= 0;
    AVStream* stream = written ? avformat_new_stream(format, nullptr) : nullptr;
    if (stream) {
        avcodec_parameters_from_context(stream->codecpar, encoder);
        stream->time_base = encoder->time_base;
        AVFrame* frame = av_frame_alloc();
        frame->format = encoder->pix_fmt;
        frame->width = width;
        frame->height = height;
        frame->pts = 0;
        // The order matters: the header needs an open output, and packets may be written only
        // after the header. A failure skips the encoding but still reaches the clean-up below.
        written = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
                  avformat_write_header(format, nullptr) >= 0 && av_frame_get_buffer(frame, 0) >= 0;
        AVPacket* packet = av_packet_alloc();
        if (written) {
            avcodec_send_frame(encoder, frame);
            // A null frame tells the encoder that no more input comes, so the loop below drains
            // what it holds back and then ends.
            avcodec_send_frame(encoder, nullptr);
            while (avcodec_receive_packet(encoder, packet) == 0) {
                // Writing the header may have changed the stream's time base, so timestamps are
                // converted from the encoder's base to the one the muxer settled on.
                av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
                av_interleaved_write_frame(format, packet);
            }
            // The trailer writes the index of the samples, without which an MP4 cannot be played.
            av_write_trailer(format);
        }
        av_packet_free(&packet);
        av_frame_free(&frame);
        // Freeing the format context does not close its output, so that is done here first; a null
        // output is accepted.
        avio_closep(&format->pb);
    }
    if (format) avformat_free_context(format);
    avcodec_free_context(&encoder);
    return written && stream;
}

void BM_ShareHandOffVsPictureHeaders(benchmark::State& state) {
    BenchRuntime::shared();
    NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", kGroup);
    // The group is registered first, because the next line dereferences the lookup of its
    // container.
    AppContainer::setApplicationGroupIdentifiers({kGroup});
    std::string folder = *AppContainer::containerForApplicationGroup(kGroup) + "/sharedFiles";
    // Files left by an earlier run would be counted as records and fail the check at the end.
    std::filesystem::remove_all(folder);
    FileSystem::createDirectories(folder);
    auto picture = ImageCodec::encodePNG(ImageBitmap(1600, 1200));
    std::vector<std::string> pictures;
    for (int i = 0; picture && i < kPictures; ++i) {
        pictures.push_back(folder + "/picture" + std::to_string(i) + ".png");
        FileSystem::writeAtomically(pictures.back(), *picture);
    }
    bool videos = true;
    // The call stands before the &&, so a failed clip does not stop the later ones from being
    // tried, and one failure keeps the result false.
    for (int i = 0; i < kVideos; ++i)
        videos = writeVideo(folder + "/clip" + std::to_string(i) + ".mp4", 640, 360) && videos;
    if (!picture || !videos) {
        state.SkipWithError("the shared files could not be made");
        return;
    }

    RCTShareActionHandlerModule module;
    double handOff = 0, headers = 0;
    std::size_t records = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        records = module.processFileList(module.fileListFromSharedContainer()).size();
        // One reading of the clock ends the hand-off's span and starts the headers', so the two
        // are timed back to back in each iteration.
        auto middle = Clock::now();
        for (const auto& path : pictures) benchmark::DoNotOptimize(ImageCodec::readInfoFromFile(path));
        headers += std::chrono::duration<double>(Clock::now() - middle).count();
        handOff += std::chrono::duration<double>(middle - start).count();
    }
    // Files and process-wide settings are put back before the count is checked, so a failed check
    // leaves neither behind.
    std::filesystem::remove_all(folder);
    NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", Value());
    AppContainer::setApplicationGroupIdentifiers({});
    if (records != kPictures + kVideos) {
        state.SkipWithError("the hand-off missed files");
        return;
    }
    double perRun = static_cast<double>(state.iterations());
    // Seconds summed over all runs become microseconds per run and file: 0.055 s over 10 runs is
    // 5500 us a run, and 100 us for each of the 55 files.
    state.counters["handoff_us_per_file"] = handOff * 1e6 / perRun / (kPictures + kVideos);
    state.counters["header_us_per_picture"] = headers * 1e6 / perRun / kPictures;
    // The number of runs cancels out here: 0.055 s for 55 files against 0.025 s for 50 headers
    // gives 0.001 / 0.0005 = 2.
    state.counters["ratio"] = (handOff / (kPictures + kVideos)) / (headers / kPictures);
}
}  // namespace

BENCHMARK(BM_ShareHandOffVsPictureHeaders)->Unit(benchmark::kMillisecond)->UseRealTime();
