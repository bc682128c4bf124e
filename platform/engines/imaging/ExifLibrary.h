#pragma once

#include <libexif/exif-data.h>

// libexif, loaded when the first JPEG that carries an EXIF block is decoded: a launch whose
// images hold none maps none of it. Only the functions the codec uses to read the orientation.
struct ExifLibrary {
    decltype(&exif_data_new_from_data) dataNewFromData = nullptr;
    decltype(&exif_content_get_entry) contentGetEntry = nullptr;
    decltype(&exif_get_short) getShort = nullptr;
    decltype(&exif_data_get_byte_order) dataGetByteOrder = nullptr;
    decltype(&exif_data_unref) dataUnref = nullptr;

    // Loaded on first use; null when the library or a function is missing.
    static const ExifLibrary* shared();
};
