/*
 * Declares the script command that reports a search term; it holds no state between calls.
 */
#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoFirebaseSendViewSearchResults", searchTerm): a "view_search_results" event.
class davoFirebaseSendViewSearchResults : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
