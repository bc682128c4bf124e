#pragma once

// A system library opened when it is first needed instead of at every start: each library mapped
// at start costs its loading and relocation time and resident pages, and most runs never use the
// network, the realtime socket, animated images or the text shaping stack. The library is found
// by its file name the way the dynamic linker finds it, and it stays loaded for the rest of the
// process. The functions a caller needs are bound by name into typed pointers.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* fileName);

    bool isLoaded() const { return handle_ != nullptr; }
    // Binds one function; a missing one stays null and makes complete() false.
    template <typename Function>
    void bind(const char* name, Function& function) {
        function = reinterpret_cast<Function>(symbol(name));
        if (!function) complete_ = false;
    }
    // Loaded, with every bound function found.
    bool complete() const { return handle_ && complete_; }

private:
    void* symbol(const char* name) const;

    void* handle_;
    bool complete_ = true;
};
