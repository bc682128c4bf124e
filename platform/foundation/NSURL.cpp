/*
 * Validates, splits and builds URLs. URLWithString checks the characters and then has parse fill
 * in the parts; fileURLWithPath and URLByAppendingPathComponent encode their input and finish
 * through it, so they get the same checks. The parts stay percent-encoded as parsed, and the
 * accessors for paths and query items decode on request. Failure is reported as a null pointer.
 */
#include "platform/foundation/NSURL.h"

#include <cctype>
#include <cstring>
#include <filesystem>

namespace {
bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The character must already have passed isHex; others give meaningless values.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// What a path piece may hold as it is; everything else is percent-encoded.
bool isPathCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    // strchr also finds the terminating zero of its list, so a zero byte has to be excluded
    // explicitly.
    return std::strchr("-._~/!$&'()*+,;=:@", c) != nullptr && c != '\0';
}

// Works byte by byte, so a space becomes "%20" and "é" becomes "%C3%A9". "%" is not a path
// character and is encoded too: the input is taken as plain text, and "%20" comes out as "%2520".
std::string percentEncodePath(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        if (isPathCharacter(c)) {
            encoded.push_back(c);
        } else {
            // Unsigned, so that bytes from 128 up give digit indexes from 0 to 15.
            auto byte = static_cast<unsigned char>(c);
            encoded += {'%', digits[byte >> 4], digits[byte & 15]};
        }
    }
    return encoded;
}

// Unreserved, reserved and "%" (checked separately).
bool isURLCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}
}  // namespace

std::shared_ptr<NSURL> NSURL::URLWithString(const std::string& text) {
    if (text.empty()) return nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!isURLCharacter(c)) return nullptr;
        // A "%" needs two hex digits after it; the length test comes first so that both reads stay
        // inside the text.
        if (c == '%' && (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))) return nullptr;
    }
    auto url = std::make_shared<NSURL>(text);
    if (!url->parse()) return nullptr;
    return url;
}

std::shared_ptr<NSURL> NSURL::fileURLWithPath(const std::string& path, bool isDirectory) {
    std::string absolute = path;
    // A relative path is resolved against the current directory, and an empty one stands for that
    // directory.
    if (absolute.empty() || absolute[0] != '/') {
        std::error_code ec;
        absolute = std::filesystem::absolute(path.empty() ? "." : path, ec).string();
    }
    if (isDirectory && absolute.back() != '/') absolute += '/';
    return URLWithString("file://" + percentEncodePath(absolute));
}

bool NSURL::isFileURL() const {
    // Schemes are compared without regard to case. The size test must come first, as std::equal
    // reads as many characters of "file" as the scheme has.
    return scheme_.size() == 4 && std::equal(scheme_.begin(), scheme_.end(), "file", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Trailing slashes are dropped but a lone "/" stays, so "/docs/" gives "/docs" and the root
// remains the root.
std::string NSURL::decodedPath() const {
    std::string decoded = percentDecode(path_);
    while (decoded.size() > 1 && decoded.back() == '/') decoded.pop_back();
    return decoded;
}

std::string NSURL::lastPathComponent() const {
    std::string decoded = decodedPath();
    if (decoded.empty() || decoded == "/") return decoded;
    auto slash = decoded.rfind('/');
    return slash == std::string::npos ? decoded : decoded.substr(slash + 1);
}

std::shared_ptr<NSURL> NSURL::URLByAppendingPathComponent(const std::string& component,
                                                          bool isDirectory) const {
    std::string base = text_.substr(0, text_.find_first_of("?#"));
    if (base.empty() || base.back() != '/') base += '/';
    // Encoding turns "?" and "#" in the component into data, while slashes inside it still
    // separate levels. Leading slashes are then removed, because the base already ends in one.
    std::string piece = percentEncodePath(component);
    while (!piece.empty() && piece.front() == '/') piece.erase(0, 1);
    if (isDirectory && (piece.empty() || piece.back() != '/')) piece += '/';
    return URLWithString(base + piece);
}

bool NSURL::parse() {
    std::string rest = text_;
    // The fragment goes first because it may itself contain "?", and both go before the scheme so
    // that a ":" inside them is not taken for its end.
    if (auto hash = rest.find('#'); hash != std::string::npos) {
        fragment_ = rest.substr(hash + 1);
        rest.resize(hash);
    }
    if (auto mark = rest.find('?'); mark != std::string::npos) {
        query_ = rest.substr(mark + 1);
        rest.resize(mark);
    }
    // A scheme is letters first, then letters, digits, "+", "-" or "." up to the first ":".
    if (auto colon = rest.find(':');
        colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        bool isScheme = true;
        for (std::size_t i = 0; i < colon; ++i) {
            char c = rest[i];
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
                isScheme = false;
        }
        if (isScheme) {
            scheme_ = rest.substr(0, colon);
            rest.erase(0, colon + 1);
        }
    }
    if (rest.rfind("//", 0) == 0) {
        auto end = rest.find('/', 2);
        std::string authority = rest.substr(2, end == std::string::npos ? std::string::npos : end - 2);
        rest = end == std::string::npos ? std::string() : rest.substr(end);
        // User information before the last "@" is discarded.
        if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
        // A bracketed IPv6 host contains colons, so it is handled before the search for a port.
        // The brackets stay in the host: "[::1]:80" gives "[::1]".
        if (!authority.empty() && authority[0] == '[') {
            auto close = authority.find(']');
            if (close == std::string::npos) return false;
            authority = authority.substr(0, close + 1);
        } else if (auto colon = authority.find(':'); colon != std::string::npos) {
            // The port is checked but not stored; an empty one, as in "h:", is accepted.
            std::string port = authority.substr(colon + 1);
            for (char c : port) {
                if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            }
            authority.resize(colon);
        }
        host_ = authority;
    }
    // Without an authority this is everything after the scheme: "mailto:x" has the path "x".
    path_ = rest;
    return true;
}

// Splits before decoding, so an encoded slash stays within its piece: "/a%2Fb//c/" gives "a/b" and
// "c". Empty pieces are skipped.
std::vector<std::string> NSURL::pathComponents() const {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= path_.size()) {
        auto slash = path_.find('/', start);
        std::string piece =
            path_.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!piece.empty()) components.push_back(percentDecode(piece));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return components;
}

std::vector<NSURLQueryItem> NSURL::queryItems() const {
    std::vector<NSURLQueryItem> items;
    // A missing query and an empty one both give no items.
    if (!query_ || query_->empty()) return items;
    std::size_t start = 0;
    for (;;) {
        auto amp = query_->find('&', start);
        std::string piece = query_->substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        NSURLQueryItem item;
        // The first "=" splits name from value, so "a=b=c" gives "a" and "b=c". Without "=" the
        // value is left unset. Splitting precedes decoding, so encoded "&" and "=" remain data.
        if (auto equals = piece.find('='); equals != std::string::npos) {
            item.name = percentDecode(piece.substr(0, equals));
            item.value = percentDecode(piece.substr(equals + 1));
        } else {
            item.name = percentDecode(piece);
        }
        // Empty pieces are kept, unlike in pathComponents: "a=1&&b" gives three items, the middle
        // one with an empty name.
        items.push_back(std::move(item));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return items;
}

// Decodes in a single pass, so "%2541" gives "%41" and not "A". An incomplete escape is copied as
// it stands, and "+" is not turned into a space.
std::string NSURL::percentDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            // "%2F" gives 2 * 16 + 15 = 47, which is "/".
            decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}
