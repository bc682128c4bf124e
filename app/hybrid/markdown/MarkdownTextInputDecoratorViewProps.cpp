/*
 * Converts the scripts' dynamic values into typed properties. Tables pair each script name with a
 * member pointer; readGroup finds a group, readFields walks its table, and the member's type picks
 * the readValue overload. A conversion failure travels as an exception through fromRawValue, which
 * has not yet touched its result, up to the constructor, which logs it and goes on with the next
 * property.
 */
#include "app/hybrid/markdown/MarkdownTextInputDecoratorViewProps.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <span>
#include <variant>

#include "platform/jshost/RCTLog.h"

namespace {
using Props = MarkdownTextInputDecoratorViewProps;
using SharedColor = Props::SharedColor;

// A processed script colour: the number 0xAARRGGBB; null leaves it undefined.
void readValue(const Dynamic& value, SharedColor& field) {
    if (value.isNull()) {
        field = nullptr;
        return;
    }
    double number = value.asDouble();
    // Signed or unsigned 32-bit ARGB; anything else is no colour value.
    if (!std::isfinite(number) || number < INT32_MIN || number > UINT32_MAX) {
        // Thrown inside a style, this abandons the whole new style, not just the one colour.
        throw Dynamic::TypeError("colour value out of range");
    }
    // Going through a signed 64-bit integer makes both spellings of a colour agree: -16776961 and
    // 4278190335 both become 0xFF0000FF, opaque blue. Converting a negative double straight to an
    // unsigned type is undefined in C++.
    auto argb = static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
    // Alpha is the top byte but the last argument. 0x80FF0000 gives red 1, green 0, blue 0 and
    // alpha 128/255, about 0.5.
    field = UIColor::colorWithRed(((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                                  (argb & 0xff) / 255.0, ((argb >> 24) & 0xff) / 255.0);
}

void readValue(const Dynamic& value, double& field) {
    field = value.asDouble();
}

void readValue(const Dynamic& value, std::string& field) {
    field = value.asString();
}

// A field of a style group: the name the scripts give it and the member it sets.
template <class Group>
struct Field {
    const char* name;
    // The alternative held here decides at run time which readValue overload reads the field, so a
    // further member type needs both an alternative and an overload.
    std::variant<SharedColor Group::*, double Group::*, std::string Group::*> member;
};

// A member without a row in these tables is not read from the scripts, so a new field needs its
// struct member and its row.
constexpr Field<Props::Syntax> kSyntaxFields[] = {{"color", &Props::Syntax::color}};
constexpr Field<Props::Emoji> kEmojiFields[] = {
    {"fontSize", &Props::Emoji::fontSize},
    {"fontFamily", &Props::Emoji::fontFamily},
};
constexpr Field<Props::Link> kLinkFields[] = {{"color", &Props::Link::color}};
constexpr Field<Props::H1> kH1Fields[] = {{"fontSize", &Props::H1::fontSize}};
constexpr Field<Props::Blockquote> kBlockquoteFields[] = {
    {"borderColor", &Props::Blockquote::borderColor},
    {"borderWidth", &Props::Blockquote::borderWidth},
    {"marginLeft", &Props::Blockquote::marginLeft},
    {"paddingLeft", &Props::Blockquote::paddingLeft},
};
constexpr Field<Props::Pre> kPreFields[] = {
    {"fontFamily", &Props::Pre::fontFamily},
    {"fontSize", &Props::Pre::fontSize},
    {"color", &Props::Pre::color},
    {"backgroundColor", &Props::Pre::backgroundColor},
    {"borderColor", &Props::Pre::borderColor},
    {"borderWidth", &Props::Pre::borderWidth},
    {"borderRadius", &Props::Pre::borderRadius},
    {"padding", &Props::Pre::padding},
    {"paddingVertical", &Props::Pre::paddingVertical},
    {"paddingHorizontal", &Props::Pre::paddingHorizontal},
    {"borderStyle", &Props::Pre::borderStyle},
};
// Read after the code blocks' fields, which code spans share.
constexpr Field<Props::Code> kCodeFields[] = {{"h1NestedFontSize", &Props::Code::h1NestedFontSize}};
// Serves mentionHere, mentionUser and mentionReport alike; a row added here applies to all three.
constexpr Field<Props::Mention> kMentionFields[] = {
    {"color", &Props::Mention::color},
    {"backgroundColor", &Props::Mention::backgroundColor},
    {"borderRadius", &Props::Mention::borderRadius},
};
constexpr Field<Props::InlineImage> kInlineImageFields[] = {
    {"minWidth", &Props::InlineImage::minWidth},         {"minHeight", &Props::InlineImage::minHeight},
    {"maxWidth", &Props::InlineImage::maxWidth},         {"maxHeight", &Props::InlineImage::maxHeight},
    {"marginTop", &Props::InlineImage::marginTop},       {"marginBottom", &Props::InlineImage::marginBottom},
    {"borderRadius", &Props::InlineImage::borderRadius},
};
constexpr Field<Props::LoadingIndicatorContainer> kLoadingIndicatorContainerFields[] = {
    {"backgroundColor", &Props::LoadingIndicatorContainer::backgroundColor},
    {"borderColor", &Props::LoadingIndicatorContainer::borderColor},
    {"borderWidth", &Props::LoadingIndicatorContainer::borderWidth},
    {"borderRadius", &Props::LoadingIndicatorContainer::borderRadius},
    {"width", &Props::LoadingIndicatorContainer::width},
    {"height", &Props::LoadingIndicatorContainer::height},
};
constexpr Field<Props::LoadingIndicator> kLoadingIndicatorFields[] = {
    {"primaryColor", &Props::LoadingIndicator::primaryColor},
    {"secondaryColor", &Props::LoadingIndicator::secondaryColor},
    {"width", &Props::LoadingIndicator::width},
    {"height", &Props::LoadingIndicator::height},
    {"borderWidth", &Props::LoadingIndicator::borderWidth},
};

// The fields the group holds, in the table's order; a field it does not hold keeps its value.
template <class Group>
void readFields(const Dynamic& group, Group& fields, std::span<const Field<Group>> table) {
    for (const Field<Group>& field : table) {
        auto value = group.find(Dynamic(field.name));
        // The lambda is instantiated for every alternative of the variant, and fields.*member is
        // the member itself, so the value is written in place.
        if (value) std::visit([&](auto member) { readValue(*value, fields.*member); }, field.member);
    }
}

// The array's length is deduced here, and readFields is called with an explicit Group because a
// span parameter cannot be deduced from an array. A missing group leaves its fields as they were.
template <class Group, std::size_t N>
void readGroup(const Dynamic& style, const char* key, Group& fields, const Field<Group> (&table)[N]) {
    if (auto group = style.find(Dynamic(key))) readFields<Group>(*group, fields, table);
}
}  // namespace

void MarkdownTextInputDecoratorViewProps::fromRawValue(const Dynamic& value, MarkdownStyle& result) {
    // Starts from defaults, not from the earlier style. If the old style had an h1 fontSize of 20
    // and the new value holds just a link group, the h1 fontSize becomes 0.
    MarkdownStyle style;
    readGroup(value, "syntax", style.syntax, kSyntaxFields);
    readGroup(value, "emoji", style.emoji, kEmojiFields);
    readGroup(value, "link", style.link, kLinkFields);
    readGroup(value, "h1", style.h1, kH1Fields);
    readGroup(value, "blockquote", style.blockquote, kBlockquoteFields);
    if (auto code = value.find(Dynamic("code"))) {
        // The explicit arguments matter: the first call sees the code style as its Pre base, so
        // that the shared table fits, and the second reads what Code adds.
        readFields<Pre>(*code, style.code, kPreFields);
        readFields<Code>(*code, style.code, kCodeFields);
    }
    readGroup(value, "pre", style.pre, kPreFields);
    readGroup(value, "mentionHere", style.mentionHere, kMentionFields);
    readGroup(value, "mentionUser", style.mentionUser, kMentionFields);
    readGroup(value, "mentionReport", style.mentionReport, kMentionFields);
    readGroup(value, "inlineImage", style.inlineImage, kInlineImageFields);
    readGroup(value, "loadingIndicatorContainer", style.loadingIndicatorContainer,
              kLoadingIndicatorContainerFields);
    readGroup(value, "loadingIndicator", style.loadingIndicator, kLoadingIndicatorFields);
    // Assigned after the last group has been read, so a throw above leaves the caller's style
    // whole.
    result = std::move(style);
}

MarkdownTextInputDecoratorViewProps::MarkdownTextInputDecoratorViewProps(
    const MarkdownTextInputDecoratorViewProps& source, const Dynamic& rawProps)
    : MarkdownTextInputDecoratorViewProps(source) {
    // Assigning through the base reference replaces the ViewProps part alone; markdownStyle and
    // parserId stay as copied from the source.
    static_cast<ViewProps&>(*this) = ViewProps(source, rawProps);
    // Each property runs in its own try block, so a style that fails to convert does not keep a
    // good parserId from being taken.
    auto convert = [](const char* name, auto&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            RCTLog::log(RCTLogLevel::Error,
                        std::string("Error while converting prop '") + name + "': " + e.what());
        }
    };
    convert("markdownStyle", [&] {
        if (auto style = rawProps.find(Dynamic("markdownStyle"))) fromRawValue(*style, markdownStyle);
    });
    convert("parserId", [&] {
        auto id = rawProps.find(Dynamic("parserId"));
        if (!id) return;
        double number = id->asDouble();
        // Ids are 32-bit; anything else names no parser.
        if (!std::isfinite(number) || number < INT32_MIN || number > INT32_MAX) {
            throw Dynamic::TypeError("parserId out of range");
        }
        // The range was checked above because converting an out-of-range double to int is
        // undefined. A fraction is cut off: 3.7 becomes 3.
        parserId = static_cast<int>(number);
    });
}
