#pragma once

#include <openssl/ssl.h>

// libssl, loaded when the first realtime socket is opened: a launch without the realtime service
// maps none of it. The socket's TLS layer (the networking library's headers) calls these
// functions by name, so this file also defines each of them, forwarding to the loaded library;
// the program links libcrypto alone. Only the functions the socket uses.
struct TLSLibrary {
    decltype(&TLS_client_method) clientMethod = nullptr;
    decltype(&TLS_method) method = nullptr;
    decltype(&TLS_server_method) serverMethod = nullptr;
    decltype(&SSL_CTX_new) ctxNew = nullptr;
    decltype(&SSL_CTX_free) ctxFree = nullptr;
    decltype(&SSL_CTX_ctrl) ctxCtrl = nullptr;
    decltype(&SSL_CTX_set_options) ctxSetOptions = nullptr;
    decltype(&SSL_CTX_set_verify) ctxSetVerify = nullptr;
    decltype(&SSL_CTX_get_verify_callback) ctxGetVerifyCallback = nullptr;
    decltype(&SSL_CTX_load_verify_locations) ctxLoadVerifyLocations = nullptr;
    decltype(&SSL_CTX_set_default_verify_paths) ctxSetDefaultVerifyPaths = nullptr;
    decltype(&SSL_CTX_get_default_passwd_cb_userdata) ctxGetDefaultPasswdCbUserdata = nullptr;
    decltype(&SSL_CTX_set_default_passwd_cb_userdata) ctxSetDefaultPasswdCbUserdata = nullptr;
    decltype(&SSL_CTX_get_ex_data) ctxGetExData = nullptr;
    decltype(&SSL_CTX_set_ex_data) ctxSetExData = nullptr;
    decltype(&SSL_new) sslNew = nullptr;
    decltype(&SSL_free) sslFree = nullptr;
    decltype(&SSL_ctrl) sslCtrl = nullptr;
    decltype(&SSL_set_bio) setBio = nullptr;
    decltype(&SSL_get0_param) get0Param = nullptr;
    decltype(&SSL_get_ex_data) getExData = nullptr;
    decltype(&SSL_set_ex_data) setExData = nullptr;
    decltype(&SSL_connect) connect = nullptr;
    decltype(&SSL_accept) accept = nullptr;
    decltype(&SSL_read) read = nullptr;
    decltype(&SSL_write) write = nullptr;
    decltype(&SSL_shutdown) shutdown = nullptr;
    decltype(&SSL_get_shutdown) getShutdown = nullptr;
    decltype(&SSL_get_error) getError = nullptr;

    // The library's file name, as the dynamic linker finds it.
    static const char* fileName();
    // Loaded on first use; null when the library or a function is missing.
    static const TLSLibrary* shared();
};
