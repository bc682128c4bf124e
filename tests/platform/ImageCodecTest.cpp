/*
 * Makes small pictures in memory, decodes them through ImageCodec at a requested size and checks
 * single pixels of the RGBA result. The sources are written directly with libjpeg and libpng,
 * encoded from an ImageBitmap, or built as PNGs that declare huge dimensions. Values that went
 * through JPEG are compared with a tolerance, those from PNG mostly exactly. Damaged and oversized
 * data is also offered to UIImage, which may refuse it before any pixel is decoded.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engines/imaging/ImageCodec.h"
#include "platform/engines/imaging/ImageResampler.h"
#include "platform/uikit/UIImage.h"
#include "tests/support/PixelBombPNG.h"

namespace {

// A grey gradient written as a one-channel JPEG, as scanners write receipts.
std::string grayscaleJPEG(int width, int height) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler must be in place before the compressor is created, because creating it can
    // already report errors.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // A null buffer makes libjpeg allocate the output itself and grow it as needed. The pointer
    // and size are final only after jpeg_finish_compress, and the caller has to free the buffer.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // This one row of value 128 is written for each scanline, so a decoded pixel should be close
    // to 128 wherever it is read.
    std::vector<unsigned char> row(width, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    free(buffer);
    return bytes;
}

// libpng calls this with each piece of output; the pointer it hands back is the string given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// An interlaced palette PNG whose first palette entry is transparent: left half transparent,
// right half opaque green.
std::string interlacedPalettePNG(int width, int height) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[] = {{255, 0, 0}, {0, 200, 0}};
    png_set_PLTE(png, info, palette, 2);
    // Only entry 0 gets an alpha value; palette entries beyond the list are opaque by the PNG
    // rules.
    png_byte alpha[] = {0};
    png_set_tRNS(png, info, alpha, 1, nullptr);
    png_write_info(png, info);
    std::vector<png_byte> row(width);
    for (int x = 0; x < width; ++x) row[x] = x < width / 2 ? 0 : 1;
    // All row pointers share one buffer, since the rows are identical. Interlacing goes over the
    // picture in several passes, so png_write_image needs all rows at once.
    std::vector<png_bytep> rows(height, row.data());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

TEST(ImageCodecTest, GrayscaleJPEGsAndInterlacedPalettePNGsDecodeToRGBA) {
    auto gray = ImageCodec::decode(grayscaleJPEG(64, 48), 16, 12);
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->width, 16);
    EXPECT_EQ(gray->height, 12);
    const std::uint8_t* p = gray->pixel(5, 5);
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[3], 255);

    std::string png = interlacedPalettePNG(40, 20);
    auto info = ImageCodec::readInfo(png);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, ImageFormat::PNG);
    // Each result pixel covers 10 × 10 source pixels. Column 0 lies wholly in the transparent half
    // and column 3 wholly in the green one, so no mixing occurs and exact values can be expected.
    auto shrunk = ImageCodec::decode(png, 4, 2);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->pixel(0, 0)[3], 0);  // transparent stays transparent
    const std::uint8_t* green = shrunk->pixel(3, 1);
    EXPECT_EQ(green[1], 200);
    EXPECT_EQ(green[3], 255);
    // Averaging weighs colour by alpha: the transparent red never tints the edge.
    auto edge = ImageCodec::decode(png, 1, 1);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->pixel(0, 0)[0], 0);
    EXPECT_EQ(edge->pixel(0, 0)[1], 200);
    // Half of the 800 pixels have alpha 255 and half 0, which averages to 127.5. The green stays
    // at 200 rather than falling to 100, because pixels with alpha 0 carry no weight.
    EXPECT_NEAR(edge->pixel(0, 0)[3], 128, 1);
}

TEST(ImageCodecTest, DamagedDataIsRefusedWithoutStoppingTheProcess) {
    std::string jpeg = grayscaleJPEG(32, 32);
    std::string png = interlacedPalettePNG(8, 8);
    for (const std::string& data : {std::string(), std::string("not an image"), jpeg.substr(0, 20),
                                    png.substr(0, 40), std::string("\xFF\xD8\xFF", 3)}) {
        // Data cut off after its header may still be accepted as an image, so either step may be
        // the one that refuses it; only success in both would fail the test.
        EXPECT_EQ(UIImage::imageWithData(data) != nullptr && ImageCodec::decode(data, 1, 1).has_value(),
                  false);
    }
}

TEST(ImageCodecTest, AnImageDeclaringMorePixelsThanTheBudgetIsRefusedBeforeDecoding) {
    // 60000 x 60000 would take 14 GB to decode; the header alone tells.
    for (auto [width, height] :
         {std::pair{60000u, 60000u}, std::pair{20000u, 20000u}, std::pair{8193u, 8193u}}) {
        // The limit lies between the last size here and the one below: 8192 × 8192 is 67,108,864
        // pixels and is taken, 8193 × 8193 is 67,125,249 and is not. readInfo still reports the
        // size of an oversized picture; it is imageWithData that refuses it.
        std::string bomb = pixelBombPNG(width, height);
        auto info = ImageCodec::readInfo(bomb);
        ASSERT_TRUE(info) << width;
        EXPECT_EQ(info->width, static_cast<int>(width));
        EXPECT_EQ(UIImage::imageWithData(bomb), nullptr) << width;
    }
    // At the budget a picture is still taken (and decoded only when its pixels are needed).
    auto atBudget = UIImage::imageWithData(pixelBombPNG(8192, 8192));
    ASSERT_TRUE(atBudget);
    EXPECT_EQ(atBudget->size().width, 8192);
}

TEST(ImageCodecTest, EveryExifOrientationComesOutUprightAsItIsDecoded) {
    // Stored 3 × 2 as "abc" over "def" (the red byte names the pixel); the upright rows:
    struct Case {
        int orientation;
        int width, height;
        std::string rows;
    };
    ImageBitmap stored(3, 2);
    for (int i = 0; i < 6; ++i) {
        stored.rgba[i * 4] = static_cast<std::uint8_t>('a' + i);
        stored.rgba[i * 4 + 3] = 255;
    }
    // PNG is lossless, so the letters in the red bytes survive encoding exactly.
    std::string png = *ImageCodec::encodePNG(stored);
    // Orientation 6 needs a quarter turn clockwise: the left column, read upwards, becomes the top
    // row "da", followed by "eb" and "fc". Orientations 5 to 8 swap width and height.
    for (const auto& c : {Case{1, 3, 2, "abcdef"}, Case{2, 3, 2, "cbafed"}, Case{3, 3, 2, "fedcba"},
                          Case{4, 3, 2, "defabc"}, Case{5, 2, 3, "adbecf"}, Case{6, 2, 3, "daebfc"},
                          Case{7, 2, 3, "fcebda"}, Case{8, 2, 3, "cfbead"}}) {
        SCOPED_TRACE(c.orientation);
        // The requested size is that of the stored picture, 3 × 2, even where the upright result
        // is 2 × 3.
        auto upright = ImageCodec::decode(png, 3, 2, c.orientation);
        ASSERT_TRUE(upright);
        ASSERT_EQ(upright->width, c.width);
        ASSERT_EQ(upright->height, c.height);
        std::string rows;
        for (int y = 0; y < upright->height; ++y) {
            for (int x = 0; x < upright->width; ++x) rows += static_cast<char>(upright->pixel(x, y)[0]);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(ImageCodecTest, JPEGsLayTransparentRowsOverBlackAndKeepOpaqueOnesAsTheyAre) {
    // Rows of 16 so that each row fills its own blocks of the codec.
    ImageBitmap bitmap(16, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = bitmap.row(y) + x * 4;
            // Both halves hold the same color and differ only in alpha, so any difference after
            // decoding comes from how alpha was treated.
            p[0] = 200, p[1] = 100, p[2] = 50;
            p[3] = y < 16 ? 255 : 0;
        }
    }
    auto decoded = ImageCodec::decode(*ImageCodec::encodeJPEG(bitmap, 1.0), 16, 32);
    ASSERT_TRUE(decoded);
    const std::uint8_t* opaque = decoded->pixel(8, 4);
    EXPECT_NEAR(opaque[0], 200, 4);
    EXPECT_NEAR(opaque[1], 100, 4);
    EXPECT_NEAR(opaque[2], 50, 4);
    const std::uint8_t* transparent = decoded->pixel(8, 28);
    // Black would add up to 0; the small allowance is for JPEG's losses.
    EXPECT_LE(transparent[0] + transparent[1] + transparent[2], 6);
}

TEST(ImageCodecTest, LargeJPEGsComeOutWhole) {
    // More than one of the encoder's output blocks: a noisy picture compresses badly.
    ImageBitmap noise(1024, 1024);
    std::uint32_t seed = 1;
    // The fixed seed gives the same noise on each run, and the unsigned product simply wraps
    // around. The byte is taken from bit 16 upwards because the low bits of such a generator
    // repeat after a short cycle.
    for (auto& byte : noise.rgba) byte = static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    // The noise also filled the alpha bytes; they are made opaque so that no pixel is darkened by
    // being laid over black.
    for (std::size_t i = 3; i < noise.rgba.size(); i += 4) noise.rgba[i] = 255;
    auto jpeg = ImageCodec::encodeJPEG(noise, 1.0);
    ASSERT_TRUE(jpeg);
    // Makes sure the picture really passes 1 MiB, without which the test would not reach the case
    // it is meant for.
    EXPECT_GT(jpeg->size(), std::size_t{1} << 20);
    EXPECT_EQ(static_cast<unsigned char>(jpeg->back()), 0xD9);  // the end-of-image marker
    auto decoded = ImageCodec::decode(*jpeg, 1024, 1024);
    ASSERT_TRUE(decoded);
    // Noise does not survive JPEG pixel by pixel; its average brightness does.
    auto mean = [](const ImageBitmap& bitmap) {
        double sum = 0;
        // Steps by whole pixels, so only the red channel is averaged.
        for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) sum += bitmap.rgba[i];
        return sum / (bitmap.rgba.size() / 4);
    };
    EXPECT_NEAR(mean(*decoded), mean(noise), 2);
}
