/*
 * Binds the libexif functions declared in the header to one table, loaded by the first call and
 * shared by later ones.
 */
#include "platform/engines/imaging/ExifLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const ExifLibrary* ExifLibrary::shared() {
    // A null from a failed load is kept as well, so later calls return it without another attempt.
    static const ExifLibrary* const exif = SharedLibrary::loadTable<ExifLibrary>(
        TALLYVANE_EXIF_LIBRARY, nullptr,
        SharedLibrary::function("exif_data_new_from_data", &ExifLibrary::dataNewFromData),
        SharedLibrary::function("exif_content_get_entry", &ExifLibrary::contentGetEntry),
        SharedLibrary::function("exif_get_short", &ExifLibrary::getShort),
        SharedLibrary::function("exif_data_get_byte_order", &ExifLibrary::dataGetByteOrder),
        SharedLibrary::function("exif_data_unref", &ExifLibrary::dataUnref));
    return exif;
}
