#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSaveToGallery", imagePath, albumTitle, callback): saves the image file into the
// photo album of that title, making the album first when there is none. True once the save has
// started (false, and nothing else, unless given exactly these three arguments); the callback
// of that save is called once, on the main queue, with whether the image went into the album.
// The path may be relative to Documents or recorded under an older install's Documents.
class davoSaveToGallery : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
