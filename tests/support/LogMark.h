#pragma once

#include <string>
#include <vector>

// A place in the app's log, marked by a line of its own that no other line repeats: the lines
// written after it are what one test, or one case of a table, logged, whatever the tests before
// it left in the buffer. A count of the buffer's lines cannot tell that: it stops growing once
// the buffer holds its 5000.
class LogMark {
public:
    LogMark();  // writes the mark's line

    // The lines written since the mark, each without its timestamp. A mark pushed out of the
    // buffer by the lines after it fails the test that asks, rather than answering none.
    std::vector<std::string> linesSince() const;
    // The same of a copy of the log's lines taken since (the one a crash record carries).
    std::vector<std::string> linesIn(const std::vector<std::string>& log) const;
    // How many of the lines written since contain the text.
    int countSince(const std::string& text) const;

private:
    std::string line_;
};
