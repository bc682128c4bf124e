/*
 * Judges whether a URL may be fetched: https to any host, http only to loopback. evaluate() has
 * curl parse the text, copies out scheme and host through part() and asks isLoopbackHost(), which
 * goes by the written host and resolves no names.
 */
#include "platform/network/TransportSecurity.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "platform/network/CurlLibrary.h"

namespace {
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string part(const CurlLibrary& curl, CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl.urlGet(url, which, &text, 0) != CURLUE_OK || !text) return {};
    std::string out = text;
    // curl allocated the text, so curl's own free must release it.
    curl.free(text);
    return out;
}
}  // namespace

bool TransportSecurity::isLoopbackHost(const std::string& rawHost) {
    std::string host = lowercased(rawHost);
    // Brackets around an IPv6 host are removed because inet_pton does not accept them.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

TransportSecurity::Decision TransportSecurity::evaluate(const std::string& text) {
    // The client's own URL parser, so that the policy judges the address the transfer will use.
    const CurlLibrary* curl = CurlLibrary::shared();
    if (!curl) return {Verdict::Malformed, "The URL cannot be read without the network library."};
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl->url(), curl->urlCleanup);
    // With no flags curl does not guess a scheme, so "example.com/a" is malformed.
    if (!url || text.empty() || curl->urlSet(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return {Verdict::Malformed, "The URL is not a valid absolute URL."};
    }
    std::string scheme = lowercased(part(*curl, url.get(), CURLUPART_SCHEME));
    std::string host = part(*curl, url.get(), CURLUPART_HOST);
    if (host.empty()) return {Verdict::Malformed, "The URL has no host."};
    bool loopback = isLoopbackHost(host);
    if (scheme == "https" || (scheme == "http" && loopback)) return {Verdict::Allowed, {}, loopback};
    return {Verdict::Insecure, "The transport security policy requires a secure connection; refused " +
                                   scheme + "://" + host + " (plain http is allowed only to loopback)."};
}
