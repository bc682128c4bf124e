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

    std::string home;
    std::string bundle;
    std::vector<int> exits;
};
