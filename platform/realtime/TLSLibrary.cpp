/*
 * Defines libssl's functions under their own names and passes each call on, arguments and result
 * unchanged, to the matching entry of a table loaded at run time.
 * WebSocketConnection::unavailableReason asks shared() before a session is made, so a missing
 * library ends as a close notification. A forwarder reached without the table stops the program
 * instead.
 */
#include "platform/realtime/TLSLibrary.h"

#include "platform/foundation/ProgramFault.h"
#include "platform/foundation/SharedLibrary.h"

// Needs no loaded library, so unavailableReason can name the file after a failed load.
const char* TLSLibrary::fileName() {
    return TALLYVANE_SSL_LIBRARY;
}

const TLSLibrary* TLSLibrary::shared() {
    // The static is initialised once, even if the main and network threads arrive together, and a
    // failed load is not tried again. Each symbol must stay beside its own member: SSL_connect and
    // SSL_accept have the same type, so swapping them would still compile.
    static const TLSLibrary* const tls = SharedLibrary::loadTable<TLSLibrary>(
        TALLYVANE_SSL_LIBRARY, nullptr,
        SharedLibrary::function("TLS_client_method", &TLSLibrary::clientMethod),
        SharedLibrary::function("TLS_method", &TLSLibrary::method),
        SharedLibrary::function("TLS_server_method", &TLSLibrary::serverMethod),
        SharedLibrary::function("SSL_CTX_new", &TLSLibrary::ctxNew),
        SharedLibrary::function("SSL_CTX_free", &TLSLibrary::ctxFree),
        SharedLibrary::function("SSL_CTX_ctrl", &TLSLibrary::ctxCtrl),
        SharedLibrary::function("SSL_CTX_set_options", &TLSLibrary::ctxSetOptions),
        SharedLibrary::function("SSL_CTX_set_verify", &TLSLibrary::ctxSetVerify),
        SharedLibrary::function("SSL_CTX_get_verify_callback", &TLSLibrary::ctxGetVerifyCallback),
        SharedLibrary::function("SSL_CTX_load_verify_locations", &TLSLibrary::ctxLoadVerifyLocations),
        SharedLibrary::function("SSL_CTX_set_default_verify_paths", &TLSLibrary::ctxSetDefaultVerifyPaths),
        SharedLibrary::function("SSL_CTX_get_default_passwd_cb_userdata",
                                &TLSLibrary::ctxGetDefaultPasswdCbUserdata),
        SharedLibrary::function("SSL_CTX_set_default_passwd_cb_userdata",
                                &TLSLibrary::ctxSetDefaultPasswdCbUserdata),
        SharedLibrary::function("SSL_CTX_get_ex_data", &TLSLibrary::ctxGetExData),
        SharedLibrary::function("SSL_CTX_set_ex_data", &TLSLibrary::ctxSetExData),
        SharedLibrary::function("SSL_new", &TLSLibrary::sslNew),
        SharedLibrary::function("SSL_free", &TLSLibrary::sslFree),
        SharedLibrary::function("SSL_ctrl", &TLSLibrary::sslCtrl),
        SharedLibrary::function("SSL_set_bio", &TLSLibrary::setBio),
        SharedLibrary::function("SSL_get0_param", &TLSLibrary::get0Param),
        SharedLibrary::function("SSL_get_ex_data", &TLSLibrary::getExData),
        SharedLibrary::function("SSL_set_ex_data", &TLSLibrary::setExData),
        SharedLibrary::function("SSL_connect", &TLSLibrary::connect),
        SharedLibrary::function("SSL_accept", &TLSLibrary::accept),
        SharedLibrary::function("SSL_read", &TLSLibrary::read),
        SharedLibrary::function("SSL_write", &TLSLibrary::write),
        SharedLibrary::function("SSL_shutdown", &TLSLibrary::shutdown),
        SharedLibrary::function("SSL_get_shutdown", &TLSLibrary::getShutdown),
        SharedLibrary::function("SSL_get_error", &TLSLibrary::getError));
    return tls;
}

namespace {
// Sockets are made only once the library has loaded (WebSocketConnection::unavailableReason):
// a call without it is the program's own fault.
const TLSLibrary& tls() {
    const TLSLibrary* library = TLSLibrary::shared();
    if (!library) {
        ProgramFault::stop("The TLS library " TALLYVANE_SSL_LIBRARY " could not be loaded.");
    }
    return *library;
}
}  // namespace

extern "C" {
// C linkage and the exact signatures of ssl.h let calls compiled from the networking headers link
// to these definitions.
const SSL_METHOD* TLS_client_method(void) {
    return tls().clientMethod();
}
// The socket's context constructor names every method; unoptimised builds keep those references.
const SSL_METHOD* TLS_method(void) {
    return tls().method();
}
const SSL_METHOD* TLS_server_method(void) {
    return tls().serverMethod();
}
SSL_CTX* SSL_CTX_new(const SSL_METHOD* method) {
    return tls().ctxNew(method);
}
void SSL_CTX_free(SSL_CTX* ctx) {
    tls().ctxFree(ctx);
}
// Several ssl.h "functions" are macros over this call, so it is needed even where no source names
// it.
long SSL_CTX_ctrl(SSL_CTX* ctx, int command, long number, void* argument) {
    return tls().ctxCtrl(ctx, command, number, argument);
}
uint64_t SSL_CTX_set_options(SSL_CTX* ctx, uint64_t options) {
    return tls().ctxSetOptions(ctx, options);
}
void SSL_CTX_set_verify(SSL_CTX* ctx, int mode, SSL_verify_cb callback) {
    tls().ctxSetVerify(ctx, mode, callback);
}
// Asio reads the current callback here to pass it back when only the verify mode changes, as in
// the session's configure step.
SSL_verify_cb SSL_CTX_get_verify_callback(const SSL_CTX* ctx) {
    return tls().ctxGetVerifyCallback(ctx);
}
// Reached from configure only when a CA file is given; it adds to the certificates of the default
// paths.
int SSL_CTX_load_verify_locations(SSL_CTX* ctx, const char* file, const char* path) {
    return tls().ctxLoadVerifyLocations(ctx, file, path);
}
int SSL_CTX_set_default_verify_paths(SSL_CTX* ctx) {
    return tls().ctxSetDefaultVerifyPaths(ctx);
}
// Asio's context destructor fetches its password callback through this, deletes it, and then
// clears the pointer with the setter below.
void* SSL_CTX_get_default_passwd_cb_userdata(SSL_CTX* ctx) {
    return tls().ctxGetDefaultPasswdCbUserdata(ctx);
}
void SSL_CTX_set_default_passwd_cb_userdata(SSL_CTX* ctx, void* data) {
    tls().ctxSetDefaultPasswdCbUserdata(ctx, data);
}
void* SSL_CTX_get_ex_data(const SSL_CTX* ctx, int index) {
    return tls().ctxGetExData(ctx, index);
}
int SSL_CTX_set_ex_data(SSL_CTX* ctx, int index, void* data) {
    return tls().ctxSetExData(ctx, index, data);
}
// The new SSL holds its own reference to the context, so freeing the context first does not pull
// it away.
SSL* SSL_new(SSL_CTX* ctx) {
    return tls().sslNew(ctx);
}
void SSL_free(SSL* ssl) {
    tls().sslFree(ssl);
}
// SSL_set_tlsext_host_name is a macro over this call: the session's server name goes out through
// here.
long SSL_ctrl(SSL* ssl, int command, long number, void* argument) {
    return tls().sslCtrl(ssl, command, number, argument);
}
// The SSL takes over the BIOs, so the caller must not free the references it handed in.
void SSL_set_bio(SSL* ssl, BIO* read, BIO* write) {
    tls().setBio(ssl, read, write);
}
// The result is borrowed from the SSL and must not be freed. The session sets the expected host or
// address on it before the handshake.
X509_VERIFY_PARAM* SSL_get0_param(SSL* ssl) {
    return tls().get0Param(ssl);
}
void* SSL_get_ex_data(const SSL* ssl, int index) {
    return tls().getExData(ssl, index);
}
int SSL_set_ex_data(SSL* ssl, int index, void* data) {
    return tls().setExData(ssl, index, data);
}
int SSL_connect(SSL* ssl) {
    return tls().connect(ssl);
}
int SSL_accept(SSL* ssl) {
    return tls().accept(ssl);
}
int SSL_read(SSL* ssl, void* buffer, int count) {
    return tls().read(ssl, buffer, count);
}
int SSL_write(SSL* ssl, const void* buffer, int count) {
    return tls().write(ssl, buffer, count);
}
// Zero is not an error: this side's close notice was sent, but the peer's has not arrived yet.
int SSL_shutdown(SSL* ssl) {
    return tls().shutdown(ssl);
}
int SSL_get_shutdown(const SSL* ssl) {
    return tls().getShutdown(ssl);
}
// Must follow the failed call on the same thread with no other TLS call between them, because it
// also looks at the thread's error queue. The table lookup adds no such call once the library is
// loaded.
int SSL_get_error(const SSL* ssl, int result) {
    return tls().getError(ssl, result);
}
}
