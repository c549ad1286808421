#include "SrcMain/UpdateCheck.h"

#include "LoopbackServer.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

constexpr const char *kSearch = "Sonitus-Version:";

TEST(UpdateCheck, VersionOnThePageComparedWithTheProgram)
{
    const struct {
        std::string body;
        TUpdateStatus status;
        int version;
    } cases[] = {
        {"<p>Sonitus-Version: 7.02</p>", TUpdateStatus::Newer, 702},
        {"<p>Sonitus-Version:7.01</p>", TUpdateStatus::Current, 701},
        {"Sonitus-Version: \t6.9 beta", TUpdateStatus::Older, 690},
        {"Sonitus-Version: 702", TUpdateStatus::Newer, 702},
        {"Sonitus-Version: seven", TUpdateStatus::NoVersion, 0},
        {"Sonitus-Version: 7.012", TUpdateStatus::NoVersion, 0},
        {"Sonitus-Version: 99999999999", TUpdateStatus::NoVersion, 0},
        {"\x01\xff\xfe garbage", TUpdateStatus::NoVersion, 0},
        {"Version 7.02 without the search text", TUpdateStatus::NoVersion, 0},
    };
    for (const auto &c : cases) {
        TLoopbackServer server(TLoopbackServer::Ok(c.body));
        const TUpdateResult r = CheckForUpdate(server.Url(), kSearch, 701);
        EXPECT_EQ(r.Status, c.status) << c.body << " " << r.Error;
        EXPECT_EQ(r.AvailableVersion, c.version) << c.body;
        EXPECT_EQ(server.Requests(), 1);
    }
}

TEST(UpdateCheck, AServerThatStallsEndsWithinTheTimeouts)
{
    TLoopbackServer server("", true);
    TUpdateFetchOptions options;
    options.ConnectTimeoutMs = 1000;
    options.ResponseTimeoutMs = 1000;
    int waits = 0;
    options.OnWait = [&] { ++waits; };
    const auto start = std::chrono::steady_clock::now();
    const TUpdateResult r = CheckForUpdate(server.Url(), kSearch, 701, options);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.Status, TUpdateStatus::Failed);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_LT(seconds, 4.0);
    EXPECT_GT(waits, 0); // the window's tick counter gets its turns while waiting
}

TEST(UpdateCheck, OversizedBodiesAreCutOffAndFail)
{
    const std::string big(200 * 1024, 'x');
    // with a length the size is refused up front, without one the cap ends the transfer
    const std::string replies[] = {
        TLoopbackServer::Ok("Sonitus-Version: 7.02" + big),
        "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nSonitus-Version: 7.02" + big,
    };
    for (const std::string &reply : replies) {
        TLoopbackServer server(reply);
        const TUpdateResult r = CheckForUpdate(server.Url(), kSearch, 701);
        EXPECT_EQ(r.Status, TUpdateStatus::Failed);
        EXPECT_EQ(r.Error, "version page too large");
    }
}

TEST(UpdateCheck, HttpErrorsAndRefusedAddresses)
{
    TLoopbackServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 21\r\n\r\nSonitus-Version: 7.02");
    EXPECT_EQ(CheckForUpdate(server.Url(), kSearch, 701).Status, TUpdateStatus::Failed);

    const struct {
        const char *url;
        bool allowed;
    } urls[] = {
        {"https://updates.example/version", true},
        {"HTTPS://updates.example/", true},
        {"http://127.0.0.1:8080/v", true},
        {"http://localhost/v", true},
        {"http://[::1]:99/v", true},
        {"http://updates.example/version", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://user@127.0.0.1/", false},
        {"ftp://updates.example/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://a b/", false},
        {"#URL_VersionsNo", false},
    };
    for (const auto &u : urls)
        EXPECT_EQ(IsAllowedUpdateUrl(u.url), u.allowed) << u.url;
    const TUpdateResult r = CheckForUpdate("http://updates.example/version", kSearch, 701);
    EXPECT_EQ(r.Status, TUpdateStatus::Refused);
}

} // namespace

#include "SrcBA/LanguageTable.h"
#include "SrcMain/UUpdate.h"
#include "platform/Shell.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"

namespace {

TEST(UpdateWindow, ANewerVersionOffersTheDownloadPageInTheBrowser)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    TFormUpdate form(nullptr);
    form.ShowResult({TUpdateStatus::Newer, 702, ""});
    EXPECT_EQ(form.lb_Available->Caption(), GetLngText("Update_Available") + " 7.02");
    EXPECT_EQ(form.lb_Status->Caption(), GetLngText("Update_Newer"));
    ASSERT_TRUE(form.btn_Download->Visible);
    TShellScript shell;
    form.btn_DownloadClick(nullptr);
    ASSERT_EQ(shell.Started.size(), 1u);
    EXPECT_EQ(shell.Started[0].Arguments.back(), GetLngText("URL_Download"));

    form.ShowResult({TUpdateStatus::Failed, 0, "Timeout was reached"});
    EXPECT_FALSE(form.btn_Download->Visible);
    EXPECT_EQ(form.lb_Available->Caption(), GetLngText("Update_Available") + " -");
    EXPECT_EQ(form.lb_Status->Caption(), GetLngText("Update_Failed") + " (Timeout was reached)");
}

} // namespace
