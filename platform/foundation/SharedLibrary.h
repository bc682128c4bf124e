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

    // One function of a table of a library's functions: its name in the library and the member
    // of the table that holds it.
    template <class Table, class Function>
    struct Entry {
        const char* name;
        Function Table::*member;
    };
    template <class Table, class Function>
    static constexpr Entry<Table, Function> function(const char* name, Function Table::*member) {
        return {name, member};
    }

    // Binds every entry of the table from the library; false when the library or one of the
    // functions is missing.
    template <class Table, class... Functions>
    static bool bindAll(const char* fileName, Table& table, Entry<Table, Functions>... entries) {
        SharedLibrary library(fileName);
        (library.bind(entries.name, table.*(entries.member)), ...);
        return library.complete();
    }

    // The one table of the library's functions, bound when called and kept for the rest of the
    // process; null when the library or a function is missing, or when `start` (run once on the
    // bound table, when given) answers false. Called once, from the table's own first use.
    template <class Table, class... Functions>
    static const Table* loadTable(const char* fileName, bool (*start)(const Table&),
                                  Entry<Table, Functions>... entries) {
        static Table table;
        if (!bindAll(fileName, table, entries...)) return nullptr;
        if (start && !start(table)) return nullptr;
        return &table;
    }

private:
    void* symbol(const char* name) const;

    void* handle_;
    bool complete_ = true;
};
