#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGalleryRequestAuthorization", callback): true; the callback later gets whether
// the photo library is authorized, asking the user first when undecided. False without a
// callback.
class davoGalleryRequestAuthorization : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
