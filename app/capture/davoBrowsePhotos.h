#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoBrowsePhotos", callback[, elementID]): opens the photo-library picker from the
// active page, anchored at the script element when a number names one. True once the picker is
// asked for; false with too few arguments or on a device without a camera. The pick's result
// reaches the callback later (see DAVOLibraryManager).
class davoBrowsePhotos : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
