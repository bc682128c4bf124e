#pragma once

#include <memory>
#include <optional>
#include <string>

class UIImage;

// The scripts' file paths and the file operations behind the data-file commands. Relative
// paths name files in the documents folder; absolute paths recorded under an older
// install's documents folder are rebased into the current one. A path that resolves
// outside the app's own containers is refused and treated as a missing file.
class DAVOFileOperations {
public:
    static std::string libraryDirectory();
    static std::string documentsDirectory();

    static std::string DAVOPathForDataFile(const std::string& path);
    static std::string DAVOPathForResource(const std::string& path, bool app);

    static std::optional<std::string> readContentsOfFile(const std::string& path);
    static std::optional<std::string> readDataOfFile(const std::string& path);
    // The first candidate (the data path, then the resource paths) the named-image lookup loads.
    static std::shared_ptr<UIImage> imageFromFilename(const std::string& path);
    static bool writeContents(const std::string& contents, const std::string& path);
    static bool appendContentsToFile(const std::string& path, const std::string& stringToAppend);
    static bool doesFileExist(const std::string& path);
    static bool deleteFile(const std::string& path);
    static void deleteAllFilesInDocumentsDirectory();
    static bool renameFileAtPath(const std::string& oldPath, const std::string& newPath);
    static std::string getCurrentFilePathForFile(const std::string& path);

    // True when the resolved path lies inside the documents, caches, tmp, resources or app
    // group folders and holds no NUL; otherwise logs the refusal.
    static bool isAllowedPath(const std::string& resolvedPath);
    // As isAllowedPath, and not inside the resources bundle, which is never changed.
    static bool isWritablePath(const std::string& resolvedPath);
    static void logRefusedPath(const std::string& path);
};
