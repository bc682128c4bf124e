/*
 * Fills a table of libcurl function pointers from a library loaded at run time, so that callers
 * reach curl through the table's members. The first call of shared() does the loading and binding,
 * and later calls return the same pointer.
 */
#include "platform/network/CurlLibrary.h"

#include "platform/foundation/SharedLibrary.h"

// A function-local static is initialised once, and threads that arrive during the first call wait
// for it. The result is kept for the life of the process, null included, so a failed load is not
// tried again.
const CurlLibrary* CurlLibrary::shared() {
    // The check calls curl through the table itself, so globalInit has to be bound by then. Each
    // further argument pairs a symbol name with the member that receives its address. The two must
    // name the same function, because the member's type decides how the symbol is called; a member
    // added to the table needs an entry here or it stays null.
    static const CurlLibrary* const curl = SharedLibrary::loadTable<CurlLibrary>(
        TALLYVANE_CURL_LIBRARY,
        [](const CurlLibrary& curl) { return curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK; },
        SharedLibrary::function("curl_global_init", &CurlLibrary::globalInit),
        SharedLibrary::function("curl_easy_init", &CurlLibrary::easyInit),
        SharedLibrary::function("curl_easy_setopt", &CurlLibrary::easySetopt),
        SharedLibrary::function("curl_easy_getinfo", &CurlLibrary::easyGetinfo),
        SharedLibrary::function("curl_easy_reset", &CurlLibrary::easyReset),
        SharedLibrary::function("curl_easy_cleanup", &CurlLibrary::easyCleanup),
        SharedLibrary::function("curl_easy_strerror", &CurlLibrary::easyStrerror),
        SharedLibrary::function("curl_multi_init", &CurlLibrary::multiInit),
        SharedLibrary::function("curl_multi_add_handle", &CurlLibrary::multiAddHandle),
        SharedLibrary::function("curl_multi_remove_handle", &CurlLibrary::multiRemoveHandle),
        SharedLibrary::function("curl_multi_perform", &CurlLibrary::multiPerform),
        SharedLibrary::function("curl_multi_info_read", &CurlLibrary::multiInfoRead),
        SharedLibrary::function("curl_multi_poll", &CurlLibrary::multiPoll),
        SharedLibrary::function("curl_multi_wakeup", &CurlLibrary::multiWakeup),
        SharedLibrary::function("curl_slist_append", &CurlLibrary::slistAppend),
        SharedLibrary::function("curl_slist_free_all", &CurlLibrary::slistFreeAll),
        SharedLibrary::function("curl_mime_init", &CurlLibrary::mimeInit),
        SharedLibrary::function("curl_mime_addpart", &CurlLibrary::mimeAddpart),
        SharedLibrary::function("curl_mime_name", &CurlLibrary::mimeName),
        SharedLibrary::function("curl_mime_filename", &CurlLibrary::mimeFilename),
        SharedLibrary::function("curl_mime_type", &CurlLibrary::mimeType),
        SharedLibrary::function("curl_mime_data", &CurlLibrary::mimeData),
        SharedLibrary::function("curl_mime_free", &CurlLibrary::mimeFree),
        SharedLibrary::function("curl_url", &CurlLibrary::url),
        SharedLibrary::function("curl_url_set", &CurlLibrary::urlSet),
        SharedLibrary::function("curl_url_get", &CurlLibrary::urlGet),
        SharedLibrary::function("curl_url_cleanup", &CurlLibrary::urlCleanup),
        SharedLibrary::function("curl_free", &CurlLibrary::free));
    return curl;
}
