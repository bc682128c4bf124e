// The copy the large share is weighed against: std::filesystem::copy_file of one file, in a
// program that holds nothing else, so that its peak resident size is the copy's own and its start
// costs about what the launcher's does (the benchmark program, with the whole app linked in, read
// about 40 MB before it copied a byte).
//
//   tallyvane_copy_file SOURCE TARGET
//
// The exit status is 0 once it copied, 1 with why on standard error when it could not.
#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE TARGET\n", argv[0]);
        return 1;
    }
    std::error_code ec;
    if (!std::filesystem::copy_file(argv[1], argv[2], ec)) {
        std::fprintf(stderr, "cannot copy %s to %s: %s\n", argv[1], argv[2], ec.message().c_str());
        return 1;
    }
    return 0;
}
