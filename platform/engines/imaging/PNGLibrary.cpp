#include "platform/engines/imaging/PNGLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const PNGLibrary* PNGLibrary::shared() {
    static const PNGLibrary* const png = []() -> const PNGLibrary* {
        SharedLibrary library(TALLYVANE_PNG_LIBRARY);
        static PNGLibrary bound;
        library.bind("png_create_read_struct", bound.createReadStruct);
        library.bind("png_create_write_struct", bound.createWriteStruct);
        library.bind("png_create_info_struct", bound.createInfoStruct);
        library.bind("png_destroy_read_struct", bound.destroyReadStruct);
        library.bind("png_destroy_write_struct", bound.destroyWriteStruct);
        library.bind("png_set_longjmp_fn", bound.setLongjmpFn);
        library.bind("png_longjmp", bound.longjmp);
        library.bind("png_error", bound.error);
        library.bind("png_set_read_fn", bound.setReadFn);
        library.bind("png_set_write_fn", bound.setWriteFn);
        library.bind("png_get_io_ptr", bound.getIoPtr);
        library.bind("png_init_io", bound.initIo);
        library.bind("png_read_info", bound.readInfo);
        library.bind("png_read_update_info", bound.readUpdateInfo);
        library.bind("png_read_image", bound.readImage);
        library.bind("png_read_row", bound.readRow);
        library.bind("png_get_image_width", bound.getImageWidth);
        library.bind("png_get_image_height", bound.getImageHeight);
        library.bind("png_get_color_type", bound.getColorType);
        library.bind("png_get_valid", bound.getValid);
        library.bind("png_get_rowbytes", bound.getRowbytes);
        library.bind("png_set_expand", bound.setExpand);
        library.bind("png_set_strip_16", bound.setStrip16);
        library.bind("png_set_gray_to_rgb", bound.setGrayToRgb);
        library.bind("png_set_filler", bound.setFiller);
        library.bind("png_set_interlace_handling", bound.setInterlaceHandling);
        library.bind("png_set_IHDR", bound.setIHDR);
        library.bind("png_write_info", bound.writeInfo);
        library.bind("png_write_row", bound.writeRow);
        library.bind("png_write_end", bound.writeEnd);
        return library.complete() ? &bound : nullptr;
    }();
    return png;
}
