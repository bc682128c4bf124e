/*
 * Hands out 0, 1, 2 and so on; peek reads without advancing.
 */
#include "app/hybrid/markdown/MarkdownForceUpdateCounter.h"

namespace {
std::uint64_t counter = 0;
}  // namespace

std::uint64_t MarkdownForceUpdateCounter::next() {
    return counter++;
}

std::uint64_t MarkdownForceUpdateCounter::peek() {
    return counter;
}
