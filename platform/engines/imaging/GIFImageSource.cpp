/*
 * Decodes a whole GIF up front into full-canvas bitmaps, one slot per image in the file, with each
 * slot's delay and the file's loop count. giflib pulls the bytes through a callback over the
 * caller's memory; the frames are then painted in order onto one canvas, which is copied after
 * each and then disposed of as the frame asks. The accessors only look up what was stored, so a
 * source no longer needs the input bytes.
 */
#include "platform/engines/imaging/GIFImageSource.h"

#include <algorithm>
#include <cstring>

#include "platform/engines/imaging/GIFLibrary.h"
#include "platform/engines/imaging/ImageBitmap.h"

namespace {
// Canvases past the pixel budget are refused rather than allocated; so are files whose frames
// together (each a full canvas) would pass it: a few hundred bytes can declare thousands of frames.
constexpr long kMaxCanvasPixels = ImageBitmap::kMaxPixels;

// The cursor giflib gets as UserData. It views the caller's bytes without copying them, and offset
// never passes their end.
struct Reader {
    std::string_view data;
    std::size_t offset = 0;
};

// Near the end it returns fewer bytes than asked, which giflib takes as a failed read: with 10
// bytes, offset 8 and length 5, it copies 2 and returns 2.
int readFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    std::size_t available = reader->data.size() - reader->offset;
    std::size_t count = std::min(available, static_cast<std::size_t>(std::max(length, 0)));
    std::memcpy(buffer, reader->data.data() + reader->offset, count);
    reader->offset += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        // The table is not null here, since a handle to close can only have come from it.
        GIFLibrary::shared()->closeFile(gif, &error);
    }
};

// The "NETSCAPE2.0" application extension: its first data block is 1 followed by the loop
// count, low byte first.
std::optional<int> loopCountIn(const ExtensionBlock* blocks, int count) {
    // Stops one short of the end because a header counts only with a data block after it.
    for (int index = 0; index + 1 < count; ++index) {
        const ExtensionBlock& header = blocks[index];
        if (header.Function != APPLICATION_EXT_FUNC_CODE || header.ByteCount != 11 ||
            std::memcmp(header.Bytes, "NETSCAPE2.0", 11) != 0)
            continue;
        const ExtensionBlock& data = blocks[index + 1];
        if (data.Function != CONTINUE_EXT_FUNC_CODE || data.ByteCount < 3 || data.Bytes[0] != 1) continue;
        // Bytes 1, 5, 1 give 5 | (1 << 8) = 261. A stored 0 comes back as 0, distinct from no
        // extension at all.
        return data.Bytes[1] | (data.Bytes[2] << 8);
    }
    return std::nullopt;
}
}  // namespace

std::shared_ptr<GIFImageSource> GIFImageSource::create(std::string_view data) {
    const GIFLibrary* giflib = GIFLibrary::shared();
    if (!giflib) return nullptr;
    // Declared before the handle so that it outlives it: giflib holds its address until the file
    // is closed.
    Reader reader{data};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(giflib->open(&reader, readFromMemory, &error));
    if (!gif) return nullptr;
    if (giflib->slurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return nullptr;
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    // Widened before multiplying: 65535 x 65535 does not fit an int. Passing this check also keeps
    // the product with the frame count below small.
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kMaxCanvasPixels) return nullptr;
    if (static_cast<long>(width) * height * gif->ImageCount > kMaxCanvasPixels) return nullptr;

    auto source = std::make_shared<GIFImageSource>();
    source->loopCount_ = loopCountIn(gif->ExtensionBlocks, gif->ExtensionBlockCount);
    ImageBitmap canvas(width, height);
    for (int index = 0; index < gif->ImageCount; ++index) {
        const SavedImage& frame = gif->SavedImages[index];
        // The first loop count found wins, whether it lies in the file's own extension list or
        // with a frame.
        if (!source->loopCount_)
            source->loopCount_ = loopCountIn(frame.ExtensionBlocks, frame.ExtensionBlockCount);
        GraphicsControlBlock control{};
        // These defaults stand for a frame without a control block: no disposal and no transparent
        // index.
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        control.DelayTime = 0;
        bool hasControl = giflib->savedExtensionToGCB(gif.get(), index, &control) == GIF_OK;
        const ColorMapObject* colors = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        if (!colors || !frame.RasterBits) {
            // Empty entries keep both vectors in step with the file's frame numbers.
            source->frames_.push_back(nullptr);
            source->properties_.push_back(std::nullopt);
            continue;
        }

        ImageBitmap before;
        // Copied only for this mode, as it costs a whole canvas.
        if (control.DisposalMode == DISPOSE_PREVIOUS) before = canvas;
        const int left = frame.ImageDesc.Left;
        const int top = frame.ImageDesc.Top;
        const int frameWidth = frame.ImageDesc.Width;
        const int frameHeight = frame.ImageDesc.Height;
        for (int y = 0; y < frameHeight; ++y) {
            int canvasY = top + y;
            // Parts of a frame that lie off the canvas are skipped, not refused.
            if (canvasY < 0 || canvasY >= height) continue;
            for (int x = 0; x < frameWidth; ++x) {
                int canvasX = left + x;
                if (canvasX < 0 || canvasX >= width) continue;
                int colorIndex = frame.RasterBits[static_cast<std::size_t>(y) * frameWidth + x];
                // A skipped pixel keeps what earlier frames left there; an index past the color
                // table is skipped too.
                if (colorIndex == control.TransparentColor || colorIndex >= colors->ColorCount) continue;
                const GifColorType& color = colors->Colors[colorIndex];
                std::uint8_t* pixel = canvas.row(canvasY) + static_cast<std::size_t>(canvasX) * 4;
                pixel[0] = color.Red;
                pixel[1] = color.Green;
                pixel[2] = color.Blue;
                pixel[3] = 255;
            }
        }
        // The copy must come before disposal, which prepares the canvas for the next frame.
        source->frames_.push_back(std::make_shared<const ImageBitmap>(canvas));
        // Delays are in hundredths of a second: 7 becomes 0.07.
        source->properties_.push_back(
            FrameProperties{hasControl ? std::optional<double>(control.DelayTime / 100.0) : std::nullopt});

        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            // Clamped to the canvas: at width 100, a frame 20 wide at left 90 clears columns 90 to
            // 99.
            for (int y = std::max(0, top); y < std::min(height, top + frameHeight); ++y) {
                for (int x = std::max(0, left); x < std::min(width, left + frameWidth); ++x) {
                    std::memset(canvas.row(y) + static_cast<std::size_t>(x) * 4, 0, 4);
                }
            }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = std::move(before);
        }
    }
    return source;
}

std::shared_ptr<const ImageBitmap> GIFImageSource::frameAtIndex(std::size_t index) const {
    return index < frames_.size() ? frames_[index] : nullptr;
}

std::optional<GIFImageSource::FrameProperties> GIFImageSource::propertiesAtIndex(std::size_t index) const {
    return index < properties_.size() ? properties_[index] : std::nullopt;
}

// Empty for an index out of range, a frame that could not be drawn, or one without a control
// block.
std::optional<double> GIFImageSource::delayAtIndex(std::size_t index) const {
    auto properties = propertiesAtIndex(index);
    return properties ? properties->delayTime : std::nullopt;
}
