/*
 * Tests the file commands that scripts call through davoCall, and checks the real files behind
 * them. A relative path means the documents folder, with the bundle's resources as a second place
 * for reading. State files such as savedState.json are held in memory when written and reach the
 * disk when the app enters the background or terminates. Many tests therefore compare two views:
 * call shows what a script sees, and onDisk shows what is stored. Append, rename and clear have to
 * keep both in step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/AppUtils.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "tests/support/ScriptFixture.h"

namespace fs = std::filesystem;

class DataFileCommandsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        // The path of the empty name ends in a slash. It is cut off so that the text equals the
        // folder path handed to listing callbacks, and so that "/../.." can be added to it.
        documents = documentPath("");
        documents.pop_back();
    }

    // A JavaScript string literal of the text.
    static std::string js(const std::string& text) {
        std::string out = "'";
        for (char c : text) {
            // A line break is not escaped and would be a syntax error inside the literal, so the
            // text must not contain one.
            if (c == '\'' || c == '\\') out += '\\';
            out += c;
        }
        return out + "'";
    }

    // String() turns the answer into text, so undefined, null and false can be compared in the
    // same way. The type is lost: a file that contains the word null reads the same as a missing
    // one.
    std::string call(const std::string& arguments) {
        return evalString("String(davoCall(" + arguments + "))");
    }
    // Reads past the commands and their memory, straight from the file. A missing file gives
    // nullopt, which differs from an empty text.
    std::optional<std::string> onDisk(const std::string& path) {
        return FileSystem::readFile(documentPath(path));
    }
    // Observers run before the post returns, so a test can look at the disk on the next line.
    void enterBackground() {
        NSNotificationCenter::defaultCenter().postNotificationName(
            UIApplicationDidEnterBackgroundNotification);
    }

    std::string documents;
};

TEST_F(DataFileCommandsTest, StateFilesReachTheDiskOnlyWhenTheAppEntersTheBackground) {
    // The answer true means that the text was accepted, not that it is stored. The "wrote file to"
    // line follows only with the flush.
    EXPECT_EQ(call("'davoWriteFile', 'savedState.json', '{\"step\":2}'"), "true");
    EXPECT_EQ(onDisk("savedState.json"), std::nullopt);
    EXPECT_FALSE(logged("wrote file to"));
    EXPECT_EQ(call("'davoReadFile', 'savedState.json'"), "{\"step\":2}");
    EXPECT_EQ(call("'davoFileExists', 'savedState.json'"), "true");

    enterBackground();
    EXPECT_EQ(onDisk("savedState.json"), "{\"step\":2}");
    EXPECT_TRUE(logged("[info] wrote file to " + documentPath("savedState.json")));

    EXPECT_EQ(call("'davoWriteFile', 'lastFiveTag.json', 'tags'"), "true");
    EXPECT_EQ(onDisk("lastFiveTag.json"), std::nullopt);
    // Termination is a second trigger for the same flush; without it, state written since the last
    // move to the background would be lost.
    NSNotificationCenter::defaultCenter().postNotificationName(UIApplicationWillTerminateNotification);
    EXPECT_EQ(onDisk("lastFiveTag.json"), "tags");
}

TEST_F(DataFileCommandsTest, OtherWritesGoStraightToTheDisk) {
    EXPECT_EQ(call("'davoWriteFile', 'notes.txt', 'hello'"), "true");
    EXPECT_EQ(onDisk("notes.txt"), "hello");
    EXPECT_TRUE(logged("[info] wrote file to " + documentPath("notes.txt")));

    // A failed write is not said to be written: its error names the path and why.
    EXPECT_EQ(call("'davoWriteFile', 'no-such-folder/notes.txt', 'hello'"), "false");
    EXPECT_FALSE(logged("[info] wrote file to " + documentPath("no-such-folder/notes.txt")));
    EXPECT_TRUE(logged("[alrt] davoWriteFile encountered an error: " +
                       documentPath("no-such-folder/notes.txt") + ": The folder "));
}

TEST_F(DataFileCommandsTest, ScriptsAreReadFromTheResourcesButAreNotDataFiles) {
    writeResource("app/main.js", "var main = function () {};");
    writeResource("JavaScript/lib/util.js", "var util = 1;");
    EXPECT_EQ(call("'davoReadFile', 'app/main.js'"), "var main = function () {};");
    EXPECT_EQ(call("'davoReadFile', 'lib/util.js'"), "var util = 1;");
    // davoFileExists does not look in the resources, so false does not mean that davoReadFile will
    // fail for the same path.
    EXPECT_EQ(call("'davoFileExists', 'app/main.js'"), "false");

    EXPECT_EQ(call("'davoReadFile', 'missing.json'"), "null");
    EXPECT_TRUE(logged("[alrt] davoReadFile could not read the file " + documentPath("missing.json") + "."));

    // A copy in the documents folder takes the resource's place, for the runtime too.
    writeDocument("app/main.js",
                  "var main = function () { davoCall('davoLog', 'info', 'documents copy ran'); };");
    EXPECT_EQ(call("'davoFileExists', 'app/main.js'"), "true");
    // Scripts are picked up only while the runtime loads, so the new copy needs a second load to
    // run.
    loadRuntime();
    EXPECT_TRUE(logged("documents copy ran"));
}

TEST_F(DataFileCommandsTest, ClearAllKeepsTheNewStorageAndDropsUnsavedState) {
    // Both the database file and the folder of that name have to outlive the clearing, the folder
    // with its contents.
    writeDocument("LumoDB.sqlite", "db");
    writeDocument("LumoDB/store", "db");
    writeDocument("other.json", "x");
    writeDocument("folder/inner.txt", "x");
    EXPECT_EQ(call("'davoWriteFile', 'savedState.json', 'unsaved'"), "true");

    EXPECT_EQ(call("'davoFileClearAll'"), "true");
    EXPECT_TRUE(fs::exists(documentPath("LumoDB.sqlite")));
    EXPECT_TRUE(fs::exists(documentPath("LumoDB/store")));
    EXPECT_FALSE(fs::exists(documentPath("other.json")));
    EXPECT_FALSE(fs::exists(documentPath("folder")));
    EXPECT_TRUE(logged("[info] Skipping " + documentPath("LumoDB.sqlite")));
    EXPECT_TRUE(logged("[info] Deleting " + documentPath("folder")));

    EXPECT_EQ(call("'davoReadFile', 'savedState.json'"), "null");
    // The flush is forced on purpose: if clearing emptied only the disk, the unsaved text would
    // come back as a file here.
    enterBackground();
    EXPECT_FALSE(fs::exists(documentPath("savedState.json")));
}

TEST_F(DataFileCommandsTest, PathsOutsideTheAppsContainersAreRefused) {
    // The home sits in a scratch folder; "../../etc/passwd" from Documents lands beside it.
    std::string scratch = fs::path(home).parent_path().string();
    fs::create_directories(scratch + "/etc");
    FileSystem::writeAtomically(scratch + "/etc/passwd", "secret");
    // Both links lie inside Documents and look harmless as text. They are caught only if links are
    // resolved before the path is compared with the containers.
    fs::create_symlink(scratch + "/etc/passwd", documentPath("link.txt"));
    fs::create_directory_symlink(scratch + "/etc", documentPath("linkdir"));

    // The last path begins with the real documents folder, so comparing the start of the text
    // would let it through; the ".." parts have to be worked out first.
    for (const std::string& path :
         std::vector<std::string>{"../../etc/passwd", scratch + "/etc/passwd", "link.txt", "linkdir/passwd",
                                  documents + "/../../etc/passwd"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(call("'davoReadFile', " + js(path)), "null");
        EXPECT_EQ(call("'davoFileExists', " + js(path)), "false");
        EXPECT_EQ(call("'davoWriteFile', " + js(path) + ", 'x'"), "false");
        EXPECT_EQ(call("'davoAppendStringToFile', " + js(path) + ", 'x'"), "false");
        // The outside path is tried as source and as target, since a rename could carry a file
        // either way.
        EXPECT_EQ(call("'davoFileRename', " + js(path) + ", 'taken.txt'"), "false");
        EXPECT_EQ(call("'davoFileRename', 'taken.txt', " + js(path)), "false");
        EXPECT_EQ(call("'davoDeleteFile', " + js(path)), "false");
    }
    // The refusals are checked by their effect as well as their answers: the target keeps its
    // text, the link itself is not deleted, and no renamed copy appears.
    EXPECT_EQ(FileSystem::readFile(scratch + "/etc/passwd"), "secret");
    EXPECT_TRUE(fs::is_symlink(documentPath("link.txt")));
    EXPECT_FALSE(fs::exists(documentPath("taken.txt")));
    EXPECT_TRUE(logged("[alrt] Refusing a file path outside the app's containers: "));

    // The other containers stay open to absolute paths.
    std::string inTmp = home + "/tmp/upload.txt";
    EXPECT_EQ(call("'davoWriteFile', " + js(inTmp) + ", 'ok'"), "true");
    EXPECT_EQ(call("'davoReadFile', " + js(inTmp)), "ok");
}

TEST_F(DataFileCommandsTest, AppendCreatesAMissingFileAndKeepsCachedState) {
    EXPECT_EQ(call("'davoAppendStringToFile', 'trail.log', 'a'"), "true");
    EXPECT_EQ(call("'davoAppendStringToFile', 'trail.log', 'b'"), "true");
    EXPECT_EQ(onDisk("trail.log"), "ab");
    EXPECT_TRUE(logged("[info] wrote file to " + documentPath("trail.log")));

    // An append to a state file held in memory survives the next flush.
    writeDocument("savedState.json", "old");
    // From here the state file has two versions: "old" on disk and "new" in memory. The append
    // must go to the one in memory, or the next flush would overwrite it and lose the tail.
    EXPECT_EQ(call("'davoWriteFile', 'savedState.json', 'new'"), "true");
    EXPECT_EQ(call("'davoAppendStringToFile', 'savedState.json', '+tail'"), "true");
    EXPECT_EQ(call("'davoReadFile', 'savedState.json'"), "new+tail");
    EXPECT_EQ(onDisk("savedState.json"), "old");
    enterBackground();
    EXPECT_EQ(onDisk("savedState.json"), "new+tail");

    // Not held in memory: straight onto the file.
    writeDocument("lastFiveCategory.json", "c1");
    // This is a state file by name, but nothing was written to it in this run, so there is no copy
    // in memory to extend and the append does not wait for a flush.
    EXPECT_EQ(call("'davoAppendStringToFile', 'lastFiveCategory.json', ',c2'"), "true");
    EXPECT_EQ(onDisk("lastFiveCategory.json"), "c1,c2");
}

TEST_F(DataFileCommandsTest, RenameReplacesTheTargetAndMovesCachedState) {
    writeDocument("a.txt", "A");
    writeDocument("b.txt", "B");
    EXPECT_EQ(call("'davoFileRename', 'a.txt', 'b.txt'"), "true");
    EXPECT_TRUE(logged("[info] Renaming file a.txt to b.txt"));
    EXPECT_EQ(onDisk("b.txt"), "A");
    EXPECT_FALSE(fs::exists(documentPath("a.txt")));

    // A missing source leaves the target alone; a file renamed onto itself stays.
    SystemLog::clear();
    EXPECT_EQ(call("'davoFileRename', 'a.txt', 'b.txt'"), "false");
    EXPECT_EQ(onDisk("b.txt"), "A");
    // back() on an empty vector is undefined behaviour, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(SystemLog::lines().empty());
    EXPECT_EQ(SystemLog::lines().back().rfind("Error renaming file: ", 0), 0u);
    // Replacing a target by deleting it first would destroy the file when source and target are
    // the same.
    EXPECT_EQ(call("'davoFileRename', 'b.txt', 'b.txt'"), "true");
    EXPECT_EQ(onDisk("b.txt"), "A");

    // A file renamed onto a state file held in memory is what reads and flushes see.
    EXPECT_EQ(call("'davoWriteFile', 'savedState.json', 'stale'"), "true");
    writeDocument("fresh.json", "fresh");
    // The text in memory has to be dropped with the old target. Otherwise reads would still give
    // "stale", and the next flush would write it over the renamed file.
    EXPECT_EQ(call("'davoFileRename', 'fresh.json', 'savedState.json'"), "true");
    EXPECT_EQ(call("'davoReadFile', 'savedState.json'"), "fresh");
    enterBackground();
    EXPECT_EQ(onDisk("savedState.json"), "fresh");

    // Unsaved state moves with its file and reaches the disk under the new name.
    EXPECT_EQ(call("'davoWriteFile', 'savedState.json', 'newer'"), "true");
    EXPECT_EQ(call("'davoFileRename', 'savedState.json', 'moved.json'"), "true");
    // The file on disk moves at once with its older text "fresh", while "newer" stays in memory
    // under the new name until the flush, although moved.json is not otherwise a state file.
    EXPECT_EQ(onDisk("moved.json"), "fresh");
    enterBackground();
    EXPECT_EQ(onDisk("moved.json"), "newer");
    EXPECT_FALSE(fs::exists(documentPath("savedState.json")));
}

TEST_F(DataFileCommandsTest, AnOlderInstallsDocumentsPathIsRebased) {
    writeDocument("sub/x.json", "X");
    // Whatever stands before /Documents/ is replaced by the current documents folder, so all three
    // paths come down to sub/x.json. The folder in front need not exist or look like an app
    // container.
    for (const char* old :
         {"/var/mobile/Containers/Data/Application/OLD-ID/Documents/sub/x.json",
          "/var/mobile/Applications/OLD-ID/Documents/sub/x.json", "/elsewhere/Documents/sub/x.json"}) {
        SCOPED_TRACE(old);
        EXPECT_EQ(call("'davoReadFile', " + js(old)), "X");
        EXPECT_EQ(call("'davoFileExists', " + js(old)), "true");
    }
    // The rebasing holds for writing and deleting too, not just for reading, so a path that a
    // script saved earlier keeps working throughout.
    EXPECT_EQ(call("'davoWriteFile', '/var/mobile/Applications/OLD-ID/Documents/sub/y.json', 'Y'"), "true");
    EXPECT_EQ(onDisk("sub/y.json"), "Y");
    EXPECT_EQ(call("'davoDeleteFile', '/old/Documents/sub/y.json'"), "true");
    EXPECT_FALSE(fs::exists(documentPath("sub/y.json")));
    // Deleting a file that is already gone answers false.
    EXPECT_EQ(call("'davoDeleteFile', 'sub/y.json'"), "false");
}

TEST_F(DataFileCommandsTest, ListingCallsBackPerMatchingFileThenWithTheEmptyText) {
    writeDocument("a.json", "1");
    writeDocument("b.txt", "2");
    // A folder whose name matches the filter. It is in neither list below, because only files are
    // reported.
    fs::create_directories(documentPath("c.json"));
    // record looks up calls each time it runs, so assigning a new array between listings is enough
    // to start afresh.
    eval("var calls = [], record = function () { calls.push([].slice.call(arguments)); };");
    auto list = [&](const std::string& rest) {
        evalString("calls = []");
        // Held in its own statement because C++ does not fix the order in which the two sides of +
        // are evaluated, and the listing has to run before calls is read.
        std::string answer = call("'davoListFilesInDirectory', record" + rest);
        // The order of files in a folder is not fixed, so the calls are sorted. Sorting compares
        // arrays by their text, which puts the closing call with the empty text first, although it
        // comes last.
        return answer + " " + evalString("JSON.stringify(calls.sort())");
    };
    const std::string& docs = documents;
    EXPECT_EQ(list(", '.json', false"), "true [[\"\"],[\"a.json\",\"" + docs + "\"]]");
    EXPECT_EQ(list(""), "true [[\"\"],[\"a.json\",\"" + docs + "\"],[\"b.txt\",\"" + docs + "\"]]");
    // The third argument asks for an external directory. The callback then gets a single false and
    // no closing empty text, so a script can tell a failure from an empty folder.
    EXPECT_EQ(list(", '', true"), "false [[false]]");
    EXPECT_TRUE(logged("[info] iOS doesn't have an external directory"));

    // A documents folder that is gone is reported in the same way, not as an empty listing.
    fs::remove_all(documents);
    EXPECT_EQ(list(", '.json'"), "false [[false]]");
}

TEST_F(DataFileCommandsTest, TooFewArgumentsAreAnsweredWithoutTouchingFiles) {
    struct Case {
        std::string arguments;
        std::string answer;
        std::string line;  // empty: no count line
    };
    // The counts include the command name, so a call with nothing but the name has 1 provided. The
    // answer differs by command: undefined, null or false, each matching what that command gives
    // when it has no result.
    for (const Case& c : {
             Case{"'davoFileExists'", "undefined",
                  "[davoFileExists] Not enough arguments (2 required, 1 provided)"},
             Case{"'davoReadFile'", "null", "[davoReadFile] Not enough arguments (2 required, 1 provided)"},
             Case{"'davoWriteFile', 'x.txt'", "false",
                  "[davoWriteFile] Not enough arguments (3 required, 2 provided)"},
             Case{"'davoFileRename', 'x.txt'", "false",
                  "[davoFileRename] Not enough arguments (3 required, 2 provided)"},
             Case{"'davoDeleteFile'", "false",
                  "[davoDeleteFile] Not enough arguments (2 required, 1 provided)"},
             Case{"'davoAppendStringToFile', 'x.txt'", "false", ""},
             Case{"'davoListFilesInDirectory'", "false", ""},
         }) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(call(c.arguments), c.answer);
        if (!c.line.empty()) {
            EXPECT_TRUE(logged("[info] " + c.line));
        }
    }
    // The path x.txt was given to three of the calls; the empty folder shows that none of them
    // created it.
    EXPECT_TRUE(FileSystem::contentsOfDirectory(documents)->empty());
}

TEST_F(DataFileCommandsTest, DebugModeIsTheBuildsFlag) {
    EXPECT_EQ(call("'davoIsInDebugMode'"), AppUtils::isDebugBuild() ? "true" : "false");
    // typeof is asked of davoCall itself, because call would have turned the answer into a string
    // and a command that answers 'true' as text would pass.
    EXPECT_EQ(evalString("typeof davoCall('davoIsInDebugMode')"), "boolean");
}
