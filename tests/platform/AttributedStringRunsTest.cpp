/*
 * Checks how an attributed string splits into lines and into runs of equal attributes, and that
 * edits keep both text and attributes right. Fixed cases cover line terminators, run joining and
 * changes made from inside an enumeration. The random test makes each edit twice, on the real
 * string and on a plain model with one attribute map per unit, and compares the two after every
 * step. The model has no stored runs to split or join; it works them out afresh when asked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIFont.h"

TEST(AttributedStringRunsTest, LinesEndAtEveryPlatformTerminatorAndEnclosingRangesKeepThem) {
    struct Case {
        const char* text;
        // Each pair is the line without its terminator, then the enclosing range with it.
        std::vector<std::pair<NSRange, NSRange>> lines;
    };
    // A carriage return and line feed together end one line, so in "a\r\nb" the first enclosing
    // range is 3 long and the next line starts at 3. A terminator at the very end opens no further
    // line. Ranges count units, not bytes: the two-byte U+0085 and three-byte U+2028 and U+2029
    // take one each, hence line starts at 0, 2, 4 and 6. The literal is broken up because b, c and
    // d are hex digits and would be read into the escape before them.
    const Case cases[] = {
        {"", {}},
        {"one", {{{0, 3}, {0, 3}}}},
        {"a\nb", {{{0, 1}, {0, 2}}, {{2, 1}, {2, 1}}}},
        {"a\r\nb", {{{0, 1}, {0, 3}}, {{3, 1}, {3, 1}}}},
        {"a\rb\n", {{{0, 1}, {0, 2}}, {{2, 1}, {2, 2}}}},
        {"\n\n", {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}}},
        {"a\xC2\x85"
         "b\xE2\x80\xA8"
         "c\xE2\x80\xA9"
         "d",
         {{{0, 1}, {0, 2}}, {{2, 1}, {2, 2}}, {{4, 1}, {4, 2}}, {{6, 1}, {6, 1}}}},
    };
    for (const Case& c : cases) {
        NSMutableAttributedString text(c.text);
        std::vector<std::pair<NSRange, NSRange>> seen;
        text.enumerateLines([&](NSRange line, NSRange enclosing) { seen.emplace_back(line, enclosing); });
        EXPECT_EQ(seen, c.lines) << c.text;
    }
}

TEST(AttributedStringRunsTest, RunsFollowEqualValuesAndSetAttributesReplacesEverything) {
    NSMutableAttributedString text("abcdefgh");
    auto font = UIFont::systemFontOfSize(12);
    text.addAttribute(NSFontAttributeName, font, {0, 8});
    text.addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(12), {6, 2});  // equal but not the same
    NSParagraphStyle wide;
    wide.maximumLineHeight = 30;
    text.addAttribute(NSParagraphStyleAttributeName, wide, {0, 2});
    text.addAttribute(NSParagraphStyleAttributeName, wide.mutableCopy(), {2, 2});  // an equal copy
    // Replaces rather than adds, so units 4 and 5 lose font and paragraph style and keep the
    // underline alone.
    text.setAttributes({{NSUnderlineStyleAttributeName, 1}}, {4, 2});

    auto runs = [&](const std::string& key) {
        std::vector<NSRange> found;
        // The range reaches far past the 8 units and is cut to them. Stretches without the
        // attribute are reported too, with an empty value, which is why {4, 2} shows up among the
        // font runs.
        text.enumerateAttribute(key, {0, 100}, [&](const std::any&, NSRange run) { found.push_back(run); });
        return found;
    };
    EXPECT_EQ(runs(NSFontAttributeName), (std::vector<NSRange>{{0, 4}, {4, 2}, {6, 2}}));
    EXPECT_EQ(runs(NSParagraphStyleAttributeName), (std::vector<NSRange>{{0, 4}, {4, 4}}));
    EXPECT_EQ(text.attributesAtIndex(4).size(), 1u);

    // The copy has attributes of its own: stripping it leaves the font and paragraph style at unit
    // 0 of the source.
    auto copy = text.mutableCopy();
    copy->setAttributes({}, {0, 8});
    EXPECT_EQ(text.attributesAtIndex(0).size(), 2u);
}

namespace {
// The text as one attribute map per unit: what every reader of an attributed string must see,
// however its runs are split and joined.
struct PerUnitText {
    std::string text;  // ASCII, so one unit a byte
    std::vector<NSAttributes> units;

    // Units past the end are skipped, and a range starting there changes nothing.
    void apply(NSRange range, const std::function<void(NSAttributes&)>& change) {
        for (std::size_t i = range.location; i < std::min(range.end(), units.size()); ++i) change(units[i]);
    }
    // Inserts, deletes and appends as well: an empty range at the end appends, an empty
    // replacement deletes. Start and count are cut to the text first, so any range is allowed.
    // Text and maps change by the same amounts, which keeps one map for each byte. The replacement
    // must be another object, since a vector cannot insert a range of its own elements.
    void replace(NSRange range, const PerUnitText& with) {
        std::size_t start = std::min(range.location, text.size());
        std::size_t count = std::min(range.length, text.size() - start);
        text.replace(start, count, with.text);
        units.erase(units.begin() + std::ptrdiff_t(start), units.begin() + std::ptrdiff_t(start + count));
        units.insert(units.begin() + std::ptrdiff_t(start), with.units.begin(), with.units.end());
    }
    // Works out the expected runs within the range by extending each while the next unit's value
    // equals the one it started with. Units without the key give an empty value and form runs as
    // well. For values A, A, none and the range {1, 5} the runs are {1, 1} and {2, 1}, cut at the
    // range's start and the text's end.
    std::vector<std::pair<std::size_t, NSRange>> runs(const std::string& key, NSRange range,
                                                      const std::vector<std::any>& values) const {
        auto valueAt = [&](std::size_t i) {
            auto found = units[i].find(key);
            return found == units[i].end() ? std::any() : found->second;
        };
        std::vector<std::pair<std::size_t, NSRange>> found;
        std::size_t end = std::min(range.end(), units.size());
        for (std::size_t start = std::min(range.location, end); start < end;) {
            std::any value = valueAt(start);
            std::size_t stop = start + 1;
            while (stop < end && NSAttributeValuesEqual(value, valueAt(stop))) ++stop;
            found.emplace_back(indexOf(value, values), NSRange{start, stop - start});
            start = stop;
        }
        return found;
    }
    // Values are told apart by which of the test's own objects they are.
    static std::size_t indexOf(const std::any& value, const std::vector<std::any>& values) {
        // No value answers the list's size, and a value not in the list one more, so neither can
        // be mistaken for a listed one. Otherwise the first match wins, and values that compare
        // equal share the lower index.
        if (!value.has_value()) return values.size();
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (value.type() != values[i].type()) continue;
            // 0.0 == -0.0 holds in C++, so the sign bit is compared as well; without it an edit
            // that swapped one zero for the other would go unnoticed.
            if (value.type() == typeid(double)) {
                if (std::signbit(std::any_cast<double>(value)) ==
                        std::signbit(std::any_cast<double>(values[i])) &&
                    std::any_cast<double>(value) == std::any_cast<double>(values[i]))
                    return i;
            } else if (value.type() == typeid(std::vector<int>)) {
                // Compared directly, since the attribute comparison knows no equality for this
                // type and would never find it.
                if (std::any_cast<std::vector<int>>(value) == std::any_cast<std::vector<int>>(values[i]))
                    return i;
            } else if (NSAttributeValuesEqual(value, values[i])) {
                return i;
            }
        }
        return values.size() + 1;
    }
};
}  // namespace

TEST(AttributedStringRunsTest, RandomEditsReadTheSameAsAnAttributeMapPerUnit) {
    // Two equal fonts that are not the same object, numbers whose zero has a sign, and a value of
    // a kind with no equality (each of its units a run of its own).
    const std::vector<std::any> values = {
        1,   2,    UIFont::systemFontOfSize(12), UIFont::systemFontOfSize(12), std::string("link"),
        0.0, -0.0, std::vector<int>{7},
    };
    const std::vector<std::string> keys = {NSFontAttributeName, NSLinkAttributeName,
                                           NSBaselineOffsetAttributeName};
    struct Mix {
        const char* name;
        unsigned seed;
        int textEdits;  // out of 10; the rest change attributes
    };
    const Mix mixes[] = {{"attributes only", 1, 0}, {"mostly attributes", 2, 3}, {"mostly text", 3, 7}};

    for (const Mix& mix : mixes) {
        // A fixed seed, and a remainder instead of a library distribution, whose results may
        // differ between standard libraries, so that a failing step can be found again.
        std::mt19937 random(mix.seed);
        // The bound is included: below(4) gives 0 to 4.
        auto below = [&](std::size_t bound) { return std::size_t(random() % (bound + 1)); };
        auto anyRange = [&](std::size_t length) {
            // Ranges run over the end on purpose. With 12 units the start is 0 to 14; from 4 the
            // length is at most 11, ending at 15, three past the text. The std::min keeps the
            // subtraction from wrapping below zero when the start is past the end.
            std::size_t start = below(length + 2);
            return NSRange{start, below(length + 3 - std::min(start, length))};
        };
        auto randomAttributes = [&] {
            NSAttributes attributes;
            for (const std::string& key : keys)
                if (random() % 2) attributes[key] = values[random() % values.size()];
            return attributes;
        };
        NSMutableAttributedString text("abcdefghijkl");
        PerUnitText model{"abcdefghijkl", std::vector<NSAttributes>(12)};

        for (int step = 0; step < 400; ++step) {
            SCOPED_TRACE(std::string(mix.name) + ", step " + std::to_string(step));
            const std::string& key = keys[random() % keys.size()];
            NSRange range = anyRange(model.text.size());
            bool textEdit = int(random() % 10) < mix.textEdits;
            // For attribute edits 0 adds, 1 removes, and 2 and 3 set. For text edits 0 deletes, 1
            // replaces, 2 appends and 3 reuses the text itself; once the text has 60 units, 3
            // replaces like 1, because appending a text to itself doubles it.
            unsigned kind = random() % 4;
            if (!textEdit && kind == 0) {
                std::any value = values[random() % values.size()];
                text.addAttribute(key, value, range);
                model.apply(range, [&](NSAttributes& unit) { unit[key] = value; });
            } else if (!textEdit && kind == 1) {
                text.removeAttribute(key, range);
                model.apply(range, [&](NSAttributes& unit) { unit.erase(key); });
            } else if (!textEdit) {
                NSAttributes attributes = randomAttributes();
                text.setAttributes(attributes, range);
                model.apply(range, [&](NSAttributes& unit) { unit = attributes; });
            } else if (kind == 0) {
                text.deleteCharactersInRange(range);
                model.replace(range, PerUnitText());
            } else if (kind == 3 && model.text.size() < 60) {
                // Its own text, or a part of it, put back in.
                NSRange part = anyRange(model.text.size());
                PerUnitText piece = model;
                // The tail goes before the head, since cutting the head first would shift the
                // part's offsets. For "abcdef" and {1, 3}, dropping from 4 leaves "abcd", then
                // dropping 1 leaves "bcd".
                piece.replace({part.end(), piece.text.size()}, PerUnitText());
                piece.replace({0, part.location}, PerUnitText());
                if (random() % 2) {
                    text.replaceCharactersInRange(range, text.attributedSubstringFromRange(part));
                    model.replace(range, piece);
                } else {
                    text.appendAttributedString(text);
                    // A copy, because the model cannot be inserted into itself; the real string is
                    // given itself on the line above and has to cope.
                    PerUnitText whole = model;
                    model.replace({model.text.size(), 0}, whole);
                }
            } else {
                // Zero to four letters from m to v, none of them in the starting text. An empty
                // insert with attributes must leave no trace of them.
                std::string inserted(below(4), char('m' + step % 10));
                NSAttributes attributes = randomAttributes();
                NSMutableAttributedString replacement(inserted, attributes);
                PerUnitText piece{inserted, std::vector<NSAttributes>(inserted.size(), attributes)};
                // Giving one unit a value of its own can make the replacement bring in several
                // runs. The emptiness check comes first because size() - 1 would wrap on an empty
                // string.
                if (!inserted.empty() && random() % 2) {
                    NSRange sub{below(inserted.size() - 1), 1};
                    std::any value = values[random() % values.size()];
                    replacement.addAttribute(key, value, sub);
                    piece.apply(sub, [&](NSAttributes& unit) { unit[key] = value; });
                }
                if (kind == 2) {
                    text.appendAttributedString(replacement);
                    model.replace({model.text.size(), 0}, piece);
                } else {
                    text.replaceCharactersInRange(range, replacement);
                    model.replace(range, piece);
                }
            }

            ASSERT_EQ(text.string(), model.text);
            ASSERT_EQ(text.length(), model.units.size());
            for (std::size_t i = 0; i < model.units.size(); ++i) {
                NSAttributes seen = text.attributesAtIndex(i);
                // Equal sizes together with every model key found below mean the same set of keys,
                // so a leftover attribute is caught too.
                ASSERT_EQ(seen.size(), model.units[i].size()) << i;
                for (const auto& [name, value] : model.units[i]) {
                    ASSERT_EQ(PerUnitText::indexOf(seen[name], values), PerUnitText::indexOf(value, values))
                        << i;
                    ASSERT_EQ(PerUnitText::indexOf(text.attributeAtIndex(name, i), values),
                              PerUnitText::indexOf(value, values))
                        << i;
                }
            }
            EXPECT_FALSE(text.attributeAtIndex(key, model.text.size()).has_value());
            EXPECT_TRUE(text.attributesAtIndex(model.text.size() + 3).empty());

            NSRange asked = anyRange(model.text.size());
            std::vector<std::pair<std::size_t, NSRange>> seen;
            text.enumerateAttribute(key, asked, [&](const std::any& value, NSRange run) {
                seen.emplace_back(PerUnitText::indexOf(value, values), run);
            });
            ASSERT_EQ(seen, model.runs(key, asked, values));

            // The same text built a unit at a time is equal, whatever its runs; a change to one
            // unit is not.
            NSMutableAttributedString unitByUnit(model.text);
            for (std::size_t i = 0; i < model.units.size(); ++i)
                unitByUnit.setAttributes(model.units[i], {i, 1});
            // A unit holding the value without equality does not equal even itself, so a text
            // containing one is expected to differ from its own rebuild.
            bool selfEqual = true;
            for (const NSAttributes& unit : model.units)
                selfEqual = selfEqual && NSAttributesEqual(unit, unit);
            EXPECT_EQ(text.isEqualToAttributedString(unitByUnit), selfEqual);
            if (!model.text.empty() && selfEqual) {
                std::size_t at = below(model.text.size() - 1);
                // The underline is not among the keys the edits use, so adding it to one unit is
                // sure to make a difference.
                unitByUnit.addAttribute(NSUnderlineStyleAttributeName, 1, {at, 1});
                EXPECT_FALSE(text.isEqualToAttributedString(unitByUnit)) << at;
            }
        }
    }
}

TEST(AttributedStringRunsTest, ABlockMayChangeTheTextItIsEnumerating) {
    // Each font run made bold in place, as styling code does: the runs seen are the ones there
    // were, and the enumeration goes on over the changed text.
    NSMutableAttributedString text("aabbcc");
    auto small = UIFont::systemFontOfSize(10), large = UIFont::systemFontOfSize(20);
    text.addAttribute(NSFontAttributeName, small, {0, 2});
    text.addAttribute(NSFontAttributeName, large, {2, 2});
    std::vector<NSRange> seen;
    text.enumerateAttribute(NSFontAttributeName, {0, 6}, [&](const std::any& value, NSRange run) {
        seen.push_back(run);
        // The last run has no font and is left as it is, but it is still reported.
        if (value.has_value()) text.addAttribute(NSFontAttributeName, UIFont::boldSystemFontOfSize(10), run);
    });
    EXPECT_EQ(seen, (std::vector<NSRange>{{0, 2}, {2, 2}, {4, 2}}));
    EXPECT_FALSE(NSAttributeValuesEqual(text.attributeAtIndex(NSFontAttributeName, 3), large));

    // Characters taken out while told: the enumeration stops at the new end.
    seen.clear();
    // The first run starts at 0 and is at least 2 long, and the block removes units 0 to 3. Two
    // units remain, so the next position is already at or past the end.
    text.enumerateAttribute(NSFontAttributeName, {0, 6}, [&](const std::any&, NSRange run) {
        seen.push_back(run);
        text.deleteCharactersInRange({run.location, 4});
    });
    EXPECT_EQ(text.string(), "cc");
    EXPECT_EQ(seen.size(), 1u);
}
