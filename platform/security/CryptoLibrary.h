#pragma once

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509_vfy.h>

// libcrypto, loaded when the keychain first encrypts or decrypts, the first realtime socket is
// opened or the address book is first read: a launch that does none of these maps none of it. The socket's
// TLS layer (the networking library's headers) calls some of these functions by name, so this file also
// defines those, forwarding to the loaded library. Only the functions the program uses.
struct CryptoLibrary {
    decltype(&RAND_bytes) randBytes = nullptr;
    decltype(&EVP_aes_256_gcm) aes256GCM = nullptr;
    decltype(&EVP_CIPHER_CTX_new) cipherContextNew = nullptr;
    decltype(&EVP_CIPHER_CTX_free) cipherContextFree = nullptr;
    decltype(&EVP_CIPHER_CTX_ctrl) cipherContextCtrl = nullptr;
    decltype(&EVP_EncryptInit_ex) encryptInit = nullptr;
    decltype(&EVP_EncryptUpdate) encryptUpdate = nullptr;
    decltype(&EVP_EncryptFinal_ex) encryptFinal = nullptr;
    decltype(&EVP_DecryptInit_ex) decryptInit = nullptr;
    decltype(&EVP_DecryptUpdate) decryptUpdate = nullptr;
    decltype(&EVP_DecryptFinal_ex) decryptFinal = nullptr;
    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    // The socket's TLS layer.
    decltype(&BIO_new_bio_pair) bioNewBioPair = nullptr;
    decltype(&BIO_free) bioFree = nullptr;
    decltype(&BIO_ctrl) bioCtrl = nullptr;
    decltype(&BIO_ctrl_pending) bioCtrlPending = nullptr;
    decltype(&BIO_read) bioRead = nullptr;
    decltype(&BIO_write) bioWrite = nullptr;
    decltype(&ERR_clear_error) errClearError = nullptr;
    decltype(&ERR_get_error) errGetError = nullptr;
    decltype(&ERR_reason_error_string) errReasonErrorString = nullptr;
    decltype(&X509_VERIFY_PARAM_set1_host) verifyParamSet1Host = nullptr;
    decltype(&X509_VERIFY_PARAM_set1_ip_asc) verifyParamSet1IPAsc = nullptr;

    // The library's file name, as the dynamic linker finds it.
    static const char* fileName();
    // Loaded on first use; null when the library or a function is missing.
    static const CryptoLibrary* shared();
};
