/*
 * Lists the plain files of the documents folder to a script callback, one call per matching file
 * and a closing call at the end. The calls are made from this handler, before it returns. When
 * listing is impossible, the callback gets a single false and the handler answers false too.
 */
#include "app/runtime/davoListFilesInDirectory.h"

#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/FileSystem.h"

TALLYVANE_REGISTER_CLASS(davoListFilesInDirectory);

ScriptValue davoListFilesInDirectory::handleWithArguments(const ScriptArguments& arguments) {
    // No count line here (the scripts never had one); without a callback there is no one to answer.
    if (arguments.size() < 2) return VAVIVE::jsFalse();
    const ScriptValue& callback = arguments[1];
    const ScriptValue& suffixArgument = arguments[2];
    // A missing suffix becomes an empty one, which every name ends with, so all files pass the
    // filter below.
    std::string suffix = VAVIVE::jsValueIsUndefined(suffixArgument) || VAVIVE::jsValueIsNull(suffixArgument)
                             ? std::string()
                             : VAVIVE::NSStringWithJSValue(suffixArgument);

    // The callback is told as well as the caller, so a script waiting only on its callback is not
    // left without an answer.
    if (VAVIVE::boolWithJSValue(arguments[3])) {
        DAVOLogManager::logInfo("iOS doesn't have an external directory");
        VAVIVE::callFunction(callback, {Value(false)});
        return VAVIVE::jsFalse();
    }

    std::string folder = DAVOFileOperations::documentsDirectory();
    std::string error;
    auto names = FileSystem::contentsOfDirectory(folder, &error);
    if (!names) {
        DAVOLogManager::logAlert(error);
        VAVIVE::callFunction(callback, {Value(false)});
        return VAVIVE::jsFalse();
    }
    for (const std::string& name : *names) {
        // The listing holds bare names, so the folder is put in front for the test; subfolders are
        // skipped, not searched.
        if (FileSystem::isDirectory(folder + "/" + name)) continue;
        // The match is case-sensitive: with ".txt", "a.txt" passes and "a.TXT" does not.
        if (!name.ends_with(suffix)) continue;
        VAVIVE::callFunction(callback, {Value(name), Value(folder)});
    }
    // The closing call comes even when no file matched, and has one argument where a file has two.
    VAVIVE::callFunction(callback, {Value("")});
    return VAVIVE::jsTrue();
}
