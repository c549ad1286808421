#pragma once
// libcurl, loaded with the first transfer instead of with the program: it brings its TLS,
// Kerberos and directory libraries, which take several milliseconds to load, and only
// the update check needs it.
#include <curl/curl.h>

#include <string>

struct TCurlLibrary {
    CURL *(*EasyInit)() = nullptr;
    CURLcode (*EasySetopt)(CURL *, CURLoption, ...) = nullptr;
    CURLcode (*EasyPerform)(CURL *) = nullptr;
    void (*EasyCleanup)(CURL *) = nullptr;
    const char *(*EasyStrerror)(CURLcode) = nullptr;
    CURLcode (*EasyGetinfo)(CURL *, CURLINFO, ...) = nullptr;
};

// The library's functions, loaded and initialised once, from any thread; null when it
// cannot be loaded, `why` then saying why.
const TCurlLibrary *CurlLibrary(std::string *why = nullptr);
