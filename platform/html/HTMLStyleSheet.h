#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A CSS style sheet as the HTML renderer reads it: rules of element-name selectors (comma lists
// allowed) with their declarations. Selectors of any other form are kept but match nothing.
// Immutable once made; usable from any thread.
class HTMLStyleSheet {
public:
    // Property names lower-case, values trimmed, in source order.
    using Declarations = std::vector<std::pair<std::string, std::string>>;

    // nullptr when the text is not a style sheet: not UTF-8 or holding a NUL, a comment left
    // open, a block without a selector, braces that do not balance, a declaration that does not
    // parse (no colon, no value, a nested block), or an at-rule.
    static std::shared_ptr<HTMLStyleSheet> styleSheetWithText(const std::string& css);
    // The renderer's own sheet, used when the caller gives none: no rules of its own, the
    // elements' built-in look applies.
    static std::shared_ptr<HTMLStyleSheet> defaultStyleSheet();

    // A "style" attribute's declarations; malformed ones are skipped, and text that is not UTF-8
    // (or holds a NUL) has none.
    static Declarations parseDeclarations(const std::string& text);

    // The declarations of every rule naming the element, in source order (later ones win).
    Declarations declarationsForElement(const std::string& elementName) const;

private:
    struct Rule {
        std::vector<std::string> selectors;  // lower-case element names; other selectors are left out
        Declarations declarations;
    };
    std::vector<Rule> rules_;
};
