#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSRange.h"

// One stretch of a text that a markdown parser named: its kind, where it lies (UTF-16 code
// units) and, for quotes, how deeply it is nested.
class MarkdownRange {
public:
    MarkdownRange(std::string type, NSRange range, std::uint64_t depth)
        : type_(std::move(type)), range_(range), depth_(depth) {}

    const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    NSRange range() const { return range_; }
    void setRange(NSRange range) { range_ = range; }
    std::uint64_t depth() const { return depth_; }
    void setDepth(std::uint64_t depth) { depth_ = depth; }

    bool operator==(const MarkdownRange&) const = default;

private:
    std::string type_;
    NSRange range_;
    std::uint64_t depth_;
};

// A parse result; one result object is shared by everyone who gets it.
using MarkdownRanges = std::shared_ptr<const std::vector<MarkdownRange>>;
