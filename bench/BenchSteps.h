#pragma once

// Steps the benchmark program runs instead of its benchmarks when started with one as its first
// argument, so that a benchmark can measure work in a process of its own.
// --copy-file SOURCE TARGET: std::filesystem::copy_file, exit status 0 when it copied.
inline constexpr const char* kCopyFileStep = "--copy-file";
