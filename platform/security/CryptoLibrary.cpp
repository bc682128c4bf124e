/*
 * Loads libcrypto at run time into one process-wide table of function pointers and offers it in
 * two ways. Code that can do without the library asks shared() and handles null itself. Code
 * compiled against the OpenSSL headers calls functions by their C names; the definitions at the
 * end catch those calls and pass them through crypto(), which stops the program when there is no
 * table.
 */
#include "platform/security/CryptoLibrary.h"

#include "platform/foundation/ProgramFault.h"
#include "platform/foundation/SharedLibrary.h"

const char* CryptoLibrary::fileName() {
    return TALLYVANE_CRYPTO_LIBRARY;
}

// The static is initialised once, even when threads race to it, and its result is kept for the
// life of the process: a null is not retried. A field added to the struct needs its own entry
// here, with the symbol's exact name, since its default is null.
const CryptoLibrary* CryptoLibrary::shared() {
    static const CryptoLibrary* const crypto = SharedLibrary::loadTable<CryptoLibrary>(
        TALLYVANE_CRYPTO_LIBRARY, nullptr, SharedLibrary::function("RAND_bytes", &CryptoLibrary::randBytes),
        SharedLibrary::function("EVP_aes_256_gcm", &CryptoLibrary::aes256GCM),
        SharedLibrary::function("EVP_CIPHER_CTX_new", &CryptoLibrary::cipherContextNew),
        SharedLibrary::function("EVP_CIPHER_CTX_free", &CryptoLibrary::cipherContextFree),
        SharedLibrary::function("EVP_CIPHER_CTX_ctrl", &CryptoLibrary::cipherContextCtrl),
        SharedLibrary::function("EVP_EncryptInit_ex", &CryptoLibrary::encryptInit),
        SharedLibrary::function("EVP_EncryptUpdate", &CryptoLibrary::encryptUpdate),
        SharedLibrary::function("EVP_EncryptFinal_ex", &CryptoLibrary::encryptFinal),
        SharedLibrary::function("EVP_DecryptInit_ex", &CryptoLibrary::decryptInit),
        SharedLibrary::function("EVP_DecryptUpdate", &CryptoLibrary::decryptUpdate),
        SharedLibrary::function("EVP_DecryptFinal_ex", &CryptoLibrary::decryptFinal),
        SharedLibrary::function("EVP_Digest", &CryptoLibrary::digest),
        SharedLibrary::function("EVP_sha256", &CryptoLibrary::sha256),
        SharedLibrary::function("BIO_new_bio_pair", &CryptoLibrary::bioNewBioPair),
        SharedLibrary::function("BIO_free", &CryptoLibrary::bioFree),
        SharedLibrary::function("BIO_ctrl", &CryptoLibrary::bioCtrl),
        SharedLibrary::function("BIO_ctrl_pending", &CryptoLibrary::bioCtrlPending),
        SharedLibrary::function("BIO_read", &CryptoLibrary::bioRead),
        SharedLibrary::function("BIO_write", &CryptoLibrary::bioWrite),
        SharedLibrary::function("ERR_clear_error", &CryptoLibrary::errClearError),
        SharedLibrary::function("ERR_get_error", &CryptoLibrary::errGetError),
        SharedLibrary::function("ERR_reason_error_string", &CryptoLibrary::errReasonErrorString),
        SharedLibrary::function("X509_VERIFY_PARAM_set1_host", &CryptoLibrary::verifyParamSet1Host),
        SharedLibrary::function("X509_VERIFY_PARAM_set1_ip_asc", &CryptoLibrary::verifyParamSet1IPAsc));
    return crypto;
}

namespace {
// Sockets are made only once this library and libssl have loaded
// (WebSocketConnection::unavailableReason): a call without it is the program's own fault.
const CryptoLibrary& crypto() {
    // After the first call this costs little more than a check of the static, so each forwarder
    // can go through it. The stop must not return: the last line dereferences the pointer.
    const CryptoLibrary* library = CryptoLibrary::shared();
    if (!library) {
        ProgramFault::stop("The crypto library " TALLYVANE_CRYPTO_LIBRARY " could not be loaded.");
    }
    return *library;
}
}  // namespace

// The functions the socket's TLS layer names, in optimised and unoptimised builds alike.
extern "C" {
// C linkage and the exact signatures of the OpenSSL headers let the linker bind calls by name to
// these definitions. The table has to hold the library's own functions; a pointer back to one of
// these would recurse without end.
int BIO_new_bio_pair(BIO** first, size_t firstSize, BIO** second, size_t secondSize) {
    return crypto().bioNewBioPair(first, firstSize, second, secondSize);
}
int BIO_free(BIO* bio) {
    return crypto().bioFree(bio);
}
// Many BIO operations in the OpenSSL headers are macros over this one function, so they arrive
// here as well.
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
// OpenSSL keeps its error queue per thread, so this has to run on the thread whose call failed.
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
