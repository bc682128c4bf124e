/*
 * Makes runtimes by passing the threading choice to the shared factory.
 */
#include "platform/jshost/JSRuntime.h"

#include "platform/jshost/JSRuntimeFactory.h"

std::unique_ptr<JSRuntime> JSRuntime::make(Threading threading) {
    return JSRuntimeFactory::callShared(&JSRuntimeFactory::makeRuntime, threading);
}
