/*
 * Runs the share module over files placed in an app group's sharedFiles folder and checks the
 * records passed to its callback. SetUp registers the group and makes the folder, tests fill it
 * with share(), writePNG() or writeMP4(), and process() calls the module and indexes the records
 * by file name. The last test takes the other way in, from a script bundle through the host. The
 * group settings and the log echo are process-wide, so TearDown resets them.
 */
#include <gtest/gtest.h>
#include <png.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "app/hybrid/RCTShareActionHandlerModule.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/jshost/RCTHost.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/ProbeLog.h"

namespace {
constexpr const char* kGroup = "group.test.tallyvane";

// A PNG of any stated size, written row by row (1-bit grey compresses to almost nothing).
void writePNG(const std::string& path, int width, int height) {
    // The deleter closes the file when the function returns, which is after png_write_end has
    // written the last chunk.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One bit per pixel, rounded up to whole bytes: a width of 400 needs 50 bytes and 20000 needs
    // 2500. The same zeroed row is written for every line, so the whole picture is never held in
    // memory.
    std::vector<png_byte> row((width + 7) / 8, 0);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

// An MP4 of one encoded frame of the given size, rotated by the container's display matrix.
void writeMP4(const std::string& path, int width, int height, double rotation) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    // A failed assertion leaves only this function. The calling test goes on and is still reported
    // as failed.
    ASSERT_NE(codec, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, 25};
    // MP4 keeps the codec configuration in the container's header instead of in the packets. The
    // flag must be set before the encoder is opened, and the parameters are copied to the stream
    // after that, so that they include the configuration.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_GE(avcodec_open2(encoder, codec, nullptr), 0);
    AVFormatContext* format = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()), 0);
    AVStream* stream = avformat_new_stream(format, nullptr);
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    // The display matrix is 3 by 3 values of 32 bits, 36 bytes in all. It has to be attached
    // before the header is written for the muxer to store it with the track.
    auto* matrix = reinterpret_cast<int32_t*>(
        av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
    av_display_rotation_set(matrix, rotation);
    ASSERT_GE(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(format, nullptr), 0);
    AVFrame* frame = av_frame_alloc();
    frame->format = encoder->pix_fmt;
    frame->width = width;
    frame->height = height;
    frame->pts = 0;
    ASSERT_GE(av_frame_get_buffer(frame, 0), 0);
    av_frame_make_writable(frame);
    // In YUV420P the two colour planes have half the height of the brightness plane: for 1080
    // lines they have 540. The line size is used instead of the width because rows can be padded.
    for (int plane = 0; plane < 3; ++plane)
        std::memset(frame->data[plane], 0x80, frame->linesize[plane] * (plane ? height / 2 : height));
    AVPacket* packet = av_packet_alloc();
    avcodec_send_frame(encoder, frame);
    // A null frame tells the encoder that no more input follows, so the loop below receives every
    // delayed packet before it ends.
    avcodec_send_frame(encoder, nullptr);
    while (avcodec_receive_packet(encoder, packet) == 0) {
        // Writing the header may change the stream's time base, so packet times are converted from
        // the encoder's.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = 0;
        av_interleaved_write_frame(format, packet);
    }
    // The trailer writes the index without which an MP4 cannot be read, so it comes before the
    // output is closed. The output in turn is closed before the format context that holds it is
    // freed.
    av_write_trailer(format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

// A script callback as the host hands it to a module.
class RecordingSender : public RCTResponseSender {
public:
    void call(std::vector<Value> arguments) const override { calls.push_back(std::move(arguments)); }
    // One entry for each call, holding that call's arguments, so a test can tell a repeated
    // callback from a single one. It is mutable because call() is const.
    mutable std::vector<std::vector<Value>> calls;
};
}  // namespace

class ShareActionHandlerModuleTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        SystemLog::setEchoToStandardError(false);
        SystemLog::clear();
        Console::reset();
        NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", kGroup);
        AppContainer::setApplicationGroupIdentifiers({kGroup});
        // The container can be looked up only once the group is registered, so the order of these
        // lines matters.
        folder = *AppContainer::containerForApplicationGroup(kGroup) + "/sharedFiles";
        FileSystem::createDirectories(folder);
    }
    void TearDown() override {
        NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", Value());
        AppContainer::setApplicationGroupIdentifiers({});
        SystemLog::setEchoToStandardError(true);
        AppHomeFixture::TearDown();
    }
    void share(const std::string& name, const std::string& bytes) {
        FileSystem::writeAtomically(folder + "/" + name, bytes);
    }
    // The records of one processFiles call, by file name.
    std::map<std::string, Value> process() {
        auto sender = std::make_shared<RecordingSender>();
        RCTMethodCall call;
        call.arguments = {Value(std::static_pointer_cast<ScriptObject>(sender))};
        module.processFiles(call);
        // No run loop turns between the call and this check, so the module must answer before
        // processFiles returns, once and with a single array.
        EXPECT_EQ(sender->calls.size(), 1u);
        EXPECT_EQ(sender->calls[0].size(), 1u);
        std::map<std::string, Value> byName;
        for (const Value& record : sender->calls[0][0].asArray()) {
            std::string id = record.find("id")->asString();
            // An id is a stamp, an underscore and the full path. Cutting at the first underscore
            // keeps those in the file name: "17_/g/sharedFiles/text_to_read.txt" gives
            // "text_to_read.txt".
            byName[std::filesystem::path(id.substr(id.find('_') + 1)).filename().string()] = record;
        }
        return byName;
    }
    static bool logged(const std::string& start) {
        // Searching backwards from position 0 matches only at the start of a line, so a message
        // may carry further details after the expected text.
        for (const auto& line : SystemLog::lines())
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }

    RCTShareActionHandlerModule module;
    std::string folder;
};

TEST_F(ShareActionHandlerModuleTest, EachSharedFileGivesOneRecord) {
    share("text_to_read.txt", "https://ex.test/x");
    std::string png = folder + "/picture.png";
    writePNG(png, 400, 200);
    // The frame is 1920 by 1080, but turned by 90 degrees it is shown as 1080 by 1920, so the
    // expected ratio is 1080 / 1920 = 0.5625.
    writeMP4(folder + "/clip.mp4", 1920, 1080, 90);
    share("paper.pdf", "%PDF-1.4\n");
    share("blob", "\x01\x02");

    auto records = process();
    EXPECT_EQ(Console::lines().front(), "Processing share extension files");
    ASSERT_EQ(records.size(), 5u);
    struct Case {
        const char* name;
        const char* mimeType;
        double aspectRatio;
    };
    // The file named text_to_read gets its bare extension as type, here "txt", while the others
    // get a MIME type. A name without an extension falls back to application/octet-stream, and
    // files that are neither picture nor video have the ratio 1.
    for (const Case& c : {Case{"text_to_read.txt", "txt", 1}, Case{"picture.png", "image/png", 2},
                          Case{"clip.mp4", "video/mp4", 0.5625}, Case{"paper.pdf", "application/pdf", 1},
                          Case{"blob", "application/octet-stream", 1}}) {
        SCOPED_TRACE(c.name);
        const Value& record = records[c.name];
        EXPECT_EQ(record.asDictionary().size(), 5u);
        EXPECT_EQ(record.find("mimeType")->asString(), c.mimeType);
        EXPECT_DOUBLE_EQ(record.find("aspectRatio")->asDouble(), c.aspectRatio);
        std::string id = record.find("id")->asString();
        std::string stamp = id.substr(0, id.find('_'));
        EXPECT_EQ(id, stamp + "_" + folder + "/" + c.name);
        // The stamp must consist of digits only, since the part before the first underscore is
        // what separates it from the path.
        EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << id;
        EXPECT_FALSE(record.find("processedAt")->asString().empty());
    }
    EXPECT_EQ(records["text_to_read.txt"].find("content")->asString(), "https://ex.test/x");
    EXPECT_EQ(records["picture.png"].find("content")->asString(), "file://" + png);

    // The module reads only: a second call finds the same files.
    EXPECT_EQ(process().size(), 5u);
}

TEST_F(ShareActionHandlerModuleTest, UnreadableTextMissingContainerAndEmptyFolderGiveNoRecords) {
    // These bytes are not valid UTF-8. The name marks the file as text to be read in spite of its
    // pdf extension, so it yields a log line and no record, while the ordinary note beside it
    // still gets one.
    share("text_to_read.pdf", std::string("\xff\xfe\xfd", 3));
    share("note.txt", "plain");
    auto records = process();
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(records["note.txt"].find("mimeType")->asString(), "text/plain");
    EXPECT_TRUE(logged("Failed to read file: " + folder + "/text_to_read.pdf"));

    std::filesystem::remove_all(folder);
    FileSystem::createDirectories(folder);
    EXPECT_TRUE(process().empty());
    EXPECT_TRUE(logged("Failed to find files in 'sharedFilesFolderPath' " + folder));

    // A link in the folder's place: what it leads to was never shared.
    replaceWithLinkOutside(folder);
    // The empty folder above logged the same message, so the log is cleared to make sure that the
    // link produces its own.
    SystemLog::clear();
    EXPECT_TRUE(process().empty());
    EXPECT_TRUE(logged("Failed to find files in 'sharedFilesFolderPath' " + folder));

    // The group id is still in the bundle's info, but the group is no longer registered, so no
    // container is found for it.
    AppContainer::setApplicationGroupIdentifiers({});
    EXPECT_TRUE(process().empty());
    EXPECT_TRUE(logged("Missing app group url"));
}

TEST_F(ShareActionHandlerModuleTest, TheHandOffMarkerOfTheAppDelegateIsLeftAlone) {
    auto defaults = NSUserDefaults::suite(kGroup);
    defaults->setObject("ShareFile", Value("marker"));
    defaults->setObject("sharedFiles", Value("old"));
    share("note.txt", "plain");
    // Called only for its effect on the group's defaults: the sharedFiles entry goes and ShareFile
    // stays.
    process();
    EXPECT_TRUE(defaults->objectForKey("ShareFile").has_value());
    EXPECT_FALSE(defaults->objectForKey("sharedFiles").has_value());
}

// A huge picture is measured from its header: never decoded.
TEST_F(ShareActionHandlerModuleTest, AHugePictureIsMeasuredFromItsHeader) {
    std::string path = folder + "/huge.png";
    writePNG(path, 20000, 20000);
    // The pixels alone would take 50 MB at one bit each, but the file must stay under 2 MiB.
    EXPECT_LT(std::filesystem::file_size(path), 2u << 20);
    EXPECT_DOUBLE_EQ(module.imageAspectRatio(path), 1.0);
    ImageBitmap bitmap(40, 20);
    auto jpeg = ImageCodec::encodeJPEG(bitmap, 0.8);
    ASSERT_TRUE(jpeg);
    share("photo.jpg", *jpeg);
    EXPECT_DOUBLE_EQ(module.imageAspectRatio(folder + "/photo.jpg"), 2.0);
    // Only the PNG signature and two stray bytes, so there is no size to read and the ratio falls
    // back to 1.
    share("broken.png", "\x89PNG\r\n\x1a\nxx");
    EXPECT_DOUBLE_EQ(module.imageAspectRatio(folder + "/broken.png"), 1.0);
}

TEST_F(ShareActionHandlerModuleTest, TheBundleReachesTheModuleAsShareActionHandler) {
    ProbeLog::reset();
    share("text_to_read.txt", "hello");
    // Only one file is shared, so files[0] does not depend on the order in which the folder is
    // listed.
    writeResource("main.jsbundle", R"(NativeModules.ShareActionHandler.processFiles(function (files) {
        NativeModules.ProbeModule.record(files.length + " " + files[0].mimeType + " " + files[0].content);
    });)");
    auto host = RCTHost::start(bundle + "/main.jsbundle");
    EXPECT_TRUE(RunLoop::main().runUntil([] { return ProbeLog::has("1 txt hello"); }, 10))
        << ::testing::PrintToString(ProbeLog::lines());
    // The host is released first, and the loop then runs out what is still queued, so nothing is
    // left for the next test.
    host.reset();
    RunLoop::main().runUntilIdle();
}
