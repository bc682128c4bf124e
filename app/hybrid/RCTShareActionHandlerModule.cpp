/*
 * Turns the files left in the app group's shared folder into records for the script. processFiles
 * runs the whole chain: it lists the folder, makes one record per file and passes the array to the
 * script's callback. A text hand-off is read into its record, while other files are given as a
 * file URL with a MIME type and, for pictures and videos, an aspect ratio. Failures are logged or
 * replaced by defaults, so the callback may receive an empty array but is not told of an error.
 * The files themselves are left in place.
 */
#include "app/hybrid/RCTShareActionHandlerModule.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/avfoundation/AVURLAsset.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/UTF8.h"
#include "platform/foundation/UTType.h"
#include "platform/jshost/RCTModuleRegistry.h"

TALLYVANE_REGISTER_MODULE(RCTShareActionHandlerModule, "ShareActionHandler");

namespace {
// The app group shared with the share extension: a build setting of both deliverables, which
// the bundle's information dictionary may override.
constexpr const char* kAppGroupIdentifierKey = "APP_GROUP_ID";
constexpr const char* kSharedFilesFolder = "sharedFiles";
// The share extension writes shared text and web links into "text_to_read.txt".
constexpr const char* kTextFileMarker = "text_to_read";
constexpr const char* kUnknownMIMEType = "application/octet-stream";

std::string appGroupIdentifier() {
    // The information dictionary is asked first; the build setting is the fallback.
    return NSBundle::mainBundle().stringForInfoDictionaryKey(kAppGroupIdentifierKey, TALLYVANE_APP_GROUP_ID);
}

std::string millisecondsNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    double milliseconds = std::chrono::duration<double, std::milli>(now).count();
    char text[32];
    // "%.0f" rounds to a whole number without an exponent: 1700000000123.4 becomes
    // "1700000000123".
    std::snprintf(text, sizeof text, "%.0f", milliseconds);
    return text;
}

bool startsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

// Width over height; 1 when the height is 0.
double ratio(double width, double height) {
    return height == 0 ? 1 : width / height;
}
}  // namespace

std::vector<RCTMethod> RCTShareActionHandlerModule::methodsToExport() {
    return {RCTMethod::of<RCTShareActionHandlerModule>("processFiles", 1, RCTMethodKind::Async,
                                                       &RCTShareActionHandlerModule::processFiles)};
}

Value RCTShareActionHandlerModule::processFiles(const RCTMethodCall& call) {
    Console::print("Processing share extension files");
    Value::Array records = processFileList(fileListFromSharedContainer());
    // A call without arguments is treated like one with an empty value. The files are processed
    // before the callback is looked at.
    if (auto callback = RCTResponseSender::from(call.arguments.empty() ? Value() : call.arguments[0]))
        callback->call({Value(std::move(records))});
    return Value();
}

std::vector<std::string> RCTShareActionHandlerModule::fileListFromSharedContainer() const {
    std::string group = appGroupIdentifier();
    auto container = AppContainer::containerForApplicationGroup(group);
    if (!container) {
        SystemLog::write("Missing app group url");
        return {};
    }
    std::string folder = (std::filesystem::path(*container) / kSharedFilesFolder).string();
    // An old hand-off value; the extension's own marker "ShareFile" belongs to the app delegate.
    if (auto defaults = NSUserDefaults::suite(group)) {
        // Removed on each run that finds the container, even when the folder turns out to hold no
        // files.
        defaults->removeObjectForKey(kSharedFilesFolder);
        defaults->synchronize();
    }
    // A link in the folder's place leads to files that were never shared.
    auto entries =
        FileSystem::isRealDirectory(folder) ? FileSystem::contentsOfDirectory(folder) : std::nullopt;
    // A missing folder, an unreadable one and an empty one all end the same way: one log line and
    // no paths.
    if (!entries || entries->empty()) {
        SystemLog::write("Failed to find files in 'sharedFilesFolderPath' " + folder);
        return {};
    }
    std::vector<std::string> paths;
    for (const auto& name : *entries) {
        if (name.empty()) {
            SystemLog::write("Invalid file");
            continue;
        }
        paths.push_back((std::filesystem::path(folder) / name).string());
    }
    return paths;
}

Value::Array RCTShareActionHandlerModule::processFileList(const std::vector<std::string>& paths) const {
    Value::Array records;
    for (const auto& path : paths) {
        // A file without a record is skipped, so the result can be shorter than the list of paths;
        // the order of the rest is kept.
        if (auto record = processSingleFile(path)) records.push_back(Value(std::move(*record)));
    }
    return records;
}

std::optional<Value::Dictionary> RCTShareActionHandlerModule::processSingleFile(
    const std::string& path) const {
    std::filesystem::path file(path);
    std::string content;
    std::string mimeType;
    double aspectRatio = 1;
    // The marker may stand anywhere in the file name, and it decides before the extension is
    // considered.
    if (file.filename().string().find(kTextFileMarker) != std::string::npos) {
        auto text = FileSystem::readFile(path);
        // Checked before the text goes into a record, so content read from a file is always UTF-8.
        if (!text || !UTF8::isText(*text)) {
            SystemLog::write("Failed to read file: " + path +
                             ", error: " + (text ? "the file is not UTF-8 text" : "the file cannot be read"));
            return std::nullopt;
        }
        content = std::move(*text);
        // A short tag instead of a MIME type marks records whose content is the text itself and
        // not a URL.
        mimeType = "txt";
    } else {
        std::string extension = file.extension().string();
        // The path library returns the extension with its dot, so ".jpg" becomes "jpg" for the
        // type lookup. A name without an extension gives an empty string, which is looked up as it
        // is.
        if (!extension.empty()) extension.erase(0, 1);
        mimeType = UTType::preferredMIMETypeForFilenameExtension(extension).value_or(kUnknownMIMEType);
        auto url = NSURL::fileURLWithPath(path);
        if (startsWith(mimeType, "video/")) {
            aspectRatio = videoAspectRatio(path);
        } else if (startsWith(mimeType, "image/")) {
            aspectRatio = imageAspectRatio(path);
        }
        // If no URL can be made from the path, the record is still produced, with empty content.
        content = url ? url->absoluteString() : std::string();
    }
    Value::Dictionary record;
    record.set("id", uniqueIdentifierForFilePath(path));
    record.set("content", content);
    record.set("mimeType", mimeType);
    record.set("processedAt", millisecondsNow());
    // Stays 1 for text and for files that are neither video nor image.
    record.set("aspectRatio", aspectRatio);
    return record;
}

// Applies the track's preferred transform to its natural size, leaving out the translation, which
// does not change the size. A 1920 by 1080 track turned by a = 0, b = 1, c = -1, d = 0 gives width
// -1080 and height 1920. The absolute value drops the sign that rotation brings in, so the result
// is 0.5625. Without a video track, or with a height of 0, the ratio is 1.
double RCTShareActionHandlerModule::videoAspectRatio(const std::string& path) const {
    auto track = AVURLAsset::firstVideoTrack(path);
    if (!track) return 1;
    const CGAffineTransform& t = track->preferredTransform;
    double width = t.a * track->naturalSize.width + t.c * track->naturalSize.height;
    double height = t.b * track->naturalSize.width + t.d * track->naturalSize.height;
    return height == 0 ? 1 : std::fabs(width / height);
}

double RCTShareActionHandlerModule::imageAspectRatio(const std::string& path) const {
    // From the header alone: a shared picture comes from another app and may be huge.
    auto info = ImageCodec::readInfoFromFile(path);
    if (!info) return 1;
    // Some EXIF orientations show the picture turned by a quarter, so the stored sides change
    // places: 4000 by 3000 then gives 3000 / 4000 = 0.75 instead of about 1.33. An unreadable
    // header gives 1.
    if (ImageCodec::orientationSwapsAxes(info->exifOrientation)) return ratio(info->height, info->width);
    return ratio(info->width, info->height);
}

std::string RCTShareActionHandlerModule::uniqueIdentifierForFilePath(const std::string& path) const {
    // The path tells apart files handled in the same millisecond; the time tells apart later runs
    // over the same path.
    return millisecondsNow() + "_" + path;
}
