#pragma once

#include <memory>
#include <string>

#include "platform/jshost/Dynamic.h"
#include "platform/jshost/ViewProps.h"
#include "platform/uikit/UIColor.h"

// The properties of the component "MarkdownTextInputDecoratorView" as the new app's scripts
// pass them: the markdown style, group by group, and the parser id. Fields that no native code
// reads are kept all the same. An absent number is 0, an absent text empty, an absent colour
// null (no colour).
struct MarkdownTextInputDecoratorViewProps : ViewProps {
    using SharedColor = std::shared_ptr<UIColor>;
    struct Syntax {
        SharedColor color;
    };
    struct Emoji {
        double fontSize = 0;
        std::string fontFamily;
    };
    struct Link {
        SharedColor color;
    };
    struct H1 {
        double fontSize = 0;
    };
    struct Blockquote {
        SharedColor borderColor;
        double borderWidth = 0;
        double marginLeft = 0;
        double paddingLeft = 0;
    };
    // Code spans and code blocks share their fields; spans have one more.
    struct Pre {
        std::string fontFamily;
        double fontSize = 0;
        SharedColor color;
        SharedColor backgroundColor;
        SharedColor borderColor;
        double borderWidth = 0;
        double borderRadius = 0;
        double padding = 0;
        double paddingVertical = 0;
        double paddingHorizontal = 0;
        std::string borderStyle;
    };
    struct Code : Pre {
        double h1NestedFontSize = 0;
    };
    // The three kinds of mention share one shape.
    struct Mention {
        SharedColor color;
        SharedColor backgroundColor;
        double borderRadius = 0;
    };
    struct InlineImage {
        double minWidth = 0;
        double minHeight = 0;
        double maxWidth = 0;
        double maxHeight = 0;
        double marginTop = 0;
        double marginBottom = 0;
        double borderRadius = 0;
    };
    struct LoadingIndicatorContainer {
        SharedColor backgroundColor;
        SharedColor borderColor;
        double borderWidth = 0;
        double borderRadius = 0;
        double width = 0;
        double height = 0;
    };
    struct LoadingIndicator {
        SharedColor primaryColor;
        SharedColor secondaryColor;
        double width = 0;
        double height = 0;
        double borderWidth = 0;
    };
    struct MarkdownStyle {
        Syntax syntax;
        Emoji emoji;
        Link link;
        H1 h1;
        Blockquote blockquote;
        Code code;
        Pre pre;
        Mention mentionHere;
        Mention mentionUser;
        Mention mentionReport;
        InlineImage inlineImage;
        LoadingIndicatorContainer loadingIndicatorContainer;
        LoadingIndicator loadingIndicator;
    };

    MarkdownStyle markdownStyle;
    int parserId = 0;

    MarkdownTextInputDecoratorViewProps() = default;
    // The properties given in `rawProps` over those of `source`. A property whose value does not
    // convert keeps its value from `source`, and the failure is logged.
    MarkdownTextInputDecoratorViewProps(const MarkdownTextInputDecoratorViewProps& source,
                                        const Dynamic& rawProps);

    // The style from one dynamic value; throws Dynamic::TypeError when it is not an object (or a
    // group or field is of the wrong kind), leaving `result` as it was.
    static void fromRawValue(const Dynamic& value, MarkdownStyle& result);
};
