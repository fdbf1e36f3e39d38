#include "CurlLibrary.h"

#include <QLibrary>

#include <optional>

namespace {

template <class Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<CurlLibrary> load()
{
    QLibrary library(QStringLiteral("curl"), 4);
    if (!library.load())
        return std::nullopt;
    CurlLibrary curl{};
    const bool complete = resolve(library, "curl_easy_init", curl.easy_init)
                          && resolve(library, "curl_easy_setopt", curl.easy_setopt)
                          && resolve(library, "curl_easy_perform", curl.easy_perform)
                          && resolve(library, "curl_easy_cleanup", curl.easy_cleanup)
                          && resolve(library, "curl_easy_strerror", curl.easy_strerror)
                          && resolve(library, "curl_multi_init", curl.multi_init)
                          && resolve(library, "curl_multi_add_handle", curl.multi_add_handle)
                          && resolve(library, "curl_multi_remove_handle", curl.multi_remove_handle)
                          && resolve(library, "curl_multi_perform", curl.multi_perform)
                          && resolve(library, "curl_multi_info_read", curl.multi_info_read)
                          && resolve(library, "curl_multi_poll", curl.multi_poll)
                          && resolve(library, "curl_multi_wakeup", curl.multi_wakeup)
                          && resolve(library, "curl_multi_cleanup", curl.multi_cleanup)
                          && resolve(library, "curl_slist_append", curl.slist_append)
                          && resolve(library, "curl_slist_free_all", curl.slist_free_all);
    if (!complete)
        return std::nullopt;
    return curl;  // the library stays loaded until the program ends
}

}  // namespace

const CurlLibrary* CurlLibrary::get()
{
    static const std::optional<CurlLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}
