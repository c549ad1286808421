#pragma once
// The update check without widgets: one blocking GET of the version page, the
// version number after the search text, and the comparison with the program's
// version. Only https addresses are fetched (plain http only on a loopback
// address), certificates are checked, redirects stay on https, the body is
// capped, and nothing that is fetched is run or stored.
#include <functional>
#include <string>
#include <string_view>

struct TUpdateFetchOptions {
    long ConnectTimeoutMs = 5000;
    long ResponseTimeoutMs = 5000; // no byte for this long ends the transfer
    std::size_t MaxBodyBytes = 64 * 1024;
    long MaxRedirects = 3;
    // Called now and then while waiting, on the thread that fetches; false ends the
    // transfer at once (the window that waits for it is closing).
    std::function<bool()> OnWait;
};

enum class TUpdateStatus {
    Newer,     // the page names a newer version
    Current,   // the same version
    Older,     // the page names an older version
    NoVersion, // the page has no search text or no version number after it
    Failed,    // the page could not be fetched
    Refused    // the address is not one we fetch
};

// Why the page could not be fetched.
enum class TFetchFailure {
    None,
    Refused,   // the address is not one we fetch
    NoLibrary, // libcurl cannot be loaded
    TooLarge,  // the page is longer than MaxBodyBytes
    Transfer   // the transfer failed: TransferCode says how
};

struct TFetchError {
    TFetchFailure Failure = TFetchFailure::None;
    int TransferCode = 0; // libcurl's result code of a failed transfer
    long HttpStatus = 0;  // the server's status of a request it refused
    std::string System;   // the system's own wording (English), or empty
};

struct TFetchResult {
    bool Ok = false;
    std::string Body;
    TFetchError Error;
};

struct TUpdateResult {
    TUpdateStatus Status = TUpdateStatus::Failed;
    int AvailableVersion = 0; // in hundredths (702 is 7.02), 0 when unknown
    TFetchError Error;        // why a Failed or Refused check did not fetch the page
};

// The status line of a result in the user's language; for a failed check what went
// wrong, the system's own wording behind it in parentheses.
std::string UpdateStatusText(const TUpdateResult &result, const TUpdateFetchOptions &options = {});

// https:// anything, or http:// to 127.0.0.1, ::1 or localhost.
bool IsAllowedUpdateUrl(std::string_view url);

// The version after the first search text: blanks skipped, then digits with an
// optional point and one or two decimals ("7.02" and "702" give 702, "7.1" 710).
bool ParseVersionAfter(std::string_view page, std::string_view searchText, int &version);

TFetchResult FetchVersionPage(const std::string &url, const TUpdateFetchOptions &options);
// What fetches the page: FetchVersionPage, or a stand-in of the tests. It may run on
// a thread of its own, so it touches nothing but its arguments.
using TVersionFetch = std::function<TFetchResult(const std::string &url, const TUpdateFetchOptions &options)>;

TUpdateResult CheckForUpdate(const std::string &url, std::string_view searchText, int programVersion,
                             const TUpdateFetchOptions &options = {}, const TVersionFetch &fetch = FetchVersionPage);
