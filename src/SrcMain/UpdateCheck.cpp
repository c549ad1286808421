/*
 * Fetches a page with libcurl, picks a version number out of it and compares that with the
 * program's own. CheckForUpdate() leads the way: it tests the address, calls the fetch function,
 * parses the body and sets a status, leaving at the first step that fails. FetchVersionPage() does
 * the blocking transfer, with WriteBody() and Progress() as callbacks that can end it early.
 * UpdateStatusText() later words the result, and since it reads the language table it is kept
 * apart from the fetching. No state is shared between calls here.
 */
#include "SrcMain/UpdateCheck.h"

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "platform/CurlLibrary.h"
#include "platform/base/Numbers.h"

#include <algorithm>

#include <cctype>
#include <memory>

namespace {

// Only the text is folded to lower case, so the prefix must be given in lower case or it never
// matches.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// The host of an http:// address ("" when it has none).
std::string_view HttpHost(std::string_view url)
{
    std::string_view rest = url.substr(7);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos)
        return {};
    // An IPv6 address has colons of its own, so it is cut at the bracket and not at the first
    // colon: "[::1]:8080" gives "[::1]", while "localhost:8080" takes the path below.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

// What the two callbacks share with FetchVersionPage() during one transfer. OnWait points into the
// caller's options, which must outlive the transfer.
struct TTransfer {
    std::string Body;
    std::size_t Cap = 0;
    bool TooLarge = false;
    const std::function<bool()> *OnWait = nullptr;
};

size_t WriteBody(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<TTransfer *>(user);
    const size_t n = size * count;
    // A body of exactly Cap bytes still fits. Taking fewer bytes than offered makes libcurl stop
    // with a write error, so TooLarge records the real reason for FetchVersionPage().
    if (t->Body.size() + n > t->Cap) {
        t->TooLarge = true;
        return 0; // ends the transfer
    }
    t->Body.append(data, n);
    return n;
}

int Progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *t = static_cast<TTransfer *>(user);
    // A non-zero return makes libcurl abort the transfer. A missing or empty OnWait counts as "go
    // on"; only a callback that returns false stops it.
    return t->OnWait && *t->OnWait && !(*t->OnWait)() ? 1 : 0;
}

// The cleanup function comes from the library table at run time, so the deleter carries its
// pointer instead of naming the function.
struct TCurlFree {
    void (*Cleanup)(CURL *);
    void operator()(CURL *c) const { Cleanup(c); }
};

} // namespace

bool IsAllowedUpdateUrl(std::string_view url)
{
    if (url.find_first_of(" \t\r\n") != std::string_view::npos)
        return false;
    if (StartsWithNoCase(url, "https://"))
        return url.size() > 8;
    if (!StartsWithNoCase(url, "http://"))
        return false;
    const std::string_view host = HttpHost(url);
    // The host is compared whole and with its case, so "localhost.example.org" and "LOCALHOST" are
    // both refused.
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

bool ParseVersionAfter(std::string_view page, std::string_view searchText, int &version)
{
    // An empty search text would be found at position 0 and make any leading number look like the
    // version.
    if (searchText.empty())
        return false;
    const size_t at = page.find(searchText);
    if (at == std::string_view::npos)
        return false;
    size_t i = at + searchText.size();
    while (i < page.size() && (page[i] == ' ' || page[i] == '\t'))
        ++i;
    auto digit = [&](size_t k) { return k < page.size() && std::isdigit(static_cast<unsigned char>(page[k])); };
    long long whole = 0;
    size_t digits = 0;
    // At most six digits are read; if a seventh follows, the number is rejected rather than cut
    // short.
    for (; digit(i) && digits < 6; ++i, ++digits)
        whole = whole * 10 + (page[i] - '0');
    if (digits == 0 || digit(i))
        return false;
    // A point counts only with a digit behind it, so the full stop in "702." ends the number. For
    // "7.02" whole is 7 and fraction 2 after two decimals, giving 7 * 100 + 2 = 702; for "7.1" the
    // single decimal is scaled, 700 + 10 = 710. "7.021" is rejected. Without a point the digits
    // are taken as hundredths already.
    if (i < page.size() && page[i] == '.' && digit(i + 1)) {
        int decimals = 0, fraction = 0;
        for (++i; digit(i) && decimals < 2; ++i, ++decimals)
            fraction = fraction * 10 + (page[i] - '0');
        if (digit(i))
            return false;
        whole = whole * 100 + (decimals == 1 ? fraction * 10 : fraction);
    }
    // Zero is rejected because it stands for "unknown", and so is a large value such as 10000.00,
    // which becomes 1000000. The output is written only on success.
    if (whole <= 0 || whole > 999999)
        return false;
    version = static_cast<int>(whole);
    return true;
}

TFetchResult FetchVersionPage(const std::string &url, const TUpdateFetchOptions &options)
{
    TFetchResult result;
    if (!IsAllowedUpdateUrl(url)) {
        result.Error.Failure = TFetchFailure::Refused;
        return result;
    }
    std::string why;
    const TCurlLibrary *lib = CurlLibrary(&why);
    if (!lib) {
        result.Error = {TFetchFailure::NoLibrary, 0, 0, why};
        return result;
    }
    std::unique_ptr<CURL, TCurlFree> curl(lib->EasyInit(), TCurlFree{lib->EasyCleanup});
    if (!curl) {
        result.Error = {TFetchFailure::Transfer, CURLE_FAILED_INIT, 0, lib->EasyStrerror(CURLE_FAILED_INIT)};
        return result;
    }
    TTransfer transfer;
    transfer.Cap = options.MaxBodyBytes;
    transfer.OnWait = &options.OnWait;
    const bool https = StartsWithNoCase(url, "https://");
    CURL *c = curl.get();
    lib->EasySetopt(c, CURLOPT_URL, url.c_str());
    lib->EasySetopt(c, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    lib->EasySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Redirects are followed only from an https address; a loopback http address has to answer by
    // itself.
    lib->EasySetopt(c, CURLOPT_FOLLOWLOCATION, https ? 1L : 0L);
    lib->EasySetopt(c, CURLOPT_MAXREDIRS, options.MaxRedirects);
    lib->EasySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->EasySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which is needed because this may run on a
    // worker thread.
    lib->EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
    lib->EasySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.ConnectTimeoutMs);
    // No byte for the response time ends it; the whole transfer never takes
    // longer than both timeouts together.
    lib->EasySetopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The option takes whole seconds, so milliseconds are rounded up: 5000 gives 5 and 200 gives
    // 1. The minimum of 1 matters because 0 would switch the limit off.
    lib->EasySetopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, (options.ResponseTimeoutMs + 999) / 1000));
    lib->EasySetopt(c, CURLOPT_TIMEOUT_MS, options.ConnectTimeoutMs + options.ResponseTimeoutMs);
    // This limit can act on an announced length before the body arrives; the count in WriteBody()
    // covers a body whose length is not known in advance.
    lib->EasySetopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBodyBytes));
    lib->EasySetopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
    lib->EasySetopt(c, CURLOPT_WRITEDATA, &transfer);
    lib->EasySetopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    lib->EasySetopt(c, CURLOPT_XFERINFODATA, &transfer);
    // Progress() is called only with this set to 0; without it OnWait could not end a transfer.
    lib->EasySetopt(c, CURLOPT_NOPROGRESS, 0L);
    // Turns a status of 400 or above into an error, so the text of an error page is not searched
    // for a version.
    lib->EasySetopt(c, CURLOPT_FAILONERROR, 1L);
    // The temporary string may end with this statement, because libcurl copies string options.
    lib->EasySetopt(c, CURLOPT_USERAGENT, ("Sonitus/" + VersionToText(ProgramVersion)).c_str());
    const CURLcode code = lib->EasyPerform(c);
    // Tested before the general error case, since a stop by WriteBody() would otherwise be
    // reported as a plain write error.
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.Error.Failure = TFetchFailure::TooLarge;
        return result;
    }
    if (code != CURLE_OK) {
        result.Error = {TFetchFailure::Transfer, code, 0, lib->EasyStrerror(code)};
        if (code == CURLE_HTTP_RETURNED_ERROR)
            lib->EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &result.Error.HttpStatus);
        return result;
    }
    result.Ok = true;
    result.Body = std::move(transfer.Body);
    return result;
}

TUpdateResult CheckForUpdate(const std::string &url, std::string_view searchText, int programVersion,
                             const TUpdateFetchOptions &options, const TVersionFetch &fetch)
{
    TUpdateResult r;
    // The address is tested here as well as in FetchVersionPage(), so the rule also holds for any
    // other fetch function passed in.
    if (!IsAllowedUpdateUrl(url)) {
        r.Status = TUpdateStatus::Refused;
        r.Error.Failure = TFetchFailure::Refused;
        return r;
    }
    const TFetchResult page = fetch(url, options);
    if (!page.Ok) {
        r.Status = page.Error.Failure == TFetchFailure::Refused ? TUpdateStatus::Refused : TUpdateStatus::Failed;
        r.Error = page.Error;
        return r;
    }
    if (!ParseVersionAfter(page.Body, searchText, r.AvailableVersion)) {
        r.Status = TUpdateStatus::NoVersion;
        r.AvailableVersion = 0;
        return r;
    }
    // Both numbers are in hundredths, so a plain comparison is enough: 710 against 702 is Newer,
    // 702 against 702 is Current.
    r.Status = r.AvailableVersion > programVersion    ? TUpdateStatus::Newer
               : r.AvailableVersion == programVersion ? TUpdateStatus::Current
                                                      : TUpdateStatus::Older;
    return r;
}

namespace {

// The status line of each outcome.
const struct {
    // Older uses the same text as Current: a page that lags behind the program is no news for the
    // user.
    TUpdateStatus Status;
    const char *Key;
} kStatusKeys[] = {
    {TUpdateStatus::Newer, "Update_Newer"},   {TUpdateStatus::Current, "Update_Current"},
    {TUpdateStatus::Older, "Update_Current"}, {TUpdateStatus::NoVersion, "Update_NoVersion"},
    {TUpdateStatus::Failed, "Update_Failed"}, {TUpdateStatus::Refused, "Update_Refused"},
};

// What a failed transfer means; any code not here is said by its number.
const struct {
    int Code;
    const char *Key;
} kTransferKeys[] = {
    {CURLE_OPERATION_TIMEDOUT, "Update_ErrTimeout"},
    {CURLE_COULDNT_RESOLVE_HOST, "Update_ErrNoHost"},
    {CURLE_COULDNT_RESOLVE_PROXY, "Update_ErrNoHost"},
    {CURLE_COULDNT_CONNECT, "Update_ErrNoConnection"},
    {CURLE_SSL_CONNECT_ERROR, "Update_ErrSecure"},
    {CURLE_PEER_FAILED_VERIFICATION, "Update_ErrCertificate"},
    {CURLE_SSL_CACERT_BADFILE, "Update_ErrCertificate"},
    {CURLE_UNSUPPORTED_PROTOCOL, "Update_ErrProtocol"},
    {CURLE_URL_MALFORMAT, "Update_ErrAddress"},
    {CURLE_TOO_MANY_REDIRECTS, "Update_ErrRedirects"},
    {CURLE_GOT_NOTHING, "Update_ErrBroken"},
    {CURLE_RECV_ERROR, "Update_ErrBroken"},
    {CURLE_SEND_ERROR, "Update_ErrBroken"},
    {CURLE_PARTIAL_FILE, "Update_ErrBroken"},
    {CURLE_OUT_OF_MEMORY, "SysErr_NoMemory"},
    {CURLE_ABORTED_BY_CALLBACK, "Update_ErrStopped"},
    {CURLE_FAILED_INIT, "Update_ErrStart"},
};

std::string TransferText(const TFetchError &e)
{
    // Handled ahead of the table because this text needs the server's status filled in, not just a
    // key.
    if (e.TransferCode == CURLE_HTTP_RETURNED_ERROR)
        return FillIn(GetLngText("Update_ErrHttp"), {IntToText(e.HttpStatus)});
    for (const auto &row : kTransferKeys)
        if (row.Code == e.TransferCode)
            return GetLngText(row.Key);
    return FillIn(GetLngText("Update_ErrOther"), {IntToText(e.TransferCode)});
}

std::string FailureText(const TFetchError &e, const TUpdateFetchOptions &options)
{
    switch (e.Failure) {
    case TFetchFailure::NoLibrary: return GetLngText("Update_ErrNoLibrary");
    case TFetchFailure::TooLarge:
        // The limit is shown in units of 1024 bytes: the default 65536 gives 64.
        return FillIn(GetLngText("Update_ErrTooLarge"),
                      {IntToText(static_cast<long long>(options.MaxBodyBytes / 1024))});
    case TFetchFailure::Transfer: return TransferText(e);
    case TFetchFailure::None:
    // A refused address is already explained by its status line, so no reason is added.
    case TFetchFailure::Refused: break;
    }
    return std::string();
}

} // namespace

std::string UpdateStatusText(const TUpdateResult &r, const TUpdateFetchOptions &options)
{
    std::string text;
    for (const auto &row : kStatusKeys)
        if (row.Status == r.Status)
            text = GetLngText(row.Key);
    // A successful check has an empty error, so both additions fall away and only the status line
    // remains. A failed transfer gets the translated reason and then libcurl's own wording in
    // parentheses.
    const std::string why = FailureText(r.Error, options);
    if (!why.empty())
        text += " " + why;
    if (!r.Error.System.empty())
        text += " (" + r.Error.System + ")";
    return text;
}
