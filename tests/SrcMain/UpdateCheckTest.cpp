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
    options.OnWait = [&] {
        ++waits;
        return true;
    };
    const auto start = std::chrono::steady_clock::now();
    const TUpdateResult r = CheckForUpdate(server.Url(), kSearch, 701, options);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.Status, TUpdateStatus::Failed);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_LT(seconds, 4.0);
    EXPECT_GT(waits, 1);
}

TEST(UpdateCheck, AWaitThatSaysStopEndsTheTransferAtOnce)
{
    TLoopbackServer server("", true);
    int waits = 0;
    TUpdateFetchOptions options;
    options.OnWait = [&] {
        ++waits;
        return false;
    };
    const TUpdateResult r = CheckForUpdate(server.Url(), kSearch, 701, options);
    EXPECT_EQ(r.Status, TUpdateStatus::Failed);
    EXPECT_FALSE(r.Error.empty());
    EXPECT_EQ(waits, 1);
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

#include "SrcBA/FormUtils.h"
#include "SrcBA/LanguageTable.h"
#include "SrcMain/UUpdate.h"
#include "platform/Shell.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"
#include "platform/TTimer.h"

#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>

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

// A version page that answers only when the test opens the gate; it gives up when
// the waiting window says stop.
class TVersionGate {
public:
    TVersionFetch Fetch()
    {
        return [this](const std::string &url, const TUpdateFetchOptions &options) {
            std::unique_lock<std::mutex> lock(FMutex);
            FUrls.push_back(url);
            while (!FOpen)
                if (FOpenNow.wait_for(lock, std::chrono::milliseconds(10)) == std::cv_status::timeout &&
                    !options.OnWait())
                    return TFetchResult{false, "", "stopped"};
            return FPage;
        };
    }
    void Open(TFetchResult page)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FPage = std::move(page);
        FOpen = true;
        FOpenNow.notify_all();
    }
    std::vector<std::string> Urls()
    {
        std::lock_guard<std::mutex> lock(FMutex);
        return FUrls;
    }

private:
    std::mutex FMutex;
    std::condition_variable FOpenNow;
    bool FOpen = false;
    TFetchResult FPage;
    std::vector<std::string> FUrls;
};

TEST(UpdateWindow, TheCheckRunsOffTheWindowsThreadAndShowsItsResultWhenItIsBack)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    const std::string page = GetLngText("URL_Version_String") + " ";
    const struct {
        bool automatic;
        TFetchResult answer;
        const char *statusKey;
        bool shown;
    } cases[] = {
        {true, {true, page + VersionToText(ProgramVersion + 1), ""}, "Update_Newer", true},
        {true, {true, page + VersionToText(ProgramVersion), ""}, "Update_Current", false},
        {true, {false, "", "Timeout was reached"}, "Update_Failed", false},
        {false, {true, page + VersionToText(ProgramVersion), ""}, "Update_Current", true},
        {false, {false, "", "Timeout was reached"}, "Update_Failed", true},
    };
    for (const auto &c : cases) {
        const std::string what = std::string(c.statusKey) + (c.automatic ? ", automatic" : ", manual");
        TFormUpdate form(nullptr);
        TVersionGate gate;
        form.Fetch = gate.Fetch();
        form.StartCheck(c.automatic);
        // Back at once, while the page has not answered.
        EXPECT_TRUE(form.Checking()) << what;
        EXPECT_EQ(form.lb_Status->Caption(), GetLngText("Update_Checking")) << what;
        EXPECT_FALSE(form.btn_Check->Enabled) << what;
        EXPECT_TRUE(form.tmr_Tick->Enabled) << what;
        EXPECT_FALSE(form.Visible) << what;
        gate.Open(c.answer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Checking(); }, 30000)) << what;
        EXPECT_EQ(gate.Urls(), std::vector<std::string>{GetLngText("URL_VersionsNo")}) << what;
        EXPECT_EQ(form.lb_Status->Caption().rfind(GetLngText(c.statusKey), 0), 0u) << form.lb_Status->Caption();
        EXPECT_EQ(form.Visible, c.shown) << what;
        EXPECT_EQ(form.btn_Download->Visible, std::string(c.statusKey) == "Update_Newer") << what;
        EXPECT_FALSE(form.tmr_Tick->Enabled) << what;
        EXPECT_TRUE(form.btn_Check->Enabled) << what;
    }
}

TEST(UpdateWindow, AManualRequestDuringTheAutomaticCheckShowsItsResultAndClosingEndsATransfer)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    {
        TFormUpdate form(nullptr);
        TVersionGate gate;
        form.Fetch = gate.Fetch();
        form.StartCheck(true);
        form.btn_CheckClick(nullptr);
        gate.Open({false, "", "Timeout was reached"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Checking(); }, 30000));
        EXPECT_EQ(gate.Urls().size(), 1u) << "one transfer";
        EXPECT_TRUE(form.Visible);
    }
    // The gate never opens: the window going away stops the transfer, and its
    // result is dropped with the window.
    TVersionGate gate;
    auto form = std::make_unique<TFormUpdate>(nullptr);
    form->Fetch = gate.Fetch();
    form->StartCheck(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gate.Urls().empty(); }, 30000));
    form.reset();
    QCoreApplication::processEvents();
}
// A newer version found while a question is open: the window comes up once it is
// answered, not behind it.
TEST(UpdateWindow, TheAutomaticResultWaitsForAnOpenQuestion)
{
    LanguageIndex = 1;
    ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
    TFormUpdate form(nullptr);
    TVersionGate gate;
    form.Fetch = gate.Fetch();
    TForm question(nullptr);
    question.Name = "Question";
    TForm::ModalHook = [&](TForm &f) {
        form.StartCheck(true);
        gate.Open({true, GetLngText("URL_Version_String") + " " + VersionToText(ProgramVersion + 1), ""});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Checking(); }, 30000));
        QTest::qWait(300);
        EXPECT_FALSE(form.Visible) << "shown behind the open question";
        f.ModalResult = mrOk;
    };
    question.ShowModal();
    TForm::ModalHook = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(form.Visible); }, 5000));
    EXPECT_TRUE(form.btn_Download->Visible);
}
} // namespace
