#include "platform/engines/imaging/ExifLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const ExifLibrary* ExifLibrary::shared() {
    static const ExifLibrary* const exif = []() -> const ExifLibrary* {
        SharedLibrary library(TALLYVANE_EXIF_LIBRARY);
        static ExifLibrary bound;
        library.bind("exif_data_new_from_data", bound.dataNewFromData);
        library.bind("exif_content_get_entry", bound.contentGetEntry);
        library.bind("exif_get_short", bound.getShort);
        library.bind("exif_data_get_byte_order", bound.dataGetByteOrder);
        library.bind("exif_data_unref", bound.dataUnref);
        return library.complete() ? &bound : nullptr;
    }();
    return exif;
}
