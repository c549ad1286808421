/*
 * Drives the update check against local servers, then the window that shows its outcome.
 * CheckForUpdate takes the address, the text to search for and the program's version as a whole
 * number, and returns a status, the version found and the error details; the window turns that
 * result into captions and the download button. Some window tests swap its fetch function for a
 * gate that holds the answer back until the test releases it, which makes the states during a
 * running check observable. Window texts come from the global language table, so tests that build
 * a form load it first.
 */
#include "SrcMain/UpdateCheck.h"

#include "LoopbackServer.h"

#include <chrono>
#include <curl/curl.h>
#include <gtest/gtest.h>

namespace {

constexpr const char *kSearch = "Sonitus-Version:";

TEST(UpdateCheck, VersionOnThePageComparedWithTheProgram)
{
    // Two digits after the point make the number: 7.02 is 702 and 6.9 is 690, while a bare 702 is
    // taken as it stands. Blanks or a tab after the search text are optional, and a word after the
    // number does no harm. A third decimal or a number too large for an int counts as no version,
    // with 0 as the value.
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
        EXPECT_EQ(r.Status, c.status) << c.body << " " << r.Error.System;
        EXPECT_EQ(r.AvailableVersion, c.version) << c.body;
        EXPECT_EQ(server.Requests(), 1);
    }
}

TEST(UpdateCheck, AServerThatStallsEndsWithinTheTimeouts)
{
    // The empty reply with the stall flag leaves the client waiting, so its own limits have to end
    // the transfer.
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
    EXPECT_EQ(r.Error.Failure, TFetchFailure::Transfer);
    EXPECT_EQ(r.Error.TransferCode, CURLE_OPERATION_TIMEDOUT);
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
    EXPECT_EQ(r.Error.TransferCode, CURLE_ABORTED_BY_CALLBACK);
    EXPECT_EQ(waits, 1);
}

TEST(UpdateCheck, OversizedBodiesAreCutOffAndFail)
{
    // The version stands ahead of the 204800 filler bytes, yet the result must be a failure, not a
    // version read from the part that arrived.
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
        EXPECT_EQ(r.Error.Failure, TFetchFailure::TooLarge);
    }
}

TEST(UpdateCheck, HttpErrorsAndRefusedAddresses)
{
    // The body carries a valid newer version, so the test shows that the HTTP status outranks the
    // text.
    TLoopbackServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 21\r\n\r\nSonitus-Version: 7.02");
    const TUpdateResult notFound = CheckForUpdate(server.Url(), kSearch, 701);
    EXPECT_EQ(notFound.Status, TUpdateStatus::Failed);
    EXPECT_EQ(notFound.Error.TransferCode, CURLE_HTTP_RETURNED_ERROR);
    EXPECT_EQ(notFound.Error.HttpStatus, 404);

    // The scheme may be in upper or lower case. An https address may name an outside host, plain
    // http must stay on this machine. The host has to match as a whole: 127.0.0.1.evil.example
    // merely begins like a loopback address, and a user part before the @ is refused even with a
    // loopback host.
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

const TFetchError kTimedOut{TFetchFailure::Transfer, CURLE_OPERATION_TIMEDOUT, 0, "Timeout was reached"};

// The windows' texts in German, as the shipped language table has them.
::testing::AssertionResult GermanTexts()
{
    LanguageIndex = 1;
    if (LoadLanguageFile(LanguageFilePath()) != LngLoadStatus::Ok)
        return ::testing::AssertionFailure() << "the language table does not load";
    return ::testing::AssertionSuccess();
}

TEST(UpdateWindow, ANewerVersionOffersTheDownloadPageInTheBrowser)
{
    ASSERT_TRUE(GermanTexts());
    TFormUpdate form(nullptr);
    EXPECT_EQ(form.lb_Ticks->Caption(), "") << "no wait shown before a check";
    form.ShowResult({TUpdateStatus::Newer, 702, {}});
    EXPECT_EQ(form.lb_Available->Caption(), GetLngText("Update_Available") + " 7.02");
    EXPECT_EQ(form.lb_Status->Caption(), GetLngText("Update_Newer"));
    ASSERT_TRUE(form.btn_Download->Visible);
    TShellScript shell;
    form.btn_DownloadClick(nullptr);
    ASSERT_EQ(shell.Started.size(), 1u);
    EXPECT_EQ(shell.Started[0].Arguments.back(), GetLngText("URL_Download"));

    // The same window gets a second result, so what the first one showed has to be undone; with
    // version 0 the caption ends in a dash.
    form.ShowResult({TUpdateStatus::Failed, 0, kTimedOut});
    EXPECT_FALSE(form.btn_Download->Visible);
    EXPECT_EQ(form.lb_Available->Caption(), GetLngText("Update_Available") + " -");
    EXPECT_EQ(form.lb_Status->Caption(),
              GetLngText("Update_Failed") + " " + GetLngText("Update_ErrTimeout") + " (Timeout was reached)");
}

// What went wrong is said in the planner's language; the system's English only follows
// in parentheses. The first cases come from real transfers against servers on this host.
TEST(UpdateWindow, EveryFailureIsSaidWholeInTheUsersLanguage)
{
    TUpdateFetchOptions quick;
    quick.ConnectTimeoutMs = 1000;
    quick.ResponseTimeoutMs = 1000;
    std::string closedPort;
    {
        // The server is gone at the end of the block but its address stays, which gives a port
        // where nothing listens.
        TLoopbackServer gone("");
        closedPort = gone.Url();
    }
    TLoopbackServer stalls("", true), tooMuch(TLoopbackServer::Ok(std::string(200 * 1024, 'x'))),
        notFound("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // The transfers run once here and their results are reused for the three languages; the cases
    // below refer to them by index, so the order matters.
    const TUpdateResult fetched[] = {
        CheckForUpdate(stalls.Url(), kSearch, 701, quick),
        CheckForUpdate(tooMuch.Url(), kSearch, 701, quick),
        CheckForUpdate(notFound.Url(), kSearch, 701, quick),
        CheckForUpdate(closedPort, kSearch, 701, quick),
    };
    // reasonKey is null where the status text stands alone, and fill is the value put into the
    // reason's text, for example 404 for the HTTP status.
    const struct {
        TUpdateResult result;
        const char *statusKey, *reasonKey, *fill;
    } cases[] = {
        {fetched[0], "Update_Failed", "Update_ErrTimeout", nullptr},
        {fetched[1], "Update_Failed", "Update_ErrTooLarge", "64"},
        {fetched[2], "Update_Failed", "Update_ErrHttp", "404"},
        {fetched[3], "Update_Failed", "Update_ErrNoConnection", nullptr},
        {{TUpdateStatus::Failed, 0, {TFetchFailure::Transfer, CURLE_OUT_OF_MEMORY, 0, "Out of memory"}},
         "Update_Failed",
         "SysErr_NoMemory",
         nullptr},
        {{TUpdateStatus::Failed, 0, {TFetchFailure::Transfer, CURLE_UNSUPPORTED_PROTOCOL, 0, "Unsupported protocol"}},
         "Update_Failed",
         "Update_ErrProtocol",
         nullptr},
        {{TUpdateStatus::Failed, 0, {TFetchFailure::Transfer, 99, 0, "Something new"}},
         "Update_Failed",
         "Update_ErrOther",
         "99"},
        {{TUpdateStatus::Failed, 0, {TFetchFailure::NoLibrary, 0, 0, "libcurl.so.4: cannot open shared object file"}},
         "Update_Failed",
         "Update_ErrNoLibrary",
         nullptr},
        {CheckForUpdate("http://updates.example/", kSearch, 701), "Update_Refused", nullptr, nullptr},
    };
    for (int language : {1, 2, 3}) {
        LanguageIndex = language;
        ASSERT_EQ(LoadLanguageFile(LanguageFilePath()), LngLoadStatus::Ok);
        for (const auto &c : cases) {
            std::string expected = GetLngText(c.statusKey);
            if (c.reasonKey)
                expected += " " + (c.fill ? FillIn(GetLngText(c.reasonKey), {c.fill}) : GetLngText(c.reasonKey));
            if (!c.result.Error.System.empty())
                expected += " (" + c.result.Error.System + ")";
            EXPECT_EQ(UpdateStatusText(c.result, quick), expected) << language;
            // Both sides above use the same table, so a missing text would agree with itself; the
            // # that marks an unknown key gives it away.
            EXPECT_EQ(expected.find('#'), std::string::npos) << expected;
        }
    }
    LanguageIndex = 1;
}

// A version page that answers only when the test opens the gate; it gives up when
// the waiting window says stop.
class TVersionGate {
public:
    TVersionFetch Fetch()
    {
        // The function keeps a pointer to the gate, so the gate must outlive any check that uses
        // it. It notes the address before waiting, so a non-empty Urls() tells that a transfer has
        // begun.
        return [this](const std::string &url, const TUpdateFetchOptions &options) {
            std::unique_lock<std::mutex> lock(FMutex);
            FUrls.push_back(url);
            // The wait releases the mutex, so Open and Urls can get in meanwhile. OnWait is asked
            // after a 10 ms timeout, not after a wake-up, and a false from it returns the aborted
            // result; otherwise the loop looks at FOpen again, which also covers spurious
            // wake-ups.
            while (!FOpen)
                if (FOpenNow.wait_for(lock, std::chrono::milliseconds(10)) == std::cv_status::timeout &&
                    !options.OnWait())
                    return TFetchResult{false, "", {TFetchFailure::Transfer, CURLE_ABORTED_BY_CALLBACK, 0, ""}};
            return FPage;
        };
    }
    void Open(TFetchResult page)
    {
        std::lock_guard<std::mutex> lock(FMutex);
        // Page and flag change under one lock, so a waiting fetch cannot see the gate open without
        // its page. The gate stays open: a later fetch gets the same page at once.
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

// The update window whose version page answers only through the gate; the gate outlives
// the window, whose going away stops a transfer still waiting.
struct TGatedWindow {
    // Members are destroyed in reverse order, so Form must stay declared after Gate.
    TVersionGate Gate;
    TFormUpdate Form{nullptr};
    TGatedWindow() { Form.Fetch = Gate.Fetch(); }
};

TEST(UpdateWindow, TheCheckRunsOffTheWindowsThreadAndShowsItsResultWhenItIsBack)
{
    ASSERT_TRUE(GermanTexts());
    const std::string page = GetLngText("URL_Version_String") + " ";
    // An automatic check brings the window up for a newer version but not for a current one or a
    // failure; a manual check shows those too. The same timeout is therefore hidden in the third
    // case and shown in the fifth.
    const struct {
        bool automatic;
        TFetchResult answer;
        const char *statusKey;
        bool shown;
    } cases[] = {
        {true, {true, page + VersionToText(ProgramVersion + 1), {}}, "Update_Newer", true},
        {true, {true, page + VersionToText(ProgramVersion), {}}, "Update_Current", false},
        {true, {false, "", kTimedOut}, "Update_Failed", false},
        {false, {true, page + VersionToText(ProgramVersion), {}}, "Update_Current", true},
        {false, {false, "", kTimedOut}, "Update_Failed", true},
    };
    for (const auto &c : cases) {
        const std::string what = std::string(c.statusKey) + (c.automatic ? ", automatic" : ", manual");
        TGatedWindow window;
        TFormUpdate &form = window.Form;
        TVersionGate &gate = window.Gate;
        form.StartCheck(c.automatic);
        // Back at once, while the page has not answered.
        EXPECT_TRUE(form.Checking()) << what;
        EXPECT_EQ(form.lb_Status->Caption(), GetLngText("Update_Checking")) << what;
        EXPECT_FALSE(form.btn_Check->Enabled) << what;
        EXPECT_TRUE(form.tmr_Tick->Enabled) << what;
        EXPECT_EQ(form.lb_Ticks->Caption(), FillIn(GetLngText("Update_Waited"), {"0"})) << what;
        form.tmr_Tick->Tick();
        EXPECT_EQ(form.lb_Ticks->Caption(), FillIn(GetLngText("Update_Waited"), {"1"})) << what;
        EXPECT_FALSE(form.Visible) << what;
        gate.Open(c.answer);
        // qWaitFor runs the event loop while it polls, so the window can take in the result from
        // the other thread.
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
    ASSERT_TRUE(GermanTexts());
    {
        TGatedWindow window;
        TFormUpdate &form = window.Form;
        form.StartCheck(true);
        // The click joins the running check instead of starting a second one and makes its result
        // visible; as a purely automatic check this timeout would stay hidden.
        form.btn_CheckClick(nullptr);
        window.Gate.Open({false, "", kTimedOut});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Checking(); }, 30000));
        EXPECT_EQ(window.Gate.Urls().size(), 1u) << "one transfer";
        EXPECT_TRUE(form.Visible);
    }
    // The gate never opens: the window going away stops the transfer, and its
    // result is dropped with the window.
    TVersionGate gate;
    auto form = std::make_unique<TFormUpdate>(nullptr);
    form->Fetch = gate.Fetch();
    form->StartCheck(false);
    // Waits until the fetch has really begun, so that destroying the window meets a transfer in
    // progress.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gate.Urls().empty(); }, 30000));
    form.reset();
    QCoreApplication::processEvents();
}

// A newer version found while a question is open: the window comes up once it is
// answered, not behind it.
TEST(UpdateWindow, TheAutomaticResultWaitsForAnOpenQuestion)
{
    ASSERT_TRUE(GermanTexts());
    TGatedWindow window;
    TFormUpdate &form = window.Form;
    TForm question(nullptr);
    question.Name = "Question";
    // ShowModal calls the hook while the question counts as open, so the check starts and finishes
    // inside it; setting ModalResult at the end answers the question.
    TForm::ModalHook = [&](TForm &f) {
        form.StartCheck(true);
        window.Gate.Open({true, GetLngText("URL_Version_String") + " " + VersionToText(ProgramVersion + 1), {}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Checking(); }, 30000));
        // Events keep running for 300 ms, which gives a window that ignores the question time to
        // appear.
        QTest::qWait(300);
        EXPECT_FALSE(form.Visible) << "shown behind the open question";
        f.ModalResult = mrOk;
    };
    question.ShowModal();
    // The hook is static and captures locals by reference, so it must not outlast this test.
    TForm::ModalHook = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(form.Visible); }, 5000));
    EXPECT_TRUE(form.btn_Download->Visible);
}
} // namespace
