/*
 * Reads the size and orientation of JPEG and PNG data, decodes either into an RGBA bitmap of a
 * wanted size, and encodes bitmaps to both formats. The reading methods pick a codec by the
 * leading signature bytes; the helpers they call set the jump target and own the codec object.
 * Decoding hands finished rows to an ImageResampler held in a DecodeState, while encoding collects
 * its bytes in an EncodeState. Both states live in the public method's frame, above the jump, so a
 * codec error leaves them to be destroyed normally.
 */
#include "platform/engines/imaging/ImageCodec.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engines/imaging/ExifLibrary.h"
#include "platform/engines/imaging/ImageResampler.h"
#include "platform/engines/imaging/PNGLibrary.h"

// The codecs report errors by longjmp. Every function that calls setjmp keeps only C state in
// its own frame; what C++ objects the decoding fills belong to the caller, so no destructor is
// ever skipped and no changed local is read after a jump.

namespace {

constexpr unsigned char kPNGSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool isPNG(std::string_view data) {
    return data.size() >= 8 && std::memcmp(data.data(), kPNGSignature, 8) == 0;
}

// libpng, loaded with the first PNG. Reached only from where an entry point below has found the
// library there.
const PNGLibrary& libpng() {
    // Dereferenced without a check, so a new entry point must test PNGLibrary::shared() before it
    // calls a PNG helper.
    return *PNGLibrary::shared();
}

bool isJPEG(std::string_view data) {
    // The casts matter where char is signed: the byte 0xFF would then read as -1 and not equal
    // 0xFF.
    return data.size() >= 3 && static_cast<unsigned char>(data[0]) == 0xFF &&
           static_cast<unsigned char>(data[1]) == 0xD8 && static_cast<unsigned char>(data[2]) == 0xFF;
}

// JPEG

struct JPEGError {
    // Must stay the first member: jpegErrorExit gets a pointer to the manager and casts it to the
    // whole JPEGError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info) {
    // The codec requires that this handler does not return. The jump lands in withJPEGCodec, which
    // destroys the codec object and answers false.
    std::longjmp(reinterpret_cast<JPEGError*>(info->err)->jump, 1);
}

// The standard handler prints to stderr; this one drops the text. Warnings do not end the
// decoding, only error_exit does.
void jpegQuiet(j_common_ptr) {}

void installJPEGError(JPEGError& error) {
    // Fills in every handler, so the two replacements have to come after it.
    jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.output_message = jpegQuiet;
}

// Answers the orientation from the first EXIF block that can be parsed, or 1 when there is none,
// the EXIF library is missing or the tag is out of range. It sees only markers kept by
// jpeg_save_markers, which must be called before the header is read.
int exifOrientation(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        // APP1 segments also carry other data, such as XMP, so the six-byte EXIF prefix decides;
        // the length test keeps the comparison inside the segment.
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < 6 ||
            std::memcmp(marker->data, "Exif\0\0", 6) != 0) {
            continue;
        }
        const ExifLibrary* library = ExifLibrary::shared();
        if (!library) return 1;
        ExifData* exif = library->dataNewFromData(marker->data, marker->data_length);
        if (!exif) continue;
        int orientation = 1;
        ExifEntry* entry = library->contentGetEntry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
        // The value is read as a 16-bit number only when the entry says it holds at least one; any
        // other type leaves the orientation at 1.
        if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->data) {
            // EXIF data may be little- or big-endian, so the block's own byte order is needed: the
            // bytes 00 06 mean 6 in one order and 1536 in the other.
            orientation = library->getShort(entry->data, library->dataGetByteOrder(exif));
        }
        library->dataUnref(exif);
        return orientation >= 1 && orientation <= 8 ? orientation : 1;
    }
    return 1;
}

// Runs `run` on a codec object of the library's (a compressor or a decompressor) made by
// `create`; a codec error on the way answers false. The object is destroyed after either way.
// The codec's error exit jumps back here, so `run` holds nothing that needs destroying.
template <class Info, class Create, class Destroy, class Run>
bool withJPEGCodec(Create create, Destroy destroy, Run run) {
    Info info;
    JPEGError error;
    // Zeroed so that destroying the object is harmless even if creating it fails: the library
    // skips an object without a memory manager.
    std::memset(&info, 0, sizeof info);
    installJPEGError(error);
    // The error manager and the jump target must both be in place before create, which can itself
    // report an error.
    info.err = &error.manager;
    if (setjmp(error.jump)) {
        destroy(&info);
        return false;
    }
    create(&info);
    bool ok = run(info);
    destroy(&info);
    return ok;
}

// A decompressor reading from the source `attach` gives it.
template <class Read>
bool withJPEGDecompressor(const std::function<void(jpeg_decompress_struct&)>& attach, Read read) {
    // The lambda is needed because jpeg_create_decompress is a macro and cannot be passed as a
    // function.
    return withJPEGCodec<jpeg_decompress_struct>([](j_decompress_ptr info) { jpeg_create_decompress(info); },
                                                 jpeg_destroy_decompress,
                                                 [&](jpeg_decompress_struct& info) {
                                                     attach(info);
                                                     return read(info);
                                                 });
}

void attachJPEGData(jpeg_decompress_struct& info, std::string_view data) {
    // The codec reads straight from these bytes without copying them, so they must outlive the
    // decompressor.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

// Reads the markers up to the first scan from whatever source `attach` gives the codec.
bool readJPEGHeader(const std::function<void(jpeg_decompress_struct&)>& attach, ImageInfo& out) {
    return withJPEGDecompressor(attach, [&out](jpeg_decompress_struct& info) {
        // Must come before the header is read, or the marker list stays empty. The limit 0xFFFF is
        // enough for a whole segment, whose length field has 16 bits.
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
        jpeg_read_header(&info, TRUE);
        out.format = ImageFormat::JPEG;
        out.width = static_cast<int>(info.image_width);
        out.height = static_cast<int>(info.image_height);
        out.exifOrientation = exifOrientation(info);
        return out.width > 0 && out.height > 0;
    });
}

bool readJPEGInfo(std::string_view data, ImageInfo& out) {
    return readJPEGHeader([data](jpeg_decompress_struct& info) { attachJPEGData(info, data); }, out);
}

// What a decode fills; owned by the caller of the function that sets the jump.
struct DecodeState {
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> image;  // interlaced PNG only
    std::vector<png_bytep> rows;
    std::optional<ImageResampler> resampler;
};

// Adobe's CMYK JPEGs store the inks inverted.
void invertedCMYKToRGBA(std::uint8_t* row, unsigned width) {
    for (unsigned x = 0; x < width; ++x) {
        std::uint8_t* p = row + x * 4;
        unsigned k = p[3];
        p[0] = static_cast<std::uint8_t>(p[0] * k / 255);
        p[1] = static_cast<std::uint8_t>(p[1] * k / 255);
        p[2] = static_cast<std::uint8_t>(p[2] * k / 255);
        p[3] = 255;
    }
}

// Streams the scanlines through the resampler into `state`. The width and height are those before
// the orientation is applied, so they compare directly with the codec's output size.
bool decodeJPEG(std::string_view data, int width, int height, int orientation, DecodeState& state) {
    auto attach = [data](jpeg_decompress_struct& info) { attachJPEGData(info, data); };
    return withJPEGDecompressor(attach, [&](jpeg_decompress_struct& info) {
        jpeg_read_header(&info, TRUE);
        bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
        // The codec turns YCCK into CMYK but neither into RGB, so those two are finished by hand
        // below; for the rest it writes RGBA with alpha 255.
        info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
        // The smallest DCT scale (in eighths) that still covers the wanted size.
        for (unsigned eighths = 1; eighths <= 8; ++eighths) {
            // For a 4000 × 3000 photo wanted at 1000 × 750, one eighth gives 500 × 375, too small;
            // two eighths give 1000 × 750 and the loop stops. If nothing fits, the scale ends at
            // full size and the check after the start refuses the request.
            info.scale_num = eighths;
            info.scale_denom = 8;
            jpeg_calc_output_dimensions(&info);
            if (info.output_width >= static_cast<unsigned>(width) &&
                info.output_height >= static_cast<unsigned>(height)) {
                break;
            }
        }
        jpeg_start_decompress(&info);
        if (info.output_components != 4 || info.output_width < static_cast<unsigned>(width) ||
            info.output_height < static_cast<unsigned>(height)) {
            return false;
        }
        // The resampler's source is the size after DCT scaling, not the stored size, and that is
        // known for certain only once decompression has started.
        state.resampler.emplace(info.output_width, info.output_height, width, height, orientation);
        state.row.resize(static_cast<std::size_t>(info.output_width) * 4);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = state.row.data();
            // A row that does not arrive ends the loop; the resampler is then left incomplete and
            // the decode answers false.
            if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
            if (cmyk) invertedCMYKToRGBA(row, info.output_width);
            state.resampler->pushRow(row);
        }
        // Abort, not finish: finishing is an error while scanlines remain unread, and nothing
        // after the last row is needed.
        jpeg_abort_decompress(&info);
        return state.resampler->isComplete();
    });
}

// PNG

struct PNGSource {
    // A view of the caller's bytes and the count already consumed; the offset stays within the
    // size, so the subtraction in pngRead cannot wrap.
    std::string_view data;
    std::size_t offset;
};

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PNGSource*>(libpng().getIoPtr(png));
    // The error call does not return, as pngError jumps away; that is what keeps the copy below
    // inside the data.
    if (length > source->data.size() - source->offset) libpng().error(png, "truncated");
    std::memcpy(out, source->data.data() + source->offset, length);
    source->offset += length;
}

void pngError(png_structp png, png_const_charp) {
    // Jumps to the buffer registered through setLongjmpFn in withPNGReader or encodePNGInto.
    libpng().longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Sets up the transformations to 8-bit RGBA; answers the number of interlace passes.
int pngToRGBA(png_structp png, png_infop info) {
    png_byte type = libpng().getColorType(png, info);
    // Palette and gray images can carry transparency in a tRNS chunk without an alpha bit in their
    // colour type, so both places are looked at.
    bool transparency = (type & PNG_COLOR_MASK_ALPHA) || libpng().getValid(png, info, PNG_INFO_tRNS);
    // Turns palettes into RGB, widens gray below 8 bits and makes a tRNS chunk a real alpha
    // channel.
    libpng().setExpand(png);
    libpng().setStrip16(png);
    libpng().setGrayToRgb(png);
    // Added only without transparency, since expanding already yields the fourth byte otherwise.
    // An 8-bit gray value 90 becomes 90, 90, 90, 255.
    if (!transparency) libpng().setFiller(png, 0xFF, PNG_FILLER_AFTER);
    int passes = libpng().setInterlaceHandling(png);
    // Comes last, because it applies the settings above to `info`; decodePNG then checks the row
    // size they produce.
    libpng().readUpdateInfo(png, info);
    return passes;
}

// Runs `run` on a reader of the library's and its info, made here and destroyed after either
// way; a codec error on the way answers false. The library's error jumps back here, so `run`
// holds nothing that needs destroying.
template <class Run>
bool withPNGReader(Run run) {
    png_structp png = libpng().createReadStruct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = libpng().createInfoStruct(png);
    // `png` and `info` get their values before the setjmp and are not changed until after the
    // callback, so both are still valid when an error lands here.
    if (!info || setjmp(*libpng().setLongjmpFn(png, std::longjmp, sizeof(std::jmp_buf)))) {
        libpng().destroyReadStruct(&png, &info, nullptr);
        return false;
    }
    bool ok = run(png, info);
    libpng().destroyReadStruct(&png, &info, nullptr);
    return ok;
}

// Reads the chunks up to the first image data from whatever source `attach` gives the codec.
bool readPNGHeader(const std::function<void(png_structp)>& attach, ImageInfo& out) {
    return withPNGReader([&](png_structp png, png_infop info) {
        attach(png);
        libpng().readInfo(png, info);
        out.format = ImageFormat::PNG;
        // PNG limits both dimensions to 31 bits, so the casts to int lose nothing.
        out.width = static_cast<int>(libpng().getImageWidth(png, info));
        out.height = static_cast<int>(libpng().getImageHeight(png, info));
        out.exifOrientation = 1;
        return out.width > 0 && out.height > 0;
    });
}

bool readPNGInfo(std::string_view data, ImageInfo& out) {
    // Lives in this frame, outside the one that calls setjmp, because pngRead advances its offset
    // during the run.
    PNGSource source{data, 0};
    return readPNGHeader([&source](png_structp png) { libpng().setReadFn(png, &source, pngRead); }, out);
}

bool decodePNG(std::string_view data, int width, int height, int orientation, DecodeState& state) {
    PNGSource source{data, 0};
    return withPNGReader([&](png_structp png, png_infop info) {
        libpng().setReadFn(png, &source, pngRead);
        libpng().readInfo(png, info);
        int passes = pngToRGBA(png, info);
        png_uint_32 sourceWidth = libpng().getImageWidth(png, info);
        png_uint_32 sourceHeight = libpng().getImageHeight(png, info);
        // Confirms that the transformations gave four bytes per pixel, on which the row buffers
        // and the resampler rely, and refuses enlargement.
        if (libpng().getRowbytes(png, info) != static_cast<std::size_t>(sourceWidth) * 4 ||
            sourceWidth < static_cast<png_uint_32>(width) ||
            sourceHeight < static_cast<png_uint_32>(height)) {
            return false;
        }
        state.resampler.emplace(sourceWidth, sourceHeight, width, height, orientation);
        std::size_t stride = static_cast<std::size_t>(sourceWidth) * 4;
        if (passes > 1) {
            // Interlaced rows complete only after the last pass: this needs the whole image.
            state.image.resize(stride * sourceHeight);
            state.rows.resize(sourceHeight);
            // The pointers lead into `image`, which must not be resized again while they are in
            // use.
            for (png_uint_32 y = 0; y < sourceHeight; ++y) state.rows[y] = state.image.data() + y * stride;
            libpng().readImage(png, state.rows.data());
            for (png_uint_32 y = 0; y < sourceHeight; ++y) state.resampler->pushRow(state.rows[y]);
        } else {
            state.row.resize(stride);
            for (png_uint_32 y = 0; y < sourceHeight; ++y) {
                libpng().readRow(png, state.row.data(), nullptr);
                state.resampler->pushRow(state.row.data());
            }
        }
        return state.resampler->isComplete();
    });
}

// Encoding

// JPEG output grows in blocks, so that nothing written is ever copied while encoding and the
// finished bytes need only one more copy, block by block.
constexpr std::size_t kJPEGBlockBytes = 1 << 20;

struct EncodeState;

struct BlockDestination {
    // Must stay first: info->dest points at the manager, and encodeStateOf casts that address back
    // to the whole struct.
    jpeg_destination_mgr manager;
    EncodeState* state;
};

struct EncodeState {
    std::vector<std::uint8_t> row;
    // Holds the address of this very object, so an EncodeState must not be copied or moved while
    // it encodes.
    BlockDestination destination{{}, this};
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks;
    std::size_t lastBlockBytes = 0;
    std::string output;

    // False when memory runs out.
    bool addBlock(jpeg_destination_mgr& manager) {
        // Called from inside the codec's C code, which an exception must not cross, so a failed
        // allocation becomes a return value.
        try {
            blocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kJPEGBlockBytes));
        } catch (const std::exception&) {
            return false;
        }
        // Points the codec at the start of the new block with all of it free.
        manager.next_output_byte = blocks.back().get();
        manager.free_in_buffer = kJPEGBlockBytes;
        return true;
    }

    // Joins the blocks after a finished encode. Every block but the last is full: three blocks
    // with 500000 bytes in the last make 2 * 1048576 + 500000 = 2597152. The blocks are gone
    // afterwards, so this can be called once.
    std::string takeJPEG() {
        std::size_t total = blocks.empty() ? 0 : (blocks.size() - 1) * kJPEGBlockBytes + lastBlockBytes;
        std::string bytes;
        bytes.reserve(total);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            std::size_t used = i + 1 == blocks.size() ? lastBlockBytes : kJPEGBlockBytes;
            bytes.append(reinterpret_cast<const char*>(blocks[i].get()), used);
            // Each block is released as soon as it is copied, so the memory of both copies is not
            // held to the end.
            blocks[i].reset();
        }
        return bytes;
    }
};

EncodeState& encodeStateOf(j_compress_ptr info) {
    return *reinterpret_cast<BlockDestination*>(info->dest)->state;
}

// Ends the encode the way the codec's own errors do.
void outOfMemory(j_compress_ptr info) {
    // Does not return, so the callers below never go on with a missing block.
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
}

void initBlockDestination(j_compress_ptr info) {
    if (!encodeStateOf(info).addBlock(*info->dest)) outOfMemory(info);
}

// The codec calls this when the block is full, so the whole block counts as used and the current
// one is simply left behind. TRUE lets encoding go on; FALSE would suspend it.
boolean emptyBlockDestination(j_compress_ptr info) {
    if (!encodeStateOf(info).addBlock(*info->dest)) outOfMemory(info);
    return TRUE;
}

void termBlockDestination(j_compress_ptr info) {
    // With 48576 bytes still free, 1000000 of the block's 1048576 were written. takeJPEG depends
    // on this count.
    encodeStateOf(info).lastBlockBytes = kJPEGBlockBytes - info->dest->free_in_buffer;
}

bool isOpaque(const std::uint8_t* rgba, int width) {
    unsigned all = 255;
    // The AND of all alpha bytes stays 255 only if each of them is 255; a single 254 clears a bit.
    for (int x = 0; x < width; ++x) all &= rgba[x * 4 + 3];
    return all == 255;
}

// Transparent pixels are laid over black, as an opaque canvas shows them.
void overBlack(const std::uint8_t* rgba, int width, std::uint8_t* rgbx) {
    for (int x = 0; x < width; ++x, rgba += 4, rgbx += 4) {
        unsigned a = rgba[3];
        // Adding 127 rounds to the nearest value: 150 at alpha 100 gives 15127 / 255 = 59, where
        // plain division would give 58. The fourth byte is left alone, as the codec skips it.
        rgbx[0] = static_cast<std::uint8_t>((rgba[0] * a + 127) / 255);
        rgbx[1] = static_cast<std::uint8_t>((rgba[1] * a + 127) / 255);
        rgbx[2] = static_cast<std::uint8_t>((rgba[2] * a + 127) / 255);
    }
}

bool encodeJPEGInto(const ImageBitmap& bitmap, int quality, EncodeState& state) {
    auto create = [](j_compress_ptr info) { jpeg_create_compress(info); };
    return withJPEGCodec<jpeg_compress_struct>(
        create, jpeg_destroy_compress, [&](jpeg_compress_struct& info) {
            state.destination.manager.init_destination = initBlockDestination;
            state.destination.manager.empty_output_buffer = emptyBlockDestination;
            state.destination.manager.term_destination = termBlockDestination;
            info.dest = &state.destination.manager;
            info.image_width = static_cast<JDIMENSION>(bitmap.width);
            info.image_height = static_cast<JDIMENSION>(bitmap.height);
            // The codec reads the pixels as they are and skips the fourth byte; only rows with
            // transparency are laid over black first.
            info.input_components = 4;
            info.in_color_space = JCS_EXT_RGBX;
            // The defaults depend on the input colour space, so that is set first, and they reset
            // the quality, so that is set after.
            jpeg_set_defaults(&info);
            jpeg_set_quality(&info, quality, TRUE);
            jpeg_start_compress(&info, TRUE);
            state.row.resize(static_cast<std::size_t>(bitmap.width) * 4);
            for (int y = 0; y < bitmap.height; ++y) {
                // The codec takes a non-const pointer but only reads from it. Opaque rows go in
                // directly, without a copy.
                JSAMPROW row = const_cast<JSAMPROW>(bitmap.row(y));
                if (!isOpaque(row, bitmap.width)) {
                    overBlack(row, bitmap.width, state.row.data());
                    row = state.row.data();
                }
                jpeg_write_scanlines(&info, &row, 1);
            }
            // Writes out what the codec still holds and calls termBlockDestination, without which
            // the last block's length would be unknown.
            jpeg_finish_compress(&info);
            return true;
        });
}

void pngWrite(png_structp png, png_bytep bytes, png_size_t length) {
    static_cast<EncodeState*>(libpng().getIoPtr(png))
        ->output.append(reinterpret_cast<const char*>(bytes), length);
}

// Nothing to flush, as the bytes go to a string in memory; given explicitly because libpng would
// otherwise use its stdio default.
void pngFlush(png_structp) {}

bool encodePNGInto(const ImageBitmap& bitmap, EncodeState& state) {
    png_structp png = libpng().createWriteStruct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = libpng().createInfoStruct(png);
    if (!info || setjmp(*libpng().setLongjmpFn(png, std::longjmp, sizeof(std::jmp_buf)))) {
        libpng().destroyWriteStruct(&png, &info);
        return false;
    }
    libpng().setWriteFn(png, &state, pngWrite, pngFlush);
    // Eight-bit RGBA with plain alpha is both what PNG stores and how ImageBitmap lays out its
    // pixels, so rows are written without conversion.
    libpng().setIHDR(png, info, static_cast<png_uint_32>(bitmap.width),
                     static_cast<png_uint_32>(bitmap.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    libpng().writeInfo(png, info);
    for (int y = 0; y < bitmap.height; ++y) libpng().writeRow(png, const_cast<png_bytep>(bitmap.row(y)));
    libpng().writeEnd(png, nullptr);
    libpng().destroyWriteStruct(&png, &info);
    return true;
}

}  // namespace

std::optional<ImageInfo> ImageCodec::readInfo(std::string_view data) {
    ImageInfo info;
    if (isJPEG(data) && readJPEGInfo(data, info)) return info;
    if (isPNG(data) && PNGLibrary::shared() && readPNGInfo(data, info)) return info;
    return std::nullopt;
}

std::optional<ImageInfo> ImageCodec::readInfoFromFile(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    char signature[8] = {};
    std::size_t read = std::fread(signature, 1, sizeof signature, file.get());
    // Covers only the bytes really read, so a file shorter than a signature matches neither
    // format.
    std::string_view start(signature, read);
    // The codecs check the signature themselves and must start at the first byte.
    std::rewind(file.get());
    ImageInfo info;
    if (isJPEG(start) &&
        readJPEGHeader([&file](jpeg_decompress_struct& decoder) { jpeg_stdio_src(&decoder, file.get()); },
                       info))
        return info;
    if (isPNG(start) && PNGLibrary::shared() &&
        readPNGHeader([&file](png_structp png) { libpng().initIo(png, file.get()); }, info))
        return info;
    return std::nullopt;
}

std::optional<ImageBitmap> ImageCodec::decode(std::string_view data, int width, int height,
                                              int exifOrientation) {
    // The scale computations divide by these sizes, and the decoders cast them to unsigned, where
    // a negative one would look huge.
    if (width <= 0 || height <= 0) return std::nullopt;
    try {
        DecodeState state;
        bool decoded =
            (isJPEG(data) && decodeJPEG(data, width, height, exifOrientation, state)) ||
            (isPNG(data) && PNGLibrary::shared() && decodePNG(data, width, height, exifOrientation, state));
        if (!decoded) return std::nullopt;
        // The resampler is present here: both decoders answer true only after creating it and
        // finding it complete.
        return state.resampler->takeResult();
    } catch (const std::exception&) {  // an image too large for memory
        return std::nullopt;
    }
}

std::optional<std::string> ImageCodec::encodeJPEG(const ImageBitmap& bitmap, double quality) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || !std::isfinite(quality)) return std::nullopt;
    // 0.8 becomes 80; 0 becomes 1, the lowest quality libjpeg takes, and anything above 1 ends at
    // 100.
    int libjpegQuality = static_cast<int>(std::clamp(std::lround(quality * 100), 1L, 100L));
    try {
        EncodeState state;
        if (!encodeJPEGInto(bitmap, libjpegQuality, state)) return std::nullopt;
        return state.takeJPEG();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> ImageCodec::encodePNG(const ImageBitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || !PNGLibrary::shared()) return std::nullopt;
    try {
        EncodeState state;
        if (!encodePNGInto(bitmap, state)) return std::nullopt;
        // The move is needed because a member of a local is not moved automatically on return and
        // would be copied.
        return std::move(state.output);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
