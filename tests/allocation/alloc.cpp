// Replaces the global allocation functions to count what rendering costs; a program of its
// own, so that no other test runs on these allocators.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIFont.h"

namespace {
// Bytes handed out by operator new in this program, to see what rendering costs in memory.
std::atomic<std::size_t> allocatedBytes{0};
}  // namespace

// Every plain and no-throw form is replaced, so that no block is freed by another allocator
// than the one that made it (sanitizers supply their own forms of whatever is not replaced).
void* operator new(std::size_t size) {
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

TEST(HTMLRendererTest, LongFamilyNamesAndAddressesAreNotCopiedForEveryElement) {
    // Every element inherits its parent's font family and link: 30 KB of either over 2000
    // elements must not cost 2000 copies.
    std::string family(30000, 'f');
    std::string address = "https://example.invalid/" + std::string(30000, 'a');
    std::string inner;
    for (int i = 0; i < 2000; ++i) inner += "<b></b>";
    for (const std::string& html : {"<span style=\"font-family: " + family + "\">" + inner + "x</span>",
                                    "<a href=\"" + address + "\">" + inner + "x</a>"}) {
        std::size_t before = allocatedBytes.load();
        auto text = HTMLAttributedStringRenderer::attributedStringWithHTMLData(html, {});
        std::size_t used = allocatedBytes.load() - before;
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), "x");
        EXPECT_LT(used, std::size_t(8) << 20);  // a copy per element would be some 60 MB
    }
}

TEST(AttributedStringRunsTest, AttributesOnAFewRangesOfALongTextCostMemoryByRangeNotByUnit) {
    // A megabyte of text with a thousand bold words, as the inbox bolds the addresses in a long
    // message: a map of attributes for every unit would be some 100 MB.
    NSMutableAttributedString text(std::string(1 << 20, 'a'));
    auto bold = UIFont::boldSystemFontOfSize(13);
    std::size_t before = allocatedBytes.load();
    for (std::size_t at = 0; at < text.length(); at += 1000)
        text.addAttribute(NSFontAttributeName, bold, {at, 20});
    NSMutableAttributedString copy = text.attributedSubstringFromRange({0, text.length()});
    std::size_t used = allocatedBytes.load() - before;
    EXPECT_TRUE(copy.isEqualToAttributedString(text));
    EXPECT_LT(used, std::size_t(8) << 20);  // the copy's 2 MB of text and some runs
}
}  // namespace
