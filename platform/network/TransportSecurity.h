#pragma once

#include <string>

// The transport security policy of the HTTP client, as the platform applies it by default:
// https to any host; plain http only to loopback hosts; nothing else.
class TransportSecurity {
public:
    enum class Verdict { Allowed, Insecure, Malformed };
    struct Decision {
        Verdict verdict;
        std::string reason;     // empty when allowed; names scheme and host, never the query
        bool loopback = false;  // an allowed address whose host is a loopback host
    };

    static Decision evaluate(const std::string& url);
    // "localhost", 127.0.0.0/8, ::1 and IPv4-mapped loopback; brackets around IPv6 allowed.
    static bool isLoopbackHost(const std::string& host);
};
