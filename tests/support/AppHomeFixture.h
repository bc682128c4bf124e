#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh app home and resources bundle per test, the virtual clock and the exit seam: what a
// test of the platform layer needs of a launched process.
class AppHomeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files under the bundle (resources) and under Documents.
    void writeResource(const std::string& path, const std::string& text);
    void writeDocument(const std::string& path, const std::string& text);
    std::string documentPath(const std::string& path) const;
    // Puts a link in the place of the folder at `path`, to a folder outside the home that holds
    // a file of its own, "private.txt"; answers the folder it leads to.
    std::string replaceWithLinkOutside(const std::string& path);

    // Where a link can stand on the way to a user defaults file, below its container.
    enum class DefaultsLink { Library, Preferences, File, TemporaryFile };
    static const std::vector<DefaultsLink>& defaultsLinks();
    static std::string nameOf(DefaultsLink level);
    // Puts a link at that level of the defaults file at `path` (CONTAINER/Library/Preferences/
    // NAME) to a folder outside the home, which holds the file the link leads to with `text` in
    // it; answers that file. A temporary file's links stand under the names that this process's
    // next atomic writes take, the defaults file itself staying as it is.
    std::string linkDefaultsOutside(const std::string& path, DefaultsLink level, const std::string& text);

    std::string home;
    std::string bundle;
    std::vector<int> exits;
};
