/*
 * Binds the libpng functions the codec calls to the fields of one table at run time, so that
 * callers reach libpng through pointers and not through link-time symbols. The first call to
 * shared() does the loading, and later calls return the same pointer.
 */
#include "platform/engines/imaging/PNGLibrary.h"

#include "platform/foundation/SharedLibrary.h"

// The static's initializer runs once, even when several threads make the first call together; the
// others wait for it. Each entry pairs an exported name with the field that receives its address.
// The field's type comes from png.h, but the compiler can't check the name against it: with the
// strings for getImageWidth and getImageHeight exchanged, the code would still build and report a
// 40 by 30 image as 30 by 40. A new function needs both a field and an entry here, since a field
// without one keeps its null default.
const PNGLibrary* PNGLibrary::shared() {
    static const PNGLibrary* const png = SharedLibrary::loadTable<PNGLibrary>(
        TALLYVANE_PNG_LIBRARY, nullptr,
        SharedLibrary::function("png_create_read_struct", &PNGLibrary::createReadStruct),
        SharedLibrary::function("png_create_write_struct", &PNGLibrary::createWriteStruct),
        SharedLibrary::function("png_create_info_struct", &PNGLibrary::createInfoStruct),
        SharedLibrary::function("png_destroy_read_struct", &PNGLibrary::destroyReadStruct),
        SharedLibrary::function("png_destroy_write_struct", &PNGLibrary::destroyWriteStruct),
        SharedLibrary::function("png_set_longjmp_fn", &PNGLibrary::setLongjmpFn),
        SharedLibrary::function("png_longjmp", &PNGLibrary::longjmp),
        SharedLibrary::function("png_error", &PNGLibrary::error),
        SharedLibrary::function("png_set_read_fn", &PNGLibrary::setReadFn),
        SharedLibrary::function("png_set_write_fn", &PNGLibrary::setWriteFn),
        SharedLibrary::function("png_get_io_ptr", &PNGLibrary::getIoPtr),
        SharedLibrary::function("png_init_io", &PNGLibrary::initIo),
        SharedLibrary::function("png_read_info", &PNGLibrary::readInfo),
        SharedLibrary::function("png_read_update_info", &PNGLibrary::readUpdateInfo),
        SharedLibrary::function("png_read_image", &PNGLibrary::readImage),
        SharedLibrary::function("png_read_row", &PNGLibrary::readRow),
        SharedLibrary::function("png_get_image_width", &PNGLibrary::getImageWidth),
        SharedLibrary::function("png_get_image_height", &PNGLibrary::getImageHeight),
        SharedLibrary::function("png_get_color_type", &PNGLibrary::getColorType),
        SharedLibrary::function("png_get_valid", &PNGLibrary::getValid),
        SharedLibrary::function("png_get_rowbytes", &PNGLibrary::getRowbytes),
        SharedLibrary::function("png_set_expand", &PNGLibrary::setExpand),
        SharedLibrary::function("png_set_strip_16", &PNGLibrary::setStrip16),
        SharedLibrary::function("png_set_gray_to_rgb", &PNGLibrary::setGrayToRgb),
        SharedLibrary::function("png_set_filler", &PNGLibrary::setFiller),
        SharedLibrary::function("png_set_interlace_handling", &PNGLibrary::setInterlaceHandling),
        SharedLibrary::function("png_set_IHDR", &PNGLibrary::setIHDR),
        SharedLibrary::function("png_write_info", &PNGLibrary::writeInfo),
        SharedLibrary::function("png_write_row", &PNGLibrary::writeRow),
        SharedLibrary::function("png_write_end", &PNGLibrary::writeEnd));
    // A null result is kept as well: the load is not tried again while the process runs, so
    // callers must test the pointer before using a field.
    return png;
}
