/*
 * Tests the script commands that resize and combine images, then the image tools behind them
 * called directly. The command tests write pictures into the documents folder, call the command
 * with a script callback, run the main loop until it is idle and read the path the callback
 * received. The pictures are flat blocks of colour, so a few sampled pixels show where a part was
 * placed or how it was turned.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/elements/UIImageTools.h"
#include "app/runtime/DAVOFileOperations.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "tests/support/ExifOrientation.h"
#include "tests/support/ScriptFixture.h"

namespace {

struct RGB {
    int r, g, b;
};

// Walks the RGBA bytes four at a time and fixes alpha at 255, so the picture is opaque.
ImageBitmap filled(int width, int height, RGB colour) {
    ImageBitmap bitmap(width, height);
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        bitmap.rgba[i] = static_cast<std::uint8_t>(colour.r);
        bitmap.rgba[i + 1] = static_cast<std::uint8_t>(colour.g);
        bitmap.rgba[i + 2] = static_cast<std::uint8_t>(colour.b);
        bitmap.rgba[i + 3] = 255;
    }
    return bitmap;
}

// Left half one colour, right half another.
ImageBitmap halves(int width, int height, RGB left, RGB right) {
    ImageBitmap bitmap = filled(width, height, left);
    for (int y = 0; y < height; ++y) {
        // With an odd width the middle column goes to the right half: width 5 starts at x = 2.
        for (int x = width / 2; x < width; ++x) {
            std::uint8_t* p = bitmap.row(y) + x * 4;
            p[0] = static_cast<std::uint8_t>(right.r);
            p[1] = static_cast<std::uint8_t>(right.g);
            p[2] = static_cast<std::uint8_t>(right.b);
        }
    }
    return bitmap;
}

// Takes the bitmap by value so that callers can move a large one in. The dereference relies on the
// encoding succeeding.
std::string jpegOf(ImageBitmap bitmap) {
    return *UIImageJPEGRepresentation(UIImage::imageWithBitmap(std::move(bitmap)), 0.9);
}

// Accepts a difference below 40 per channel, which leaves room for JPEG loss yet keeps the test
// colours apart: kRed and kBlue differ by 190 in both red and blue.
bool near(const std::uint8_t* pixel, RGB colour) {
    return std::abs(pixel[0] - colour.r) < 40 && std::abs(pixel[1] - colour.g) < 40 &&
           std::abs(pixel[2] - colour.b) < 40;
}

constexpr RGB kRed{220, 30, 30};
constexpr RGB kBlue{30, 30, 220};
constexpr RGB kGreen{30, 200, 30};
constexpr RGB kBlack{0, 0, 0};

}  // namespace

class ImageCommandsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        // done appends paths in the order the callbacks arrive, so result(0) is the first one to
        // finish, not necessarily the first one called.
        eval("var results = []; function done(path) { results.push(path); }");
    }

    void writeBinaryDocument(const std::string& name, const std::string& bytes) {
        // ASSERT_TRUE returns from this helper alone, so after a failed write the test is marked
        // as failed but its body goes on.
        ASSERT_TRUE(FileSystem::writeAtomically(documentPath(name), bytes));
    }

    // Returns the command's immediate answer as text; the path comes later through done.
    // pathExpression is pasted in as script source, so a literal path must bring its own quotes.
    std::string resize(const std::string& pathExpression, int width, int height) {
        return evalString("davoCall('davoImageResize', " + pathExpression + ", " + std::to_string(width) +
                          ", " + std::to_string(height) + ", done)");
    }

    std::string result(int index) { return evalString("results[" + std::to_string(index) + "]"); }
};

TEST_F(ImageCommandsTest, ATwelveMegapixelPhotoShrinksToFit) {
    {
        // At four bytes a pixel this bitmap takes 48,000,000 bytes, so it is moved into the
        // encoder rather than copied.
        ImageBitmap photo = halves(3000, 4000, kRed, kBlue);
        writeBinaryDocument("photo.jpg", jpegOf(std::move(photo)));
    }
    EXPECT_EQ(resize("'" + documentPath("photo.jpg") + "'", 1000, 1000), "true");
    RunLoop::main().runUntilIdle();

    auto image = UIImage::imageWithContentsOfFile(result(0));
    ASSERT_NE(image, nullptr);
    // The tighter limit is the height: 1000 / 4000 = 0.25, and 3000 * 0.25 = 750.
    EXPECT_EQ(image->size(), CGSize(750, 1000));
    // rfind starting at 0 can match only at the very beginning, so this checks that the new file's
    // path starts with the documents folder.
    EXPECT_EQ(result(0).rfind(documentPath(""), 0), 0u);
    EXPECT_TRUE(logged("Resizing image at path " + documentPath("photo.jpg") + ", maxSize: 1000x1000"));
    EXPECT_TRUE(logged(" 3000x4000 => 750x1000, "));
}

TEST_F(ImageCommandsTest, ResizedImagesComeOutUprightAndNeverEnlarged) {
    struct Case {
        const char* name;
        std::string bytes;
        int maxWidth, maxHeight;
        CGSize expected;
    };
    // EXIF orientation 6 means the stored picture needs a quarter turn clockwise to be upright, so
    // 40x20 is shown as 20x40.
    std::string sideways = withExifOrientation(jpegOf(halves(40, 20, kRed, kBlue)), 6);
    std::string largeSideways = withExifOrientation(jpegOf(halves(400, 200, kRed, kBlue)), 6);
    // The first case already fits and keeps its size. The second is halved, 800x200 to 400x100.
    // The third is turned but not enlarged. The last is 200x400 once upright and shrinks by 100 /
    // 400 to 50x100, so the limits apply to the turned size.
    Case cases[] = {
        {"small.png", *UIImagePNGRepresentation(UIImage::imageWithBitmap(filled(500, 400, kGreen))), 1000,
         1000, CGSize(500, 400)},
        {"wide.png", *UIImagePNGRepresentation(UIImage::imageWithBitmap(filled(800, 200, kGreen))), 400, 400,
         CGSize(400, 100)},
        {"sideways.jpg", sideways, 1000, 1000, CGSize(20, 40)},
        {"sideways-large.jpg", largeSideways, 100, 100, CGSize(50, 100)},
    };
    for (auto& c : cases) writeBinaryDocument(c.name, c.bytes);
    // All calls are made before the loop runs. Matching result(i) to case i below relies on the
    // callbacks arriving in call order.
    for (auto& c : cases) EXPECT_EQ(resize(std::string("'") + c.name + "'", c.maxWidth, c.maxHeight), "true");
    RunLoop::main().runUntilIdle();

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        auto image = UIImage::imageWithContentsOfFile(result(i));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), cases[i].expected);
        EXPECT_EQ(image->imageOrientation(), UIImageOrientation::Up);
        if (i >= 2) {
            // The stored left half (red) is the top of the upright picture.
            auto pixels = image->bitmap();
            ASSERT_TRUE(pixels);
            // Sampling at a quarter and three quarters of the height stays clear of the colour
            // border in the middle, where JPEG and scaling blur the two halves together.
            EXPECT_TRUE(near(pixels->pixel(pixels->width / 2, pixels->height / 4), kRed));
            EXPECT_TRUE(near(pixels->pixel(pixels->width / 2, pixels->height * 3 / 4), kBlue));
        }
    }
}

// A file that is missing or is no image is found out only after the command has answered true, so
// the script learns of it through the callback. A null path is refused at once: the answer is
// false, yet the callback still runs, inside the call itself. A missing callback also gives false.
TEST_F(ImageCommandsTest, FailuresCallBackWithEmptyText) {
    writeDocument("notes.txt", "not an image");
    EXPECT_EQ(resize("'" + documentPath("missing.jpg") + "'", 100, 100), "true");
    EXPECT_EQ(resize("'notes.txt'", 100, 100), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("JSON.stringify(results)"), R"(["",""])");
    EXPECT_TRUE(logged("Couldn't get the data from the file path"));
    EXPECT_TRUE(logged("Couldn't create an image with the given data"));

    // A script null is answered at once, before the command returns.
    EXPECT_EQ(
        evalString("var before = results.length; var answer = davoCall('davoImageResize', null, 1, 1, done);"
                   "[answer, results.length - before, results[results.length - 1]].join()"),
        "false,1,");
    // The count includes the command name: 'davoImageResize', 'a.jpg', 1 and 1 make four, and the
    // callback would be the fifth.
    EXPECT_EQ(evalString("davoCall('davoImageResize', 'a.jpg', 1, 1)"), "false");
    EXPECT_TRUE(logged("[davoImageResize] Not enough arguments (5 required, 4 provided)"));
}

TEST_F(ImageCommandsTest, ResizesFinishInCallOrder) {
    // The large picture is called first, so a tiny one overtaking it would change the order. The
    // missing file shows that a failure waits its turn as well.
    writeBinaryDocument("big.jpg", jpegOf(filled(1600, 1200, kRed)));
    writeBinaryDocument("tiny.png",
                        *UIImagePNGRepresentation(UIImage::imageWithBitmap(filled(10, 10, kBlue))));
    eval("var order = [];");
    for (const char* tag : {"big", "tiny", "missing"}) {
        std::string file = std::string(tag) == "big"    ? "big.jpg"
                           : std::string(tag) == "tiny" ? "tiny.png"
                                                        : "none.jpg";
        // The callback pushes a fixed tag and ignores its argument, since a failed resize has no
        // path to tell it by.
        evalString(std::string("davoCall('davoImageResize', '") + file +
                   "', 300, 300, function () { order.push('" + tag + "'); })");
    }
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("order.join()"), "big,tiny,missing");
}

TEST_F(ImageCommandsTest, CombineStacksTheImagesCentredOnAnOpaqueCanvas) {
    writeBinaryDocument("upper.png",
                        *UIImagePNGRepresentation(UIImage::imageWithBitmap(filled(100, 50, kRed))));
    writeBinaryDocument("lower.jpg", jpegOf(filled(60, 30, kGreen)));
    EXPECT_EQ(evalString("davoCall('davoImageCombine', '" + documentPath("upper.png") + "', '" +
                         documentPath("lower.jpg") + "', done)"),
              "true");
    // Each combine runs on a queue of its own, so the two may finish in either order.
    EXPECT_EQ(evalString("davoCall('davoImageCombine', '" + documentPath("missing.png") + "', '" +
                         documentPath("lower.jpg") + "', function (path) { withoutUpper = path; })"),
              "true");
    RunLoop::main().runUntilIdle();

    auto combined = UIImage::imageWithContentsOfFile(result(0));
    ASSERT_NE(combined, nullptr);
    // The canvas takes the larger width, 100, and the sum of the heights, 50 + 30 = 80.
    EXPECT_EQ(combined->size(), CGSize(100, 80));
    auto pixels = combined->bitmap();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(near(pixels->pixel(50, 25), kRed));
    // The lower picture fills rows 50 to 79 and starts at x = (100 - 60) / 2 = 20, so it covers
    // columns 20 to 79. The samples at 24 and 76 lie a few pixels inside it, away from blurred
    // edges, and those at 10 and 90 hit the black canvas.
    EXPECT_TRUE(near(pixels->pixel(10, 65), kBlack));
    EXPECT_TRUE(near(pixels->pixel(24, 65), kGreen));
    EXPECT_TRUE(near(pixels->pixel(76, 65), kGreen));
    EXPECT_TRUE(near(pixels->pixel(90, 65), kBlack));
    EXPECT_TRUE(logged("Photo saved successfully"));
    // A failed combine hands its callback null, while a failed resize hands it empty text.
    EXPECT_EQ(evalString("withoutUpper"), "null");

    EXPECT_EQ(evalString("davoCall('davoImageCombine', 'a.png', 'b.png')"), "false");
    EXPECT_TRUE(logged("[davoImageCombine] Not enough arguments (4 required, 3 provided)"));
}

// The image tools the commands and the elements share.

TEST_F(ImageCommandsTest, ToolsMakeUprightGreyAndOnePixelImages) {
    auto upright = UIImage::imageWithBitmap(halves(40, 20, kRed, kBlue));
    EXPECT_EQ(UIImageTools::imageByNormalizingOrientation(upright), upright);  // the same object

    auto sideways = UIImage::imageWithData(withExifOrientation(jpegOf(halves(40, 20, kRed, kBlue)), 6));
    ASSERT_NE(sideways, nullptr);
    // This confirms that tag 6 was read as Right; without it the normalizing below would have
    // nothing to turn.
    ASSERT_EQ(sideways->imageOrientation(), UIImageOrientation::Right);
    auto turned = UIImageTools::imageByNormalizingOrientation(sideways);
    ASSERT_NE(turned, nullptr);
    EXPECT_NE(turned, sideways);
    EXPECT_EQ(turned->imageOrientation(), UIImageOrientation::Up);
    EXPECT_EQ(turned->size(), (CGSize{20, 40}));
    auto pixels = turned->bitmap();
    ASSERT_TRUE(pixels.has_value());
    // A pixel takes four bytes, so this is the one at x = 10, y = 5 of the 20x40 picture.
    EXPECT_TRUE(near(pixels->row(5) + 10 * 4, kRed));  // the left half is now on top
    EXPECT_TRUE(near(pixels->row(35) + 10 * 4, kBlue));

    auto grey = UIImageTools::grayscaleImage(UIImage::imageWithBitmap(halves(8, 4, kRed, kGreen)));
    ASSERT_NE(grey, nullptr);
    auto greyPixels = grey->bitmap();
    ASSERT_TRUE(greyPixels.has_value());
    // Grey means that red, green and blue are equal in a pixel; alpha has to stay opaque.
    for (std::size_t i = 0; i < greyPixels->rgba.size(); i += 4) {
        EXPECT_EQ(greyPixels->rgba[i], greyPixels->rgba[i + 1]);
        EXPECT_EQ(greyPixels->rgba[i], greyPixels->rgba[i + 2]);
        EXPECT_EQ(greyPixels->rgba[i + 3], 255);
    }
    // 7 * 4 is the first byte of the last pixel in a row of eight, so former red is compared with
    // former green.
    EXPECT_NE(greyPixels->row(0)[0], greyPixels->row(0)[7 * 4]);  // the two colours keep their lightness

    auto dot = UIImageTools::imageWithColor(UIColor::colorWithRed(1, 0, 0, 0.5));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->size(), (CGSize{1, 1}));
    // The alpha 0.5 * 255 = 127.5 is rounded up to 128. Red stays 255, so the colour is not
    // multiplied by its alpha here.
    EXPECT_EQ(dot->bitmap()->rgba, (std::vector<std::uint8_t>{255, 0, 0, 128}));
    EXPECT_EQ(UIImageTools::grayscaleImage(nullptr), nullptr);
    EXPECT_EQ(UIImageTools::imageByNormalizingOrientation(nullptr), nullptr);
}

TEST_F(ImageCommandsTest, AnOddWidthDifferenceCentresTheNarrowerImageRoundedDownToTheLeft) {
    auto top = UIImage::imageWithBitmap(filled(100, 50, kRed));
    auto bottom = UIImage::imageWithBitmap(filled(61, 30, kBlue));
    auto combined = UIImageTools::combineVerticallyWithImage(top, bottom);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->size(), (CGSize{100, 80}));
    auto pixels = *combined->bitmap();
    // Row 60 lies in the bottom picture, which starts at y = 50. Its 61 columns run from 19 to 79,
    // and 19 + 61 = 80 is the first black one again, so the four samples sit right on both
    // borders.
    EXPECT_TRUE(near(pixels.row(60) + 18 * 4, kBlack));  // (100 - 61) / 2 = 19.5 -> 19
    EXPECT_TRUE(near(pixels.row(60) + 19 * 4, kBlue));
    EXPECT_TRUE(near(pixels.row(60) + 79 * 4, kBlue));
    EXPECT_TRUE(near(pixels.row(60) + 80 * 4, kBlack));
}

TEST_F(ImageCommandsTest, SavesGetUniqueNamesAndAFailedSaveAnswersNoPath) {
    auto image = UIImage::imageWithBitmap(filled(4, 4, kGreen));
    auto first = UIImageTools::saveToPhotosDirectory(image);
    auto second = UIImageTools::saveToPhotosDirectory(image);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
    std::string folder = DAVOFileOperations::documentsDirectory() + "/";
    for (const auto& path : {*first, *second}) {
        EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
        EXPECT_EQ(path.size(), folder.size() + 36 + 4) << path;  // a UUID and ".jpg"
        EXPECT_EQ(path.substr(path.size() - 4), ".jpg");
        EXPECT_TRUE(FileSystem::exists(path));
    }
    EXPECT_TRUE(logged("Photo saved successfully"));

    // A documents folder that is a file takes no new files.
    std::string documents = DAVOFileOperations::documentsDirectory();
    // This has to come after the existence checks above, because it removes the folder that holds
    // the two saved files. A plain file then takes the folder's path.
    ASSERT_TRUE(FileSystem::removeItem(documents));
    ASSERT_TRUE(FileSystem::writeAtomically(documents, "not a folder"));
    EXPECT_EQ(UIImageTools::saveToPhotosDirectory(image), std::nullopt);
    EXPECT_TRUE(logged("Couldn't save image: "));
}
