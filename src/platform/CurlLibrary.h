#pragma once

#include <curl/curl.h>

// libcurl, loaded when a transfer first needs it (the news download, the order mail) rather than
// at the program's start: it brings some twenty-five libraries of its own that a start would
// otherwise load for nothing. The calls keep libcurl's names without the "curl_" prefix.
struct CurlLibrary {
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMcode (*multi_cleanup)(CURLM*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);

    // The library, loaded by the first call that finds it (from any thread); null when it or one
    // of its calls cannot be found, and the next call tries again.
    static const CurlLibrary* get();
};
