/*
 * Checks online score registration from its small helpers up to the complete form. The first tests
 * feed the digest, the URL, the reply codes, the wiping of secrets and the settings with fixed
 * values. The OnlineRegistration fixture then starts the program on the test platform with the
 * real HTTP client, and Submit fills in the form and registers against a loopback server.
 * UseServer or the environment has to name that server before Submit is called. Results are
 * checked in the menu, in the score table in memory and in the one on disk.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/media/text_table.h"
#include "engine/score/highscore_table.h"
#include "frontend/menu_screen.h"
#include "frontend/registration_settings.h"
#include "frontend/score_registration.h"
#include "http_loopback_server.h"
#include "platform/http.h"
#include "platform/input_source.h"
#include "platform/md5.h"
#include "program/program.h"
#include "test_platform.h"

using testsupport::Connection;
using testsupport::HttpReply;
using testsupport::LoopbackServer;
using testsupport::ReceivedRequest;

namespace {

// The server variables of the machine running the tests must not decide
// where a test's registration goes.
void ClearNetworkEnvironment() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
          "no_proxy", "NO_PROXY", "SONNENDECK_SCORE_SERVER", "SONNENDECK_SCORE_KEY"}) {
        unsetenv(name);
    }
}

// Works on the platform's MD5 directly, so the expected digests do not depend on
// RegistrationDigest. The upper four bits of a byte come first: 0x5a gives 5a.
std::string Md5Hex(const std::string& bytes) {
    platform::Md5Context md5;
    uint8_t out[16] = {};
    EXPECT_TRUE(md5.Digest(bytes.data(), bytes.size(), out));
    std::string hex;
    const char* digits = "0123456789abcdef";
    for (uint8_t b : out) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// The parts have 10, 10, 10 and 50 digits. A separator, a padded score or a grouped number would
// make the joined text differ from the known 80 digits. 1234567890 still fits a 32-bit int.
TEST(RegistrationRequest, DigestJoinsLoginScorePasswordAndKeyWithoutSeparators) {
    // The 80-digit test block of RFC 1321, cut into the four parts.
    EXPECT_EQ(RegistrationDigest("1234567890", 1234567890, "1234567890",
                                 "12345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    // A negative score is hashed with its sign, as it is sent.
    EXPECT_EQ(RegistrationDigest("a", -5, "b", "k"), Md5Hex("a-5bk"));
}

// Language numbers 0 to 5 have a code. A number outside that range leaves lang empty but keeps the
// parameter, so the rest of the query looks the same.
TEST(RegistrationRequest, UrlCarriesTheEncodedQueryAndTheLanguageCode) {
    const std::string digest = "00112233445566778899aabbccddeeff";
    struct Case {
        std::string login;
        int score;
        int language;
        std::string query;
    } cases[] = {
        {"player_1", 1000, 0, "n=player_1%7C1000%7C" + digest + "&lang=DE"},
        {"x", 5, 1, "n=x%7C5%7C" + digest + "&lang=EN"},
        {"x", 5, 2, "n=x%7C5%7C" + digest + "&lang=FR"},
        {"x", 5, 3, "n=x%7C5%7C" + digest + "&lang=IT"},
        {"x", 5, 4, "n=x%7C5%7C" + digest + "&lang=SP"},
        {"x", 5, 5, "n=x%7C5%7C" + digest + "&lang=RU"},
        {"x", 5, 6, "n=x%7C5%7C" + digest + "&lang="},
        {"x", 5, -1, "n=x%7C5%7C" + digest + "&lang="},
        // Nothing typed on the form needs it, but a login can never change
        // the query's shape.
        {"a b&lang=de#", -7, 1, "n=a%20b%26lang%3Dde%23%7C-7%7C" + digest + "&lang=EN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegistrationUrl("https://scores.test:8443", c.login, c.score, digest, c.language),
                  "https://scores.test:8443/game/score_register.php?" + c.query)
            << c.login << " " << c.language;
    }
}

// The byte C4 has to stay as it is; lower-casing by a Latin-1 locale would turn it into E4 and so
// change the digest.
TEST(RegistrationRequest, LowerCasingTouchesOnlyAToZ) {
    EXPECT_EQ(LowerAscii("PLAYER_1 Az\xC4"), "player_1 az\xC4");
}

// Only the start of the reply counts: 0 or 1 must be followed by a bar, while the three-digit
// codes may be followed by anything, so 2001 is read as 200. Leading blanks are not skipped.
// Whatever matches nothing gives 5, the same result as code 300.
TEST(RegistrationReply, BeginningDecidesTheResult) {
    struct Case {
        std::string reply;
        int result;
    } cases[] = {
        {"0|", 0},
        {"0|12|whatever", 0},
        {"1|", 1},
        {"1|nope", 1},
        {"100", 2},
        {"200", 3},
        {"2001", 3},
        {"201", 4},
        {"300", 5},
        {"501", 6},
        {"", 5},
        {"0", 5},
        {"1", 5},
        {"10", 5},
        {" 0|", 5},
        {"<html>", 5},
        {std::string("\0|", 2), 5},
        {"\xff\xfe", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(RegistrationResult(c.reply), c.result) << c.reply;
}

TEST(RegistrationSecret, WipeOverwritesAndEmpties) {
    std::string secret = "hunter22hunter22hunter22";  // past the small-string buffer
    // Pointer and size are taken before the wipe, because afterwards the string reports a size of
    // 0 and the old bytes could not be found through it.
    const char* bytes = secret.data();
    const size_t size = secret.size();
    WipeSecret(secret);
    EXPECT_TRUE(secret.empty());
    // The buffer is still the string's own, so reading it is defined.
    for (size_t i = 0; i < size; ++i) EXPECT_EQ(bytes[i], '\0');
}

// The variables are cleared on both sides of a test: before it because the machine may have set
// them, after it because the tests set them for the whole process.
class RegistrationSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearNetworkEnvironment(); }
    void TearDown() override { ClearNetworkEnvironment(); }
    // With the closing slash, since the settings reader is given a prefix to which the file's path
    // is joined.
    std::string Base() const { return dir.Path() + "/"; }
    testsupport::TempDir dir;
};

TEST_F(RegistrationSettingsTest, WithoutAFileThereIsNoServerAndTheBuiltInKey) {
    RegistrationSettings s = ReadRegistrationSettings(Base());
    EXPECT_EQ(s.server, "");
    EXPECT_EQ(s.key, kDefaultRegistrationKey);
    ASSERT_EQ(s.key.size(), 36u);
    for (char c : s.key) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
}

TEST_F(RegistrationSettingsTest, FileThenEnvironment) {
    // Covers both comment signs, CR LF line ends, blanks around name and value, an unknown name
    // and a line without an equals sign. The server's closing slash is dropped as well, so that a
    // path starting with a slash can be appended.
    dir.Write("content/score_server.ini",
              "; the score server\r\n# also a comment\r\n  server = http://127.0.0.1:8080/ \r\n"
              "key=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\r\nother=1\r\nnonsense\r\n");
    RegistrationSettings s = ReadRegistrationSettings(Base());
    EXPECT_EQ(s.server, "http://127.0.0.1:8080");
    EXPECT_EQ(s.key, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

    // Both variables win over the file, which is still in place, and they take effect at the next
    // read without any reset.
    setenv("SONNENDECK_SCORE_SERVER", "https://scores.test", 1);
    setenv("SONNENDECK_SCORE_KEY", "envkey", 1);
    s = ReadRegistrationSettings(Base());
    EXPECT_EQ(s.server, "https://scores.test");
    EXPECT_EQ(s.key, "envkey");

    // An empty server variable switches the file's server off; an empty key
    // variable leaves the file's key.
    setenv("SONNENDECK_SCORE_SERVER", "", 1);
    setenv("SONNENDECK_SCORE_KEY", "", 1);
    s = ReadRegistrationSettings(Base());
    EXPECT_EQ(s.server, "");
    EXPECT_EQ(s.key, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

// The real program initialised on the test platform with the generated
// content and the menu entered, the registration form filled in, and the
// real HTTP client in the platform's slot.
class OnlineRegistration : public ::testing::Test {
  protected:
    // Mixed case on purpose: login and password are lower-cased before hashing, the key is not,
    // and a digest over a lower-cased key would not match.
    static constexpr const char* kKey = "0123456789abcdefghijKLMNOPQRSTUVWXYZ";

    void SetUp() override {
        ClearNetworkEnvironment();
        // The skip leaves SetUp before a platform exists, so test is still null when TearDown
        // runs.
        if (!testsupport::LinkGeneratedContent(dir.Path())) GTEST_SKIP() << "no generated content";
        test = testsupport::MakeTestPlatform(dir.Path());
        test->platform.http = platform::MakeCurlHttpClient();
        test->http = nullptr;
        // Time moves on with every poll of the result display.
        test->input->beforeRead = [this]() {
            test->clock->AdvanceMs(16.0);
            ++polls;
        };
        if (test->platform.start) {
            ASSERT_TRUE(test->platform.start());
        }
        // Set once the platform has started. After a skip or a failed start it stays false, and
        // TearDown then leaves the program and the platform alone.
        started = true;
        app.Init(test->platform, screens);
        // Two scores, so that the requests show which one is sent: the digests and queries below
        // contain 1000, the best.
        app.highscores->Insert(1000, "ACE");
        app.highscores->Insert(700, "TWO");
        // Goes straight to the menu without the intro or the language choice, so Enter has to be
        // called by hand.
        app.currentScreen = app.menuScreen;
        app.menuScreen->Enter();
    }

    void TearDown() override {
        if (started) {
            // Takes down in the opposite order of SetUp: the screen is left while the program is
            // still up, then the program shuts down, then the platform stops. A screen without a
            // sound bank is not left.
            if (app.currentScreen && app.currentScreen->soundBank) app.currentScreen->Leave();
            app.Shutdown();
            if (test->platform.stop) test->platform.stop();
        }
        ClearNetworkEnvironment();
    }

    MenuScreen& Menu() { return *static_cast<MenuScreen*>(app.menuScreen); }

    // Replaces the whole file. The settings are read again for each registration, so a test can
    // call this between two submits to change the server.
    void UseServer(const std::string& address) {
        dir.Write("content/score_server.ini",
                  "server=" + address + "\nkey=" + std::string(kKey) + "\n");
    }

    // The form as the player leaves it on submitting.
    int Submit(const std::string& login, const std::string& password) {
        MenuScreen& m = Menu();
        // The complete form state is set on every call, because a failed attempt empties both
        // fields and a successful one closes the form and changes the page.
        m.page = MenuScreen::kNameEntryPage;
        m.formOpen = true;
        m.loginActive = false;
        m.passwordActive = true;
        m.login = login;
        m.password = password;
        // The player dismisses the result at once (a release, then Escape),
        // which keeps these tests short; the full display has its own tests.
        platform::InputSnapshot escape;
        // Queued before the call, since the request and the display of its result both run inside
        // RegisterScoreOnline.
        escape.Key(dik::kEscape);
        test->input->Push(platform::InputSnapshot{});
        test->input->Push(escape);
        return m.RegisterScoreOnline();
    }

    // Loads a second table from disk. It can differ from app.highscores, which shows what the
    // program holds in memory.
    int32_t SavedRegisteredScore() {
        HighscoreTable saved(dir.Path() + "/");
        saved.Load();
        return saved.registeredScore;
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::TestPlatform> test;
    Application app;
    ProgramScreens screens;
    bool started = false;
    int polls = 0;
};

TEST_F(OnlineRegistration, SendsOneSignedGetAndSavesTheRegisteredScore) {
    LoopbackServer server(
        [](Connection& c, const ReceivedRequest&) { c.Send(HttpReply(200, "0|registered\r\n")); });
    UseServer(server.Url(""));
    // Number 3 stands for IT in the query.
    app.textTable->language = 3;

    EXPECT_EQ(Submit("PLAYER_1", "SeCret9"), 0);

    std::vector<ReceivedRequest> got = server.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    // The hashed text is player_1, 1000 and secret9 followed by the key: what was typed as
    // PLAYER_1 and SeCret9 is lower-cased first.
    const std::string digest = Md5Hex("player_11000secret9" + std::string(kKey));
    EXPECT_EQ(got[0].target, "/game/score_register.php?n=player_1%7C1000%7C" + digest + "&lang=IT");
    EXPECT_EQ(got[0].headers["user-agent"], "QOR");
    // The password may take part in the digest but must not be readable in the request.
    EXPECT_EQ(got[0].target.find("secret"), std::string::npos);

    EXPECT_EQ(app.highscores->registeredScore, 1000);
    EXPECT_EQ(SavedRegisteredScore(), 1000);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_FALSE(Menu().formOpen);
    EXPECT_TRUE(Menu().password.empty());
    // Nothing better to register now.
    EXPECT_FALSE(app.highscores->IsTopAboveRegistered());
}

TEST_F(OnlineRegistration, EachReplyGivesItsResultAndOnlySuccessIsSaved) {
    // The body decides, not the HTTP status: 501 in a reply with status 500 still gives 6. A body
    // that is cut off or too large gives 5 although it begins with 0|, so an incomplete reply does
    // not count as a success. Cases without HttpReply write their raw bytes to get a broken
    // response.
    struct Case {
        const char* name;
        std::string raw;  // what the server writes back
        int result;
    } cases[] = {
        {"refused", HttpReply(200, "1|taken"), 1},
        {"code 100", HttpReply(200, "100\n"), 2},
        {"code 200", HttpReply(200, "200"), 3},
        {"code 201", HttpReply(200, "201"), 4},
        {"code 300", HttpReply(200, "300"), 5},
        {"code 501", HttpReply(500, "501"), 6},
        {"empty", HttpReply(200, ""), 5},
        {"error page", HttpReply(404, "<html>not found</html>"), 5},
        {"binary", HttpReply(200, std::string("\0\x01\xff\x80", 4)), 5},
        {"huge", HttpReply(200, "0|" + std::string(200000, 'x')), 5},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\n0|", 5},
        {"no reply", "", 5},
        {"not http", "0|\r\n\r\n", 5},
    };
    for (const Case& c : cases) {
        // A new server for each case, so that the count of requests starts from zero and one
        // submit must mean one request, without a second try.
        LoopbackServer server([&](Connection& conn, const ReceivedRequest&) { conn.Send(c.raw); });
        UseServer(server.Url(""));
        EXPECT_EQ(Submit("abc", "pw"), c.result) << c.name;
        EXPECT_EQ(server.Requests().size(), 1u) << c.name;
        // A failed attempt leaves the form open with both fields empty.
        EXPECT_EQ(Menu().page, MenuScreen::kNameEntryPage) << c.name;
        EXPECT_TRUE(Menu().formOpen) << c.name;
        EXPECT_TRUE(Menu().login.empty() && Menu().password.empty()) << c.name;
        EXPECT_EQ(app.highscores->registeredScore, 0) << c.name;
    }
    // The file is checked once at the end: a score saved by any of the cases would still be there.
    EXPECT_EQ(SavedRegisteredScore(), 0);
}

TEST_F(OnlineRegistration, RedirectsAreFollowedToTheFinalReply) {
    // The redirect has an empty body, which would give 5. The expected 1 can therefore only come
    // from the reply at the new address.
    LoopbackServer server([](Connection& c, const ReceivedRequest& r) {
        if (r.target.rfind("/game/", 0) == 0)
            c.Send(HttpReply(302, "", "Location: /moved/here\r\n"));
        else
            c.Send(HttpReply(200, "1|"));
    });
    UseServer(server.Url(""));
    EXPECT_EQ(Submit("abc", "pw"), 1);
    std::vector<ReceivedRequest> got = server.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].target, "/moved/here");
}

TEST_F(OnlineRegistration, NoServerMeansNoConnectionWithoutARequest) {
    // No settings file at all: the default.
    EXPECT_EQ(Submit("abc", "pw"), kRegistrationNoConnection);

    // A refused connection.
    testsupport::RefusingPort closed;
    UseServer("http://127.0.0.1:" + std::to_string(closed.Port()));
    EXPECT_EQ(Submit("abc", "pw"), kRegistrationNoConnection);

    // A server named in the file but switched off by the environment.
    LoopbackServer server(
        [](Connection& c, const ReceivedRequest&) { c.Send(HttpReply(200, "0|")); });
    UseServer(server.Url(""));
    setenv("SONNENDECK_SCORE_SERVER", "", 1);
    EXPECT_EQ(Submit("abc", "pw"), kRegistrationNoConnection);
    // This server would have answered with a success, so the empty list shows that the request was
    // held back and did not fail on its way.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(SavedRegisteredScore(), 0);
}

TEST_F(OnlineRegistration, ASilentServerIsGivenUpAfterTheTimeOut) {
    LoopbackServer server([](Connection& c, const ReceivedRequest&) {
        // Longer than the client is expected to wait. The success sent afterwards comes too late
        // and must not register the score.
        c.Wait(8000);
        c.Send(HttpReply(200, "0|"));
    });
    UseServer(server.Url(""));
    EXPECT_EQ(Submit("abc", "pw"), kRegistrationNoConnection);
    EXPECT_EQ(app.highscores->registeredScore, 0);
}

TEST_F(OnlineRegistration, TheEnvironmentNamesServerAndKey) {
    LoopbackServer server(
        [](Connection& c, const ReceivedRequest&) { c.Send(HttpReply(200, "0|")); });
    // No settings file is written here. The address ends in a slash, yet the expected target
    // begins with a single one, so the closing slash is dropped from the variable as it is from
    // the file.
    setenv("SONNENDECK_SCORE_SERVER", server.Url("/").c_str(), 1);
    setenv("SONNENDECK_SCORE_KEY", "otherkey", 1);
    EXPECT_EQ(Submit("abc", "pw"), 0);
    std::vector<ReceivedRequest> got = server.Requests();
    ASSERT_EQ(got.size(), 1u);
    // The login and password are followed by the key from the environment: abc, 1000, pw,
    // otherkey. The language is taken from the program because this test does not choose one.
    EXPECT_EQ(got[0].target, "/game/score_register.php?n=abc%7C1000%7C" +
                                 Md5Hex("abc1000pwotherkey") +
                                 "&lang=" + RegistrationLanguageCode(app.textTable->language));
}

}  // namespace
