#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

// What can stand where a file the device reads should be, and is none: each kind put in place
// of a path, and the clause the platform says of it.
struct NotAFile {
    const char* name;
    // As FileSystem::readFile says why it read nothing.
    const char* said;
    void (*put)(const std::string& path);

    static const std::vector<NotAFile>& all() {
        static const std::vector<NotAFile> kinds = {
            {"a folder", "it is a folder, not a file",
             [](const std::string& path) {
                 std::filesystem::create_directories(path);
                 std::filesystem::create_directories(path + "/kept");
             }},
            // Opened for reading without a writer, it would hold the reader up for good.
            {"a named pipe", "it is a named pipe, not a file",
             [](const std::string& path) {
                 std::filesystem::create_directories(std::filesystem::path(path).parent_path());
                 ::mkfifo(path.c_str(), 0644);
             }},
            {"a link to nothing", "it is a link to nothing",
             [](const std::string& path) {
                 std::filesystem::create_directories(std::filesystem::path(path).parent_path());
                 std::filesystem::create_symlink(path + ".gone", path);
             }},
        };
        return kinds;
    }
};
