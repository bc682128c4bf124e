#pragma once

#include <string>

// Certificates made by the test with OpenSSL: a certificate authority, a server certificate for
// 127.0.0.1 signed by it, and a self-signed one for 127.0.0.1 that no one trusts. PEM texts.
class TestCertificates {
public:
    TestCertificates();

    std::string authorityPEM;
    std::string serverCertificatePEM;
    std::string serverKeyPEM;
    std::string untrustedCertificatePEM;
    std::string untrustedKeyPEM;
};
