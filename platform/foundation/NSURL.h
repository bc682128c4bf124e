#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

// One item of a URL's query: the text before the first "=" and, when there is one, after it.
struct NSURLQueryItem {
    std::string name;
    std::optional<std::string> value;
};

// An absolute or relative URL in the generic syntax (scheme, authority, path, query,
// fragment). Made only from well-formed text: characters outside the URL character set and
// "%" without two hex digits are refused. Parts are answered as written (the host keeps its
// letter case); the decoded forms are percent-decoded, with "+" left as it is.
class NSURL : public NSObject {
public:
    // nullptr when the text is not a well-formed URL.
    static std::shared_ptr<NSURL> URLWithString(const std::string& text);
    // "file://" and the absolute path, percent-encoded where the URL syntax needs it; a folder's
    // URL ends in "/". A relative path is taken from the current folder.
    static std::shared_ptr<NSURL> fileURLWithPath(const std::string& path, bool isDirectory = false);

    const std::string& absoluteString() const { return text_; }
    const std::string& description() const { return text_; }
    bool isFileURL() const;
    const std::string& scheme() const { return scheme_; }
    std::optional<std::string> host() const { return host_; }
    // As written, percent escapes kept.
    const std::string& path() const { return path_; }
    // The path decoded, without a trailing "/" (the root stays "/"): a file URL's file-system path.
    std::string decodedPath() const;
    // The last piece of the decoded path: "/" for the root, empty when there is no path.
    std::string lastPathComponent() const;
    // This URL, without query or fragment, with one more path piece (a folder's ends in "/").
    std::shared_ptr<NSURL> URLByAppendingPathComponent(const std::string& component, bool isDirectory) const;
    // The path split at "/", decoded, without empty pieces: "/r/42/report" gives r, 42, report.
    std::vector<std::string> pathComponents() const;
    // The text after "?" up to "#", when the URL has a "?".
    std::optional<std::string> query() const { return query_; }
    // The query split at "&", each piece at its first "=", both sides decoded. A URL whose
    // query is empty or missing has none.
    std::vector<NSURLQueryItem> queryItems() const;
    std::optional<std::string> fragment() const { return fragment_; }

    static std::string percentDecode(const std::string& text);

    explicit NSURL(std::string text) : text_(std::move(text)) {}

private:
    bool parse();

    std::string text_;
    std::string scheme_;
    std::optional<std::string> host_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};
