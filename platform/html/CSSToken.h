#pragma once

#include <cstddef>
#include <string>

// One token of CSS text as the CSS Syntax Level 3 tokenizer makes it. Comments make no token.
struct CSSToken {
    enum class Type {
        Whitespace,
        Ident,
        Function,  // an identifier and its "("
        AtKeyword,
        Hash,
        String,
        BadString,  // a string cut by a line break
        URL,
        BadURL,
        Delim,
        Number,
        Percentage,
        Dimension,
        CDO,  // "<!--"
        CDC,  // "-->"
        Colon,
        Semicolon,
        Comma,
        LeftBracket,
        RightBracket,
        LeftParen,
        RightParen,
        LeftBrace,
        RightBrace,
    };

    Type type = Type::Delim;
    // Byte range of the token in the source text, so values can be given back as written.
    std::size_t begin = 0;
    std::size_t end = 0;
    // The name of an identifier, function, at-keyword or hash with its escapes undone (UTF-8);
    // the character of a delimiter.
    std::string value;
    // A hash whose name could be an identifier ("#p", not "#1"): only these are ID selectors.
    bool identifierHash = false;
};
