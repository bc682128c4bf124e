#include "platform/security/CryptoLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "platform/foundation/SharedLibrary.h"

const char* CryptoLibrary::fileName() {
    return TALLYVANE_CRYPTO_LIBRARY;
}

const CryptoLibrary* CryptoLibrary::shared() {
    static const CryptoLibrary* const crypto = []() -> const CryptoLibrary* {
        SharedLibrary library(TALLYVANE_CRYPTO_LIBRARY);
        static CryptoLibrary bound;
        library.bind("RAND_bytes", bound.randBytes);
        library.bind("EVP_aes_256_gcm", bound.aes256GCM);
        library.bind("EVP_CIPHER_CTX_new", bound.cipherContextNew);
        library.bind("EVP_CIPHER_CTX_free", bound.cipherContextFree);
        library.bind("EVP_CIPHER_CTX_ctrl", bound.cipherContextCtrl);
        library.bind("EVP_EncryptInit_ex", bound.encryptInit);
        library.bind("EVP_EncryptUpdate", bound.encryptUpdate);
        library.bind("EVP_EncryptFinal_ex", bound.encryptFinal);
        library.bind("EVP_DecryptInit_ex", bound.decryptInit);
        library.bind("EVP_DecryptUpdate", bound.decryptUpdate);
        library.bind("EVP_DecryptFinal_ex", bound.decryptFinal);
        library.bind("BIO_new_bio_pair", bound.bioNewBioPair);
        library.bind("BIO_free", bound.bioFree);
        library.bind("BIO_ctrl", bound.bioCtrl);
        library.bind("BIO_ctrl_pending", bound.bioCtrlPending);
        library.bind("BIO_read", bound.bioRead);
        library.bind("BIO_write", bound.bioWrite);
        library.bind("ERR_clear_error", bound.errClearError);
        library.bind("ERR_get_error", bound.errGetError);
        library.bind("ERR_reason_error_string", bound.errReasonErrorString);
        library.bind("X509_VERIFY_PARAM_set1_host", bound.verifyParamSet1Host);
        library.bind("X509_VERIFY_PARAM_set1_ip_asc", bound.verifyParamSet1IPAsc);
        return library.complete() ? &bound : nullptr;
    }();
    return crypto;
}

namespace {
// Sockets are made only once this library and libssl have loaded
// (WebSocketConnection::unavailableReason): a call without it is the program's own fault.
const CryptoLibrary& crypto() {
    const CryptoLibrary* library = CryptoLibrary::shared();
    if (!library) {
        std::fputs("The crypto library " TALLYVANE_CRYPTO_LIBRARY " could not be loaded.\n", stderr);
        std::abort();
    }
    return *library;
}
}  // namespace

// The functions the socket's TLS layer names, in optimised and unoptimised builds alike.
extern "C" {
int BIO_new_bio_pair(BIO** first, size_t firstSize, BIO** second, size_t secondSize) {
    return crypto().bioNewBioPair(first, firstSize, second, secondSize);
}
int BIO_free(BIO* bio) {
    return crypto().bioFree(bio);
}
long BIO_ctrl(BIO* bio, int command, long number, void* argument) {
    return crypto().bioCtrl(bio, command, number, argument);
}
size_t BIO_ctrl_pending(BIO* bio) {
    return crypto().bioCtrlPending(bio);
}
int BIO_read(BIO* bio, void* buffer, int count) {
    return crypto().bioRead(bio, buffer, count);
}
int BIO_write(BIO* bio, const void* buffer, int count) {
    return crypto().bioWrite(bio, buffer, count);
}
void ERR_clear_error(void) {
    crypto().errClearError();
}
unsigned long ERR_get_error(void) {
    return crypto().errGetError();
}
const char* ERR_reason_error_string(unsigned long error) {
    return crypto().errReasonErrorString(error);
}
int X509_VERIFY_PARAM_set1_host(X509_VERIFY_PARAM* parameters, const char* name, size_t length) {
    return crypto().verifyParamSet1Host(parameters, name, length);
}
int X509_VERIFY_PARAM_set1_ip_asc(X509_VERIFY_PARAM* parameters, const char* address) {
    return crypto().verifyParamSet1IPAsc(parameters, address);
}
}
