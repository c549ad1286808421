/*
 * Binds libcurl at run time: Load opens the shared library, looks up its entry points by name and
 * runs the global initialisation, and CurlLibrary hands out the result. The outcome stays in a
 * static, failure included, so after a failed load later calls return null with the same reason
 * and do not try again.
 */
#include "platform/CurlLibrary.h"

#include <QLibrary>

#include <type_traits>

namespace {

struct TLoaded {
    TCurlLibrary Functions;
    std::string Why; // empty when loaded
};

TLoaded Load()
{
    TLoaded loaded;
    static QLibrary library; // never unloaded: transfers may still run at exit
    library.setFileNameAndVersion("curl", 4);
    if (!library.load()) {
        loaded.Why = library.errorString().toStdString();
        return loaded;
    }
    // Holds the first name that did not resolve. The lookups go on after it, but globalInit is
    // called only when none is missing, so never through a null pointer.
    const char *missing = nullptr;
    auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        if (!function && !missing)
            missing = name;
    };
    CURLcode (*globalInit)(long) = nullptr;
    TCurlLibrary &f = loaded.Functions;
    resolve(globalInit, "curl_global_init");
    resolve(f.EasyInit, "curl_easy_init");
    resolve(f.EasySetopt, "curl_easy_setopt");
    resolve(f.EasyPerform, "curl_easy_perform");
    resolve(f.EasyCleanup, "curl_easy_cleanup");
    resolve(f.EasyStrerror, "curl_easy_strerror");
    resolve(f.EasyGetinfo, "curl_easy_getinfo");
    if (missing)
        loaded.Why = std::string("libcurl has no ") + missing;
    else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        loaded.Why = "curl_global_init failed";
    return loaded;
}

} // namespace

const TCurlLibrary *CurlLibrary(std::string *why)
{
    static const TLoaded loaded = Load();
    if (!loaded.Why.empty()) {
        if (why)
            *why = loaded.Why;
        return nullptr;
    }
    return &loaded.Functions;
}
