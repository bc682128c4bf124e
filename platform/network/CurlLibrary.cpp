#include "platform/network/CurlLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const CurlLibrary* CurlLibrary::shared() {
    static const CurlLibrary* const curl = []() -> const CurlLibrary* {
        SharedLibrary library(TALLYVANE_CURL_LIBRARY);
        static CurlLibrary bound;
        library.bind("curl_global_init", bound.globalInit);
        library.bind("curl_easy_init", bound.easyInit);
        library.bind("curl_easy_setopt", bound.easySetopt);
        library.bind("curl_easy_getinfo", bound.easyGetinfo);
        library.bind("curl_easy_reset", bound.easyReset);
        library.bind("curl_easy_cleanup", bound.easyCleanup);
        library.bind("curl_easy_strerror", bound.easyStrerror);
        library.bind("curl_multi_init", bound.multiInit);
        library.bind("curl_multi_add_handle", bound.multiAddHandle);
        library.bind("curl_multi_remove_handle", bound.multiRemoveHandle);
        library.bind("curl_multi_perform", bound.multiPerform);
        library.bind("curl_multi_info_read", bound.multiInfoRead);
        library.bind("curl_multi_poll", bound.multiPoll);
        library.bind("curl_multi_wakeup", bound.multiWakeup);
        library.bind("curl_slist_append", bound.slistAppend);
        library.bind("curl_slist_free_all", bound.slistFreeAll);
        library.bind("curl_mime_init", bound.mimeInit);
        library.bind("curl_mime_addpart", bound.mimeAddpart);
        library.bind("curl_mime_name", bound.mimeName);
        library.bind("curl_mime_filename", bound.mimeFilename);
        library.bind("curl_mime_type", bound.mimeType);
        library.bind("curl_mime_data", bound.mimeData);
        library.bind("curl_mime_free", bound.mimeFree);
        library.bind("curl_url", bound.url);
        library.bind("curl_url_set", bound.urlSet);
        library.bind("curl_url_get", bound.urlGet);
        library.bind("curl_url_cleanup", bound.urlCleanup);
        library.bind("curl_free", bound.free);
        if (!library.complete() || bound.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
        return &bound;
    }();
    return curl;
}
