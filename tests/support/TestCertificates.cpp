/*
 * Makes key pairs and X.509 certificates in memory with OpenSSL and leaves them as PEM strings in
 * the object's public fields. The constructor works in a fixed order: first a self-signed
 * authority, then a server certificate signed with the authority's key, then another server
 * certificate signed with its own key. Keys and certificates are held by unique_ptrs local to the
 * constructor, so just the texts outlive it. An extension or a signature that fails throws, and no
 * object comes into being.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key makeKey() {
    return Key(EVP_EC_gen("P-256"), EVP_PKEY_free);
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    // The value is in OpenSSL's configuration syntax, where a leading "critical," sets the
    // extension's critical flag.
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("certificate extension");
    // X509_add_ext stores a copy, appended because of the -1, so the original still has to be
    // freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Signed by the issuer, or by itself when there is none.
Certificate makeCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                            bool authority, long serial) {
    Certificate certificate(X509_new(), X509_free);
    X509* c = certificate.get();
    // The field counts from zero: 2 means version 3, the version that has extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    // The start lies an hour back, so a clock running slightly behind still finds the certificate
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 7L * 24 * 3600);
    X509_set_pubkey(c, key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // The subject must be complete by now, because its content is copied when it also serves as
    // the issuer name.
    X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : c;
    if (authority) {
        addExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE");
        // OpenSSL matches an IP address against this entry and not against the common name.
        addExtension(c, signer, NID_subject_alt_name, "IP:127.0.0.1");
        addExtension(c, signer, NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers everything set above. X509_sign returns the
    // signature's length, or 0 on failure.
    if (X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256()) == 0)
        throw std::runtime_error("certificate signing");
    return certificate;
}

std::string pem(X509* certificate) {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, certificate);
    char* data = nullptr;
    long length = BIO_get_mem_data(out, &data);
    // The data pointer leads into the BIO's own buffer, so the text is copied before the BIO is
    // freed.
    std::string text(data, static_cast<std::size_t>(length));
    BIO_free(out);
    return text;
}

std::string pem(EVP_PKEY* key) {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long length = BIO_get_mem_data(out, &data);
    std::string text(data, static_cast<std::size_t>(length));
    BIO_free(out);
    return text;
}
}  // namespace

TestCertificates::TestCertificates() {
    Key authorityKey = makeKey();
    Certificate authority = makeCertificate("Test Authority", authorityKey.get(), nullptr, nullptr, true, 1);
    Key serverKey = makeKey();
    Certificate server =
        makeCertificate("127.0.0.1", serverKey.get(), authority.get(), authorityKey.get(), false, 2);
    Key untrustedKey = makeKey();
    Certificate untrusted = makeCertificate("127.0.0.1", untrustedKey.get(), nullptr, nullptr, false, 3);
    authorityPEM = pem(authority.get());
    serverCertificatePEM = pem(server.get());
    serverKeyPEM = pem(serverKey.get());
    untrustedCertificatePEM = pem(untrusted.get());
    untrustedKeyPEM = pem(untrustedKey.get());
}
