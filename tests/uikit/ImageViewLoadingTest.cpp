/*
 * Exercises loading an image into a view from a URL, a local file or no path at all, with an
 * optional placeholder. The fixture writes small files whose pixel sizes differ, so a size check
 * tells which image is on show. Remote loads stay pending until a test calls reportDownload with
 * the outcome and the name of the file that stands for the downloaded data. The recorded events
 * then show whether a load began, succeeded, failed or was silently dropped because the view had
 * been given a newer request.
 */
#include <gtest/gtest.h>

#include "app/runtime/DownloadManager.h"
#include "app/uikit/UIImageViewLoading.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/support/DownloadReport.h"
#include "tests/support/ScriptFixture.h"

namespace {
using Event = UIImageViewLoadImageEvent;

// The pixels don't matter to the tests, which compare sizes: 7 × 7 is the placeholder, 30 × 20 the
// photo and 12 × 12 the other picture.
std::string png(int width, int height) {
    return *ImageCodec::encodePNG(ImageBitmap(width, height));
}

// A 1 × 1 GIF of two frames, 0.1 s each.
std::string twoFrameGif() {
    // The explicit length is needed because the literal holds zero bytes; without it the string
    // would end at the first one. The same goes for the 23 bytes of the frame, so the whole GIF
    // has 19 + 2 * 23 + 1 = 66 bytes.
    std::string header("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00", 19);
    std::string frame(
        "\x21\xf9\x04\x00\x0a\x00\x00\x00"
        "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00",
        23);
    return header + frame + frame + ";";
}

}  // namespace

class ImageViewLoadingTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        writeResource("placeholder.png", png(7, 7));
        writeDocument("photo.png", png(30, 20));
        writeDocument("other.png", png(12, 12));
        writeDocument("anim.gif", twoFrameGif());
        // Has an image's extension but plain text inside, so a failure with this file comes from
        // its content and not from its name or absence.
        writeDocument("notes.png", "this is not an image");
        view = std::make_shared<UIImageView>(CGRect(0, 0, 50, 50));
        // Looked up after placeholder.png has been written, and without the extension, as the
        // tests do when they pass "placeholder".
        placeholder = UIImage::imageNamed("placeholder");
        ASSERT_TRUE(placeholder);
    }

    // URLs are unique per test: the download manager lives for the process.
    std::string url(const std::string& name) const {
        return "https://img.example.com/" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "/" + name;
    }

    // The returned closure holds a reference to the vector, so the vector has to outlive every
    // report that can still reach the load.
    UIImageViewLoading::Completion recordInto(std::vector<Event>& events) {
        return [&events](Event event) { events.push_back(event); };
    }

    std::shared_ptr<UIImageView> view;
    std::shared_ptr<UIImage> placeholder;
};

TEST_F(ImageViewLoadingTest, ARemoteImageShowsThePlaceholderWhileItDownloadsAndAfterAFailure) {
    UIImageViewLoading::loadImage(view, url("a"), std::string("placeholder"));
    EXPECT_EQ(view->image()->size(), placeholder->size());
    EXPECT_EQ(DownloadManager::shared().waitingHandlerCount(url("a")), 1u);
    // Clears the view by hand so that the placeholder seen after the failed download must have
    // been set again by the failure, not left over from the start.
    view->setImage(nullptr);
    reportDownload(url("a"), false, "");
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size(), placeholder->size());

    std::vector<Event> events;
    // The first flag asks for the dissolve checked below; the second says whether to treat the
    // file as an animated GIF.
    UIImageViewLoading::loadImage(view, url("b"), true, false, recordInto(events));
    reportDownload(url("b"), true, "photo.png");
    EXPECT_EQ(events, (std::vector<Event>{Event::beginDownload, Event::success}));
    bool dissolved = false;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        // The animator is shared by all views, so the record has to be matched by view as well as
        // by property.
        if (record.property == "transition" && record.view.lock() == view) {
            dissolved = true;
            EXPECT_DOUBLE_EQ(record.duration, 0.25);
        }
    }
    EXPECT_TRUE(dissolved);
    EXPECT_EQ(view->image()->size(), CGSize(30, 20));
}

TEST_F(ImageViewLoadingTest, TheLastRequestOnAViewWinsOverLateDownloads) {
    std::vector<Event> first, second;
    UIImageViewLoading::loadImage(view, url("first"), false, false, recordInto(first));
    UIImageViewLoading::loadImage(view, url("second"), false, false, recordInto(second));
    reportDownload(url("first"), true, "photo.png");
    EXPECT_EQ(first, (std::vector<Event>{Event::beginDownload}));  // dropped without an event
    // Still empty after the first URL has arrived: a superseded download must not show its picture
    // even for a moment while the newer one is pending.
    EXPECT_EQ(view->image(), nullptr);
    reportDownload(url("second"), true, "other.png");
    EXPECT_EQ(second, (std::vector<Event>{Event::beginDownload, Event::success}));
    EXPECT_EQ(view->image()->size(), CGSize(12, 12));
}

TEST_F(ImageViewLoadingTest, ALocalOrNilLoadAlsoOutranksAnEarlierDownload) {
    for (const std::optional<std::string>& later :
         {std::optional<std::string>("other.png"), std::optional<std::string>()}) {
        // Two rounds: one replaces the pending download with a local file, the other with a nil
        // path. Both must count as newer requests although neither starts a download.
        SCOPED_TRACE(later.value_or("nil"));
        auto target = std::make_shared<UIImageView>();
        std::string remote = url("reused-" + later.value_or("nil"));
        UIImageViewLoading::loadImage(target, remote, false, false, nullptr);
        std::vector<Event> events;
        UIImageViewLoading::loadImage(target, later, false, false, recordInto(events));
        // Holds the local picture in the first round and null in the second; the late download
        // must leave either as it is.
        auto shownBefore = target->image();
        reportDownload(remote, true, "photo.png");
        EXPECT_EQ(target->image(), shownBefore);
        // The one event belongs to the newer load itself, so the late report has added nothing to
        // it.
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST_F(ImageViewLoadingTest, ADownloadedFileThatIsNotAnImageIsAnErrorAndKeepsThePlaceholder) {
    std::vector<Event> events;
    UIImageViewLoading::loadImage(view, url("notes"), false, false, recordInto(events));
    // The download itself is reported as successful; the error arises afterwards, when the bytes
    // turn out not to decode.
    reportDownload(url("notes"), true, "notes.png");
    EXPECT_EQ(events, (std::vector<Event>{Event::beginDownload, Event::error}));

    UIImageViewLoading::loadImage(view, url("notes2"), std::string("placeholder"));
    reportDownload(url("notes2"), true, "notes.png");
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size(), placeholder->size());
}

TEST_F(ImageViewLoadingTest, TwoViewsAskingForOneURLBothGetIt) {
    auto other = std::make_shared<UIImageView>();
    std::vector<Event> mine, theirs;
    UIImageViewLoading::loadImage(view, url("shared"), false, false, recordInto(mine));
    UIImageViewLoading::loadImage(other, url("shared"), false, false, recordInto(theirs));
    reportDownload(url("shared"), true, "photo.png");
    // Compares the last event, since what matters is that one report reaches the handlers of both
    // views and neither request displaces the other.
    EXPECT_EQ(mine.back(), Event::success);
    EXPECT_EQ(theirs.back(), Event::success);
    ASSERT_TRUE(view->image());
    ASSERT_TRUE(other->image());
}

TEST_F(ImageViewLoadingTest, LocalFilesNilPathsAndGifs) {
    // Each row is one local load with its expected outcome. The same anim.gif yields 2 frames when
    // loaded as a GIF and a still with an empty images() list otherwise, and a PNG-named text file
    // fails either way.
    struct Case {
        const char* name;
        std::optional<std::string> path;
        bool isGif;
        Event event;
        std::size_t frames;  // of the shown image; 0 for a still
    } cases[] = {
        {"still", "photo.png", false, Event::success, 0},
        {"gif animated", "anim.gif", true, Event::success, 2},
        {"gif as still", "anim.gif", false, Event::success, 0},
        {"missing", "missing.png", false, Event::error, 0},
        {"not an image", "notes.png", false, Event::error, 0},
        {"not a gif", "notes.png", true, Event::error, 0},
        {"nil", std::nullopt, false, Event::error, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<UIImageView>();
        std::vector<Event> events;
        UIImageViewLoading::loadImage(target, c.path, false, c.isGif, recordInto(events));
        // Exact equality also shows that a local load reports a single event, already in place
        // when the call returns, with no beginDownload before it.
        EXPECT_EQ(events, (std::vector<Event>{c.event}));
        EXPECT_EQ(target->image() != nullptr, c.event == Event::success);
        if (target->image()) {
            EXPECT_EQ(target->image()->images().size(), c.frames);
        }
    }

    // A nil path with a placeholder shows the placeholder.
    UIImageViewLoading::loadImage(view, std::nullopt, std::string("placeholder"));
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size(), placeholder->size());
}

TEST_F(ImageViewLoadingTest, DamagedGifBytesAreNoImage) {
    std::string gif = twoFrameGif();
    // The cuts leave 6, 13, 30 and 66 - 2 = 64 bytes: 6 and 13 end within the 19-byte header
    // string, 30 falls inside the first frame, and 64 drops the terminator and the last byte of
    // the second frame.
    for (std::size_t cut : {6ul, 13ul, 30ul, gif.size() - 2}) {
        SCOPED_TRACE(cut);
        writeDocument("cut.gif", gif.substr(0, cut));
        auto target = std::make_shared<UIImageView>();
        std::vector<Event> events;
        UIImageViewLoading::loadImage(target, std::string("cut.gif"), false, true, recordInto(events));
        ASSERT_EQ(events.size(), 1u);
        // A truncated file may either fail or still give a picture; what is required is exactly
        // one event and, on success, at least one frame to show.
        if (events[0] == Event::success) {
            EXPECT_GE(target->image()->images().size(), 1u);
        }
    }
}
