/*
 * Tests the length of a command's argument list and leaves it to the caller to stop on false.
 */
#include "app/runtime/DAVOCommandHandler.h"

#include "app/runtime/DAVOLogManager.h"

bool DAVOCommandHandler::hasEnoughArguments(const ScriptArguments& arguments, int required,
                                            const char* className) {
    // A negative `required` would turn huge in this cast and fail every list.
    if (arguments.size() >= static_cast<std::size_t>(required)) return true;
    DAVOLogManager::logInfo(DAVOLogManager::logMessage(
        "[%@] Not enough arguments (%d required, %ld provided)", {className, required, arguments.size()}));
    return false;
}
