// The floor for a cold start: a process that creates a bare JavaScriptCore context and
// evaluates the given script files in order, nothing else. Once the last has run it prints
// "scripts evaluated", the line its start is timed to, as the app's is to its first view tree.
// The exit status is the number of files that could not be read or threw while evaluating.
// With "--print-smaps" first, it then prints its own /proc/self/smaps, for the memory benchmark.
#include <JavaScriptCore/JavaScript.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    bool printSmaps = argc > 1 && std::string(argv[1]) == "--print-smaps";
    JSGlobalContextRef ctx = JSGlobalContextCreate(nullptr);
    int failures = 0;
    for (int i = printSmaps ? 2 : 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            ++failures;
            continue;
        }
        std::ostringstream contents;
        contents << file.rdbuf();
        JSStringRef source = JSStringCreateWithUTF8CString(contents.str().c_str());
        JSStringRef url = JSStringCreateWithUTF8CString(argv[i]);
        JSValueRef exception = nullptr;
        JSEvaluateScript(ctx, source, nullptr, url, 1, &exception);
        if (exception) ++failures;
        JSStringRelease(url);
        JSStringRelease(source);
    }
    std::cout << "scripts evaluated" << std::endl;
    if (printSmaps) {
        std::ifstream smaps("/proc/self/smaps");
        std::cout << smaps.rdbuf() << std::flush;
    }
    JSGlobalContextRelease(ctx);
    return failures;
}
