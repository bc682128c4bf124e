// The copy the large share is weighed against, as the benchmark starts it.
#include <gtest/gtest.h>

#include <string>

#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "tests/support/TestTemporaryFolder.h"

TEST(CopyFileTest, CopiesTheFileWholeAndSaysWhyItCouldNot) {
    std::string folder = TestTemporaryFolder::make("copy");
    std::string bytes(3 << 20, '\0');
    // 31 is odd, so the low byte of i * 31 takes all 256 values before it repeats, zero and
    // newline among them; a copy cut short at a zero byte would not compare equal.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
    ASSERT_TRUE(FileSystem::writeAtomically(folder + "/source", bytes));

    ChildProcess::Options options;
    options.standardErrorPath = folder + "/errors";
    EXPECT_EQ(ChildProcess::run({TALLYVANE_COPY_FILE, folder + "/source", folder + "/copy"}, options).status,
              0);
    EXPECT_EQ(FileSystem::readFile(folder + "/copy"), bytes);

    // Both runs aim at the copy made above. A present source gives "File exists", so nothing is
    // overwritten; a missing one is named as missing although the copy exists too.
    struct Case {
        std::string source;
        std::string error;
    } refused[] = {
        {folder + "/source", "cannot copy " + folder + "/source to " + folder + "/copy: File exists\n"},
        {folder + "/missing",
         "cannot copy " + folder + "/missing to " + folder + "/copy: No such file or directory\n"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ChildProcess::run({TALLYVANE_COPY_FILE, c.source, folder + "/copy"}, options).status, 1);
        // The whole file is compared, so the second run's message must replace the first's, not
        // follow it.
        EXPECT_EQ(FileSystem::readFile(options.standardErrorPath), c.error);
    }
    EXPECT_EQ(FileSystem::readFile(folder + "/copy"), bytes);
}
