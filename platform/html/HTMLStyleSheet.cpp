#include "platform/html/HTMLStyleSheet.h"

#include <QtGui/private/qcssparser_p.h>

#include <algorithm>
#include <cstdint>
#include <optional>

// Tokens and grammar are Qt's CSS parser. Its own sheet reader recovers from bad declarations
// and nested blocks and goes on; a sheet is refused whole here instead (the renderer then falls
// back to its default), so rulesets are read with the parser's productions and no recovery.

namespace {
std::string utf8(const QString& text) {
    QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Text past what a QString holds is cut; no style sheet comes near it.
QString qtText(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(std::min<std::size_t>(text.size(), INT32_MAX)));
}

std::string lowercase(const QString& text) {
    return utf8(text.toLower());
}

void skipSpaceAndMarkup(QCss::Parser& parser) {
    while (parser.test(QCss::S) || parser.test(QCss::CDO) || parser.test(QCss::CDC)) {
    }
}

// The value as written: the source from its first token to its last, without "!important".
std::string valueText(const QCss::Parser& parser, int begin, int end, bool important) {
    int first = begin;
    while (first < end && parser.symbols.at(first).token != QCss::COLON) ++first;
    ++first;
    int last = end - 1;
    if (important) {
        while (last >= first && parser.symbols.at(last).token != QCss::EXCLAMATION_SYM) --last;
        --last;
    }
    while (first <= last && parser.symbols.at(first).token == QCss::S) ++first;
    while (last >= first && parser.symbols.at(last).token == QCss::S) --last;
    if (first > last) return std::string();
    const QCss::Symbol& from = parser.symbols.at(first);
    const QCss::Symbol& to = parser.symbols.at(last);
    return utf8(from.text.mid(from.start, to.start + to.len - from.start));
}

// One declaration at the parser's position. False when none parses there; an empty name when the
// position holds no declaration at all (the next token is not a property name).
bool readDeclaration(QCss::Parser& parser, std::pair<std::string, std::string>& declaration) {
    int begin = parser.index;
    QCss::Declaration parsed;
    if (!parser.parseNextDeclaration(&parsed)) return false;
    declaration.first = parsed.isEmpty() ? std::string() : lowercase(parsed.d->property);
    if (!declaration.first.empty())
        declaration.second = valueText(parser, begin, parser.index, parsed.d->important);
    return true;
}

// A ruleset's block, after its "{", through the closing "}".
std::optional<HTMLStyleSheet::Declarations> readBlock(QCss::Parser& parser) {
    HTMLStyleSheet::Declarations result;
    while (true) {
        parser.skipSpace();
        if (parser.test(QCss::RBRACE)) return result;
        if (parser.test(QCss::SEMICOLON)) continue;
        std::pair<std::string, std::string> declaration;
        if (!readDeclaration(parser, declaration) || declaration.first.empty()) return std::nullopt;
        result.push_back(std::move(declaration));
        parser.skipSpace();
        if (parser.test(QCss::RBRACE)) return result;
        if (!parser.test(QCss::SEMICOLON)) return std::nullopt;
    }
}

// The element name a selector names alone ("p"), or nothing for any other selector.
std::optional<std::string> elementName(const QCss::Selector& selector) {
    if (selector.basicSelectors.size() != 1) return std::nullopt;
    const QCss::BasicSelector& basic = selector.basicSelectors.first();
    if (basic.elementName.isEmpty() || basic.elementName == QLatin1String("*") || !basic.ids.isEmpty() ||
        !basic.pseudos.isEmpty() || !basic.attributeSelectors.isEmpty())
        return std::nullopt;
    return lowercase(basic.elementName);
}
}  // namespace

std::shared_ptr<HTMLStyleSheet> HTMLStyleSheet::styleSheetWithText(const std::string& css) {
    auto sheet = std::make_shared<HTMLStyleSheet>();
    QCss::Parser parser(qtText(css));
    skipSpaceAndMarkup(parser);
    while (parser.hasNext()) {
        if (!parser.testRuleset()) return nullptr;
        Rule rule;
        QCss::Selector selector;
        if (!parser.parseSelector(&selector)) return nullptr;
        std::vector<QCss::Selector> selectors{selector};
        while (parser.test(QCss::COMMA)) {
            parser.skipSpace();
            QCss::Selector next;
            if (!parser.parseNextSelector(&next)) return nullptr;
            selectors.push_back(next);
        }
        parser.skipSpace();
        if (!parser.next(QCss::LBRACE)) return nullptr;
        auto declarations = readBlock(parser);
        if (!declarations) return nullptr;
        for (const QCss::Selector& each : selectors)
            if (auto name = elementName(each)) rule.selectors.push_back(std::move(*name));
        rule.declarations = std::move(*declarations);
        sheet->rules_.push_back(std::move(rule));
        skipSpaceAndMarkup(parser);
    }
    return sheet;
}

std::shared_ptr<HTMLStyleSheet> HTMLStyleSheet::defaultStyleSheet() {
    static const std::shared_ptr<HTMLStyleSheet> sheet = std::make_shared<HTMLStyleSheet>();
    return sheet;
}

HTMLStyleSheet::Declarations HTMLStyleSheet::parseDeclarations(const std::string& text) {
    Declarations result;
    QCss::Parser parser(qtText(text));
    while (true) {
        parser.skipSpace();
        if (!parser.hasNext()) return result;
        if (parser.test(QCss::SEMICOLON)) continue;
        int begin = parser.index;
        std::pair<std::string, std::string> declaration;
        bool read = readDeclaration(parser, declaration) && !declaration.first.empty();
        parser.skipSpace();
        if (read && (!parser.hasNext() || parser.test(QCss::SEMICOLON))) {
            result.push_back(std::move(declaration));
            continue;
        }
        // A malformed declaration is dropped through the next ";" outside brackets.
        parser.index = begin;
        if (!parser.until(QCss::SEMICOLON) && parser.index <= begin) ++parser.index;
    }
}

HTMLStyleSheet::Declarations HTMLStyleSheet::declarationsForElement(const std::string& elementName) const {
    Declarations result;
    for (const Rule& rule : rules_) {
        if (std::find(rule.selectors.begin(), rule.selectors.end(), elementName) == rule.selectors.end())
            continue;
        result.insert(result.end(), rule.declarations.begin(), rule.declarations.end());
    }
    return result;
}
