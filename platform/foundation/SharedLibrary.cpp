#include "platform/foundation/SharedLibrary.h"

#include <dlfcn.h>

// Local binding: the library's own names never stand in for the program's.
SharedLibrary::SharedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}
