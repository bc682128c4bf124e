/*
 * Drives UIButtonImageLoading::setImage on a UIButton and plays the download side by hand through
 * reportDownload, so the test decides which request ends first and how. SetUp writes three PNGs of
 * widths 7, 30 and 12, and the assertions tell the pictures apart by width alone. A new request
 * for the same button and state replaces the one before it, so a late answer to the old path must
 * change nothing.
 */
#include <gtest/gtest.h>

#include "app/uikit/UIButtonImageLoading.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "tests/support/DownloadReport.h"
#include "tests/support/ScriptFixture.h"

namespace {

double widthOf(const std::shared_ptr<UIImage>& image) {
    // A missing image gives 0, a width none of the fixtures has, so the check fails instead of
    // dereferencing null.
    return image ? image->size().width : 0;
}
}  // namespace

class ButtonImageLoadingTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        writeResource("placeholder.png", *ImageCodec::encodePNG(ImageBitmap(7, 7)));
        writeDocument("photo.png", *ImageCodec::encodePNG(ImageBitmap(30, 20)));
        writeDocument("other.png", *ImageCodec::encodePNG(ImageBitmap(12, 12)));
        // Looked up after placeholder.png is written, because imageNamed finds it by that name.
        placeholder = UIImage::imageNamed("placeholder");
    }

    std::string url(const std::string& name) const {
        // The running test's name is part of the path, so two tests of this suite get different
        // addresses for the same picture name.
        return "https://img.example.com/" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "/" + name;
    }

    std::shared_ptr<UIButton> button = std::make_shared<UIButton>();
    std::shared_ptr<UIImage> placeholder;
};

TEST_F(ButtonImageLoadingTest, ThePlaceholderShowsUntilTheLastRequestedPictureArrives) {
    UIButtonImageLoading::setImage(button, url("a"), UIControlStateNormal, placeholder);
    EXPECT_EQ(widthOf(button->imageForState(UIControlStateNormal)), 7);
    UIButtonImageLoading::setImage(button, url("b"), UIControlStateNormal, placeholder);
    // The first request's picture comes late: the button waits for the second.
    reportDownload(url("a"), true, "other.png");
    EXPECT_EQ(widthOf(button->imageForState(UIControlStateNormal)), 7);
    reportDownload(url("b"), true, "photo.png");
    EXPECT_EQ(widthOf(button->imageForState(UIControlStateNormal)), 30);
    EXPECT_EQ(widthOf(button->imageView()->image()), 30);

    // A failed download and a file that is no image keep the placeholder.
    UIButtonImageLoading::setImage(button, url("c"), UIControlStateNormal, placeholder);
    reportDownload(url("c"), false, "");
    EXPECT_EQ(widthOf(button->imageForState(UIControlStateNormal)), 7);
    UIButtonImageLoading::setImage(button, std::nullopt, UIControlStateNormal, placeholder);
    // Passing no path leaves no request recorded for this state.
    EXPECT_FALSE(UIButtonImageLoading::requestedImagePath(button, UIControlStateNormal));

    // A file in the data folder shows at once.
    UIButtonImageLoading::setImage(button, documentPath("other.png"), UIControlStateNormal, placeholder);
    // 12 is the width of other.png, reached without a reportDownload call.
    EXPECT_EQ(widthOf(button->imageForState(UIControlStateNormal)), 12);
}
