/*
 * Looks up each libcurl call by name in a library loaded on first use, and keeps one shared table
 * of the pointers found.
 */
#include "CurlLibrary.h"

#include "platform/LazyLibrary.h"

namespace {

void resolveAll(LazyLibrary& library, CurlLibrary& curl)
{
    // Each resolve fills one function pointer of the table; if any name is not found, get()
    // returns null, as the header states.
    library.resolve("curl_easy_init", curl.easy_init)
        .resolve("curl_easy_setopt", curl.easy_setopt)
        .resolve("curl_easy_perform", curl.easy_perform)
        .resolve("curl_easy_cleanup", curl.easy_cleanup)
        .resolve("curl_easy_strerror", curl.easy_strerror)
        .resolve("curl_multi_init", curl.multi_init)
        .resolve("curl_multi_add_handle", curl.multi_add_handle)
        .resolve("curl_multi_remove_handle", curl.multi_remove_handle)
        .resolve("curl_multi_perform", curl.multi_perform)
        .resolve("curl_multi_info_read", curl.multi_info_read)
        .resolve("curl_multi_poll", curl.multi_poll)
        .resolve("curl_multi_wakeup", curl.multi_wakeup)
        .resolve("curl_multi_cleanup", curl.multi_cleanup)
        .resolve("curl_slist_append", curl.slist_append)
        .resolve("curl_slist_free_all", curl.slist_free_all);
}

}  // namespace

const CurlLibrary* CurlLibrary::get()
{
    // A function-local static is built once, thread-safely, on the first call; a failed load is
    // tried again by OnDemandLibrary on a later call.
    static OnDemandLibrary<CurlLibrary> library(QStringLiteral("curl"), 4, resolveAll);
    return library.get();
}
