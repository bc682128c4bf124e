#pragma once

#include <png.h>

// libpng, loaded when the first PNG is read or written: a launch that shows no such image maps
// none of it. Only the functions the codec uses.
struct PNGLibrary {
    decltype(&png_create_read_struct) createReadStruct = nullptr;
    decltype(&png_create_write_struct) createWriteStruct = nullptr;
    decltype(&png_create_info_struct) createInfoStruct = nullptr;
    decltype(&png_destroy_read_struct) destroyReadStruct = nullptr;
    decltype(&png_destroy_write_struct) destroyWriteStruct = nullptr;
    decltype(&png_set_longjmp_fn) setLongjmpFn = nullptr;
    decltype(&png_longjmp) longjmp = nullptr;
    decltype(&png_error) error = nullptr;
    decltype(&png_set_read_fn) setReadFn = nullptr;
    decltype(&png_set_write_fn) setWriteFn = nullptr;
    decltype(&png_get_io_ptr) getIoPtr = nullptr;
    decltype(&png_init_io) initIo = nullptr;
    decltype(&png_read_info) readInfo = nullptr;
    decltype(&png_read_update_info) readUpdateInfo = nullptr;
    decltype(&png_read_image) readImage = nullptr;
    decltype(&png_read_row) readRow = nullptr;
    decltype(&png_get_image_width) getImageWidth = nullptr;
    decltype(&png_get_image_height) getImageHeight = nullptr;
    decltype(&png_get_color_type) getColorType = nullptr;
    decltype(&png_get_valid) getValid = nullptr;
    decltype(&png_get_rowbytes) getRowbytes = nullptr;
    decltype(&png_set_expand) setExpand = nullptr;
    decltype(&png_set_strip_16) setStrip16 = nullptr;
    decltype(&png_set_gray_to_rgb) setGrayToRgb = nullptr;
    decltype(&png_set_filler) setFiller = nullptr;
    decltype(&png_set_interlace_handling) setInterlaceHandling = nullptr;
    decltype(&png_set_IHDR) setIHDR = nullptr;
    decltype(&png_write_info) writeInfo = nullptr;
    decltype(&png_write_row) writeRow = nullptr;
    decltype(&png_write_end) writeEnd = nullptr;

    // Loaded on first use; null when the library or a function is missing.
    static const PNGLibrary* shared();
};
