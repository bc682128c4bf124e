#pragma once

#include <set>
#include <string>
#include <vector>

// How the log reads a text for the secrets it may carry: the values written after a list of
// sensitive keys, compared in any case, and the words that keep a message from being synced as
// it stands. Immutable once made, so callable from any thread.
class LogMasking {
public:
    explicit LogMasking(const std::vector<std::string>& sensitiveKeys = {});

    // Whether the key is one of the sensitive keys, in any case ("Password", "TOKEN").
    bool isSensitiveKey(const std::string& key) const;
    // A value written after a sensitive key ("authToken=…", "token: '…'", "\"cookie\":\"…\"",
    // "token＝…" with a compatibility form of "=" or ":", "authToken%3D…",
    // "%2522authToken%2522%253A…" percent-encoded once or more), the credential of an
    // "Authorization: Bearer …" header and a bearer credential on its own ("Bearer eyJh…") become
    // "<REDACTED>": a quoted value to its closing quote, a bare one to the end of its field (the
    // next ",", ";", "&", closing mark or line break, or the space before another pair "userID=5"
    // or an opening "{", "[", "("), whatever other spaces and quotes it holds; an empty value
    // after "=" ("authToken= status=ok") masks nothing, while after ":" a pair is the value
    // ("Cookie: session=…"); a mark percent-encoded more times than the key's
    // separator is the value's own ("token=a%2Cb").
    std::string maskKeyedValues(const std::string& text) const;

    // Whether the text names a password or a code ("password", "validateCode", "emailCode", in
    // any case): such a message is never synced as it stands.
    static bool holdsSensitiveWord(const std::string& text);

private:
    std::set<std::string> sensitiveKeys_;  // lower-cased
};
