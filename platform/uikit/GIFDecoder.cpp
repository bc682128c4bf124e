/*
 * Decodes a GIF held in memory into an animated image. The library reads the whole file through a
 * callback, then each frame is painted in turn onto one shared canvas, because a frame may cover
 * only part of it and build on what earlier ones left. The canvas is handed over as a finished
 * frame before the disposal step prepares it for the next. Any failure gives nullptr, never a
 * partial animation.
 */
#include "platform/uikit/GIFDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/uikit/ImageBitmap.h"
#include "platform/uikit/UIImage.h"

namespace {
// Frames and canvases past this are refused rather than allocated.
constexpr long kMaxCanvasPixels = 64L * 1024 * 1024;
// Browsers treat tiny delays as 0.1 s; so do we.
constexpr double kDefaultFrameDelay = 0.1;

struct Reader {
    std::string_view data;
    std::size_t offset = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    std::size_t available = reader->data.size() - reader->offset;
    // At the end of the data fewer bytes than asked, down to 0, are returned; the library takes
    // the short count as a read error.
    std::size_t count = std::min(available, static_cast<std::size_t>(std::max(length, 0)));
    std::memcpy(buffer, reader->data.data() + reader->offset, count);
    reader->offset += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
}  // namespace

std::shared_ptr<UIImage> GIFDecoder::animatedImageWithGIFData(std::string_view data) {
    // Declared before the GIF handle so that it is destroyed after it; the library holds a plain
    // pointer to it.
    Reader reader{data};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif) return nullptr;
    if (DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return nullptr;
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kMaxCanvasPixels) return nullptr;

    ImageBitmap canvas(width, height);
    std::vector<std::shared_ptr<UIImage>> frames;
    double duration = 0;
    for (int index = 0; index < gif->ImageCount; ++index) {
        const SavedImage& frame = gif->SavedImages[index];
        // These defaults stand when the frame has no graphics control extension.
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        control.DelayTime = 0;
        DGifSavedExtensionToGCB(gif.get(), index, &control);
        // A frame's own colour table takes precedence over the file's shared one.
        const ColorMapObject* colors = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        if (!colors || !frame.RasterBits) return nullptr;

        ImageBitmap before;
        // Must be taken before the frame is painted, as this disposal mode brings back the canvas
        // as it was.
        if (control.DisposalMode == DISPOSE_PREVIOUS) before = canvas;
        const int left = frame.ImageDesc.Left;
        const int top = frame.ImageDesc.Top;
        const int frameWidth = frame.ImageDesc.Width;
        const int frameHeight = frame.ImageDesc.Height;
        for (int y = 0; y < frameHeight; ++y) {
            int canvasY = top + y;
            if (canvasY < 0 || canvasY >= height) continue;
            for (int x = 0; x < frameWidth; ++x) {
                int canvasX = left + x;
                if (canvasX < 0 || canvasX >= width) continue;
                int colorIndex = frame.RasterBits[static_cast<std::size_t>(y) * frameWidth + x];
                // A skipped pixel keeps what the canvas already shows there.
                if (colorIndex == control.TransparentColor || colorIndex >= colors->ColorCount) continue;
                const GifColorType& color = colors->Colors[colorIndex];
                std::uint8_t* pixel = canvas.row(canvasY) + static_cast<std::size_t>(canvasX) * 4;
                pixel[0] = color.Red;
                pixel[1] = color.Green;
                pixel[2] = color.Blue;
                pixel[3] = 255;
            }
        }
        frames.push_back(UIImage::imageWithBitmap(canvas));
        double delay = control.DelayTime / 100.0;
        // Delays are in hundredths of a second: 0 and 1 become 0.1 s, while 2 stays 0.02 s. Only
        // the sum is passed on.
        duration += delay < 0.02 ? kDefaultFrameDelay : delay;

        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            // Clears just the frame's rectangle, cut to the canvas, to transparent; the file's
            // background colour is not used.
            for (int y = std::max(0, top); y < std::min(height, top + frameHeight); ++y) {
                for (int x = std::max(0, left); x < std::min(width, left + frameWidth); ++x) {
                    std::memset(canvas.row(y) + static_cast<std::size_t>(x) * 4, 0, 4);
                }
            }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = std::move(before);
        }
    }
    return UIImage::animatedImageWithImages(std::move(frames), duration);
}
