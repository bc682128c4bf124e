#include "app/hybrid/markdown/MarkdownTextInputDecoratorViewProps.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "platform/jshost/RCTLog.h"

namespace {
using SharedColor = MarkdownTextInputDecoratorViewProps::SharedColor;

// A processed script colour: the number 0xAARRGGBB; null leaves it undefined.
void readField(const Dynamic& group, const char* key, SharedColor& field) {
    auto value = group.find(Dynamic(key));
    if (!value) return;
    if (value->isNull()) {
        field = nullptr;
        return;
    }
    double number = value->asDouble();
    // Signed or unsigned 32-bit ARGB; anything else is no colour value.
    if (!std::isfinite(number) || number < INT32_MIN || number > UINT32_MAX) {
        throw Dynamic::TypeError("colour value out of range");
    }
    auto argb = static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
    field = UIColor::colorWithRed(((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                                  (argb & 0xff) / 255.0, ((argb >> 24) & 0xff) / 255.0);
}

void readField(const Dynamic& group, const char* key, double& field) {
    if (auto value = group.find(Dynamic(key))) field = value->asDouble();
}

void readField(const Dynamic& group, const char* key, std::string& field) {
    if (auto value = group.find(Dynamic(key))) field = value->asString();
}

using Props = MarkdownTextInputDecoratorViewProps;

void readGroup(const Dynamic& group, Props::Syntax& fields) {
    readField(group, "color", fields.color);
}

void readGroup(const Dynamic& group, Props::Emoji& fields) {
    readField(group, "fontSize", fields.fontSize);
    readField(group, "fontFamily", fields.fontFamily);
}

void readGroup(const Dynamic& group, Props::Link& fields) {
    readField(group, "color", fields.color);
}

void readGroup(const Dynamic& group, Props::H1& fields) {
    readField(group, "fontSize", fields.fontSize);
}

void readGroup(const Dynamic& group, Props::Blockquote& fields) {
    readField(group, "borderColor", fields.borderColor);
    readField(group, "borderWidth", fields.borderWidth);
    readField(group, "marginLeft", fields.marginLeft);
    readField(group, "paddingLeft", fields.paddingLeft);
}

void readGroup(const Dynamic& group, Props::Pre& fields) {
    readField(group, "fontFamily", fields.fontFamily);
    readField(group, "fontSize", fields.fontSize);
    readField(group, "color", fields.color);
    readField(group, "backgroundColor", fields.backgroundColor);
    readField(group, "borderColor", fields.borderColor);
    readField(group, "borderWidth", fields.borderWidth);
    readField(group, "borderRadius", fields.borderRadius);
    readField(group, "padding", fields.padding);
    readField(group, "paddingVertical", fields.paddingVertical);
    readField(group, "paddingHorizontal", fields.paddingHorizontal);
    readField(group, "borderStyle", fields.borderStyle);
}

void readGroup(const Dynamic& group, Props::Code& fields) {
    readGroup(group, static_cast<Props::Pre&>(fields));
    readField(group, "h1NestedFontSize", fields.h1NestedFontSize);
}

void readGroup(const Dynamic& group, Props::Mention& fields) {
    readField(group, "color", fields.color);
    readField(group, "backgroundColor", fields.backgroundColor);
    readField(group, "borderRadius", fields.borderRadius);
}

void readGroup(const Dynamic& group, Props::InlineImage& fields) {
    readField(group, "minWidth", fields.minWidth);
    readField(group, "minHeight", fields.minHeight);
    readField(group, "maxWidth", fields.maxWidth);
    readField(group, "maxHeight", fields.maxHeight);
    readField(group, "marginTop", fields.marginTop);
    readField(group, "marginBottom", fields.marginBottom);
    readField(group, "borderRadius", fields.borderRadius);
}

void readGroup(const Dynamic& group, Props::LoadingIndicatorContainer& fields) {
    readField(group, "backgroundColor", fields.backgroundColor);
    readField(group, "borderColor", fields.borderColor);
    readField(group, "borderWidth", fields.borderWidth);
    readField(group, "borderRadius", fields.borderRadius);
    readField(group, "width", fields.width);
    readField(group, "height", fields.height);
}

void readGroup(const Dynamic& group, Props::LoadingIndicator& fields) {
    readField(group, "primaryColor", fields.primaryColor);
    readField(group, "secondaryColor", fields.secondaryColor);
    readField(group, "width", fields.width);
    readField(group, "height", fields.height);
    readField(group, "borderWidth", fields.borderWidth);
}

template <class Group>
void readGroup(const Dynamic& style, const char* key, Group& fields) {
    if (auto group = style.find(Dynamic(key))) readGroup(*group, fields);
}
}  // namespace

void MarkdownTextInputDecoratorViewProps::fromRawValue(const Dynamic& value, MarkdownStyle& result) {
    MarkdownStyle style;
    readGroup(value, "syntax", style.syntax);
    readGroup(value, "emoji", style.emoji);
    readGroup(value, "link", style.link);
    readGroup(value, "h1", style.h1);
    readGroup(value, "blockquote", style.blockquote);
    readGroup(value, "code", style.code);
    readGroup(value, "pre", style.pre);
    readGroup(value, "mentionHere", style.mentionHere);
    readGroup(value, "mentionUser", style.mentionUser);
    readGroup(value, "mentionReport", style.mentionReport);
    readGroup(value, "inlineImage", style.inlineImage);
    readGroup(value, "loadingIndicatorContainer", style.loadingIndicatorContainer);
    readGroup(value, "loadingIndicator", style.loadingIndicator);
    result = std::move(style);
}

MarkdownTextInputDecoratorViewProps::MarkdownTextInputDecoratorViewProps(
    const MarkdownTextInputDecoratorViewProps& source, const Dynamic& rawProps)
    : MarkdownTextInputDecoratorViewProps(source) {
    static_cast<ViewProps&>(*this) = ViewProps(source, rawProps);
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
        parserId = static_cast<int>(number);
    });
}
