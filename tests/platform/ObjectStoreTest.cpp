/*
 * Exercises a store kept in a file inside a temporary folder that each test makes and removes. A
 * schema is registered first, then the store is opened with a path and version, and changes go
 * through a write transaction that is committed or cancelled. The tests cover bound query values,
 * rollback, migration between schema versions, and durability when the writing process is killed.
 * The last of these runs a disabled test as the writer and then opens the same file itself.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>

#include "platform/storage/ObjectStore.h"
#include "tests/support/TestStep.h"
#include "tests/support/TestTemporaryFolder.h"

namespace fs = std::filesystem;

namespace {
// Gives the same object type in two shapes, so that a migration can be staged by registering the
// second one over the first.
ObjectSchema noteSchema(bool withPriority) {
    ObjectSchema schema{
        "TestNote", {{"title", ObjectPropertyType::String, true}, {"body", ObjectPropertyType::Data, true}}};
    if (withPriority) schema.properties.push_back({"priority", ObjectPropertyType::Integer, true});
    return schema;
}

class ObjectStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestTemporaryFolder::make("store");
        configuration.path = folder + "/notes.sqlite";
        configuration.schemaVersion = 1;
        // Registration is static and not tied to a store, so every test starts by putting back the
        // shape without priority.
        ASSERT_TRUE(ObjectStore::registerObjectSchema(noteSchema(false)));
    }
    void TearDown() override {
        // The overload taking an error code does not throw, so a folder that cannot be removed
        // does not fail the test here.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Returns null after noting the failure, so callers assert on the result before they use it.
    std::shared_ptr<ObjectStore> open() {
        std::string error;
        auto store = ObjectStore::open(configuration, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    // A failed assertion in here leaves only this helper; the calling test goes on.
    static void add(ObjectStore& store, const std::string& title) {
        std::string error;
        ASSERT_TRUE(store.beginWrite(&error)) << error;
        ASSERT_TRUE(store.addObject("TestNote", {{"title", title}, {"body", Value::Data{}}}, &error))
            << error;
        ASSERT_TRUE(store.commitWrite(&error)) << error;
    }

    std::string folder;
    ObjectStoreConfiguration configuration;
};
}  // namespace

TEST_F(ObjectStoreTest, QueriesBindTheirValuesSoTextNeverChangesTheStatement) {
    auto store = open();
    ASSERT_TRUE(store);
    // Pasted between quotes this would make the condition title = 'x' OR '1'='1', true for both
    // rows. Bound as a value it matches just the row with that exact title.
    const std::string hostile = "x' OR '1'='1";
    add(*store, "plain");
    add(*store, hostile);

    auto found = store->objectsWhere("TestNote", "title", Value(hostile));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].values.find("title")->asString(), hostile);
    EXPECT_TRUE(found[0].values.find("body")->isData());
    EXPECT_TRUE(store->objectsWhere("TestNote", "title", Value("x")).empty());

    std::string error;
    // A property name is not a value to bind: it is checked against the schema, and an unknown one
    // gives no rows and an error.
    EXPECT_TRUE(store->objectsWhere("TestNote", "title\" OR 1=1 --", Value("plain"), &error).empty());
    EXPECT_NE(error.find("has no property"), std::string::npos);
    EXPECT_FALSE(ObjectStore::registerObjectSchema({"Bad\"Name", {}}));
}

TEST_F(ObjectStoreTest, ChangesNeedAWriteTransactionAndACancelLeavesNothing) {
    auto store = open();
    ASSERT_TRUE(store);
    std::string error;
    EXPECT_FALSE(store->addObject("TestNote", {{"title", "t"}, {"body", Value::Data{}}}, &error));
    EXPECT_NE(error.find("write transaction"), std::string::npos);

    ASSERT_TRUE(store->beginWrite());
    // The refused add does not end the transaction, for the next add succeeds in it without
    // another beginWrite.
    EXPECT_FALSE(store->addObject("TestNote", {{"body", Value::Data{}}}, &error));
    EXPECT_NE(error.find("required property 'title'"), std::string::npos);
    EXPECT_TRUE(store->addObject("TestNote", {{"title", "t"}, {"body", Value::Data{1, 2}}}));
    store->cancelWrite();
    // The add before the cancel had succeeded, so an empty result shows that the cancel rolled it
    // back.
    EXPECT_TRUE(store->allObjects("TestNote").empty());

    add(*store, "kept");
    ASSERT_TRUE(store->beginWrite());
    ASSERT_TRUE(store->deleteAllObjects("TestNote"));
    ASSERT_TRUE(store->commitWrite());
    EXPECT_TRUE(store->allObjects("TestNote").empty());
}

TEST_F(ObjectStoreTest, ANewerSchemaVersionMigratesAndAnOlderOneIsRefused) {
    {
        // The block drops the last reference held here before the file is opened again with the
        // new schema.
        auto store = open();
        ASSERT_TRUE(store);
        add(*store, "old");
    }
    ASSERT_TRUE(ObjectStore::registerObjectSchema(noteSchema(true)));
    std::vector<std::uint64_t> migratedFrom;
    configuration.schemaVersion = 2;
    // Runs during open with the version found in the file, here 1, and already inside a write
    // transaction, so it must not begin one itself.
    configuration.migrationBlock = [&](ObjectStore& store, std::uint64_t oldVersion) {
        migratedFrom.push_back(oldVersion);
        EXPECT_TRUE(store.isInWriteTransaction());
    };
    {
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->schemaVersion(), 2u);
        auto notes = store->allObjects("TestNote");
        ASSERT_EQ(notes.size(), 1u);
        // The row written before the property existed reads as 0, although the migration block
        // sets nothing.
        EXPECT_EQ(notes[0].values.find("priority")->asInt64(), 0);
    }
    EXPECT_EQ(migratedFrom, std::vector<std::uint64_t>{1});

    // The file now carries version 2, so opening it with 1 is refused, and the message names the
    // stored version.
    configuration.schemaVersion = 1;
    std::string error;
    EXPECT_FALSE(ObjectStore::open(configuration, &error));
    EXPECT_NE(error.find("less than last set version 2"), std::string::npos);
    ASSERT_TRUE(ObjectStore::registerObjectSchema(noteSchema(false)));
}

// The variable that hands the killed writer the store it writes.
constexpr const char* kWriterStore = "TALLYVANE_OBJECT_STORE_WRITER_PATH";

// The crash path stores its record and the process is gone a moment later.
TEST_F(ObjectStoreTest, ACommittedObjectSurvivesAKillRightAfterTheCommit) {
    TestStep::Result writer = TestStep::run("ObjectStoreTest", "CommitsAndIsKilled",
                                            {std::string(kWriterStore) + "=" + configuration.path});
    ASSERT_TRUE(writer.ran);
    // The signal is raised on the writer's last line, after its commit. A failed assertion there
    // would return earlier, so this also proves that the commit succeeded.
    ASSERT_EQ(writer.signal, SIGKILL);

    auto store = open();
    ASSERT_TRUE(store);
    auto notes = store->allObjects("TestNote");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].values.find("title")->asString(), "last words");
}

// The writer's side, run by the test above alone.
TEST_F(ObjectStoreTest, DISABLED_CommitsAndIsKilled) {
    // Without the variable there is no store to write, and the test ends here before it reaches
    // the kill.
    const char* path = ::getenv(kWriterStore);
    ASSERT_TRUE(path);
    // Only the path is replaced: the schema and version 1 from SetUp match those the parent opens
    // the store with.
    configuration.path = path;
    auto store = ObjectStore::open(configuration);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->beginWrite());
    ASSERT_TRUE(store->addObject("TestNote", {{"title", "last words"}, {"body", Value::Data{}}}));
    ASSERT_TRUE(store->commitWrite());
    ::raise(SIGKILL);
}
