/*
 * Plays the program from the intro to quitting with scripted input and registers the best score
 * over a loopback connection on the way. Steps queues clicks, keys and waits; the scenario's poll
 * hook hands them out one by one, as soon as the input pushed before has been used up. The
 * conditions run inside the program's own loop and see its live state. The test then compares the
 * request the server received and the score table on disk with what was typed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/score/highscore_table.h"
#include "frontend/keyboards.h"
#include "frontend/menu_screen.h"
#include "frontend/registration_settings.h"
#include "http_loopback_server.h"
#include "platform/http.h"
#include "platform/input_source.h"
#include "platform/md5.h"
#include "program_scenario.h"
#include "test_platform.h"

using testsupport::Connection;
using testsupport::HttpReply;
using testsupport::LoopbackServer;
using testsupport::ReceivedRequest;

namespace {

// Feeds the program one step at a time: a step runs whenever the scripted
// input has nothing left, pushes its snapshots and says whether it is done.
class Steps {
  public:
    using Step = std::function<bool(Application&, platform::ScriptedInputSource&)>;
    // The hook keeps this object's address, so the object must stay in place for as long as the
    // scenario runs.
    explicit Steps(testsupport::Scenario& scenario) : scenario_(scenario) {
        scenario_.onPoll = [this](int) { Feed(); };
    }
    // Move there, press, hold (the menus act on the held button), release.
    Steps& Click(int x, int y) {
        steps_.push_back([x, y](Application& app, platform::ScriptedInputSource& in) {
            platform::InputSnapshot move;
            // Input moves the cursor by differences, so the distance is worked out when the step
            // runs. At the time of queueing the cursor's later position is not known yet.
            move.Move(x - app.input->cursorX, y - app.input->cursorY);
            in.Push(move);
            platform::InputSnapshot down;
            down.Button(0);
            in.Push(down);
            in.Push(down);
            in.Push({});
            return true;
        });
        return *this;
    }
    // One snapshot with the key down and one without, so that the same key can be pressed again by
    // a later step.
    Steps& Key(int code) {
        steps_.push_back([code](Application&, platform::ScriptedInputSource& in) {
            platform::InputSnapshot down;
            down.Key(code);
            in.Push(down);
            in.Push({});
            return true;
        });
        return *this;
    }
    // An unmet condition pushes an empty snapshot, which gives the program something to read
    // before the condition is tried again. One that is never met ends with the scenario's poll
    // limit.
    Steps& Until(std::function<bool(Application&)> done) {
        steps_.push_back([done](Application& app, platform::ScriptedInputSource& in) {
            if (done(app)) return true;
            in.Push({});
            return false;
        });
        return *this;
    }
    // Clicks the key of the online form that types c.
    Steps& Type(char c) {
        // The underscore has the fixed index 36; other characters take their position in
        // kCharacters and must occur there, since find would otherwise give no usable index.
        int key = c == '_' ? 36 : static_cast<int>(std::string(keyboard::kCharacters).find(c));
        keyboard::KeyRect r = keyboard::SourceRect(key);
        return Click(r.x + keyboard::kLoginOffsetX + r.width / 2,
                     r.y + keyboard::kLoginOffsetY + r.height / 2);
    }

  private:
    // Runs steps until one has pushed input or is not done yet. A wait that is already fulfilled
    // pushes nothing, so the next step follows within the same poll.
    void Feed() {
        Application& app = scenario_.App();
        platform::ScriptedInputSource& in = scenario_.Input();
        while (in.script.empty() && !steps_.empty()) {
            if (!steps_.front()(app, in)) return;
            steps_.pop_front();
        }
    }

    testsupport::Scenario& scenario_;
    std::deque<Step> steps_;
};

// The screen is compared first, because the menu keeps its page number while another screen is
// shown.
std::function<bool(Application&)> OnPage(int page) {
    return [page](Application& app) {
        return app.currentScreen == app.menuScreen &&
               static_cast<MenuScreen*>(app.menuScreen)->page == page;
    };
}

std::string Md5Hex(const std::string& bytes) {
    platform::Md5Context md5;
    uint8_t out[16] = {};
    EXPECT_TRUE(md5.Digest(bytes.data(), bytes.size(), out));
    std::string hex;
    for (uint8_t b : out) {
        hex += "0123456789abcdef"[b >> 4];
        hex += "0123456789abcdef"[b & 15];
    }
    return hex;
}

// From the intro through the language choice to the ranking list, where
// the best score is registered with the form's keyboard against a server
// on 127.0.0.1.
TEST(RegistrationRun, TheBestScoreIsRegisteredFromTheRankingList) {
    // A proxy would catch the loopback request, and the two score variables would override the
    // server file and the built-in key.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY",
                             "SONNENDECK_SCORE_SERVER", "SONNENDECK_SCORE_KEY"}) {
        unsetenv(name);
    }
    testsupport::TempDir dir;
    if (!testsupport::LinkGeneratedContent(dir.Path())) GTEST_SKIP() << "no generated content";
    dir.Write("content/QOR.ini", "[sound]\r\nmusic=0\r\n[video]\r\nvideo=1\r\n");
    {
        // This table is gone before the program starts, so the score of 4321 reaches the program
        // through the files in the test's directory.
        HighscoreTable table(dir.Path() + "/");
        table.Load();
        table.Insert(4321, "ACE");
    }
    LoopbackServer server(
        [](Connection& c, const ReceivedRequest&) { c.Send(HttpReply(200, "0|thanks\n")); });
    // Written once the server exists, because its address is not known earlier.
    dir.Write("content/score_server.ini", "server=" + server.Url("") + "\n");

    testsupport::Scenario scenario(dir.Path());
    scenario.Test().platform.http = platform::MakeCurlHttpClient();
    // Ends a run in which a wait is never fulfilled; HitPollLimit tells it apart from a proper
    // quit.
    scenario.maxPolls = 20000;
    int registeredOnScreen = -1;
    Steps steps(scenario);
    steps
        .Key(dik::kEscape)  // skips the intro
        .Until([](Application& app) { return app.currentScreen == app.languageScreen; })
        .Click(114 + 4 * 97 + 40, 560)  // Spanish
        .Until(OnPage(MenuScreen::kMainPage))
        .Click(600, 500)  // ranking list
        .Until(OnPage(MenuScreen::kRankingPage))
        .Click(600, 100)  // register online
        .Until(OnPage(MenuScreen::kNameEntryPage));
    for (char c : std::string("PLAYER_1")) steps.Type(c);
    steps.Key(dik::kReturn);
    for (char c : std::string("PW7")) steps.Type(c);
    steps.Key(dik::kReturn)
        .Until(OnPage(MenuScreen::kRankingPage))
        .Until([&](Application& app) {
            // Copied while the program is still running, for comparison with the saved value
            // later.
            registeredOnScreen = app.highscores->registeredScore;
            return true;
        })
        .Key(dik::kEscape)  // dismisses the result; a press there would click nothing
        .Click(700, 500)    // back
        .Until(OnPage(MenuScreen::kMainPage))
        .Click(300, 100);  // quit

    EXPECT_EQ(testsupport::RunGame(scenario), 0);
    EXPECT_FALSE(scenario.HitPollLimit());

    std::vector<ReceivedRequest> got = server.Requests();
    ASSERT_EQ(got.size(), 1u);
    // The typed PLAYER_1 and PW7 go into the digest in lower case, joined with the score and the
    // key without separators: player_1, 4321, pw7, then the key.
    const std::string digest = Md5Hex("player_14321pw7" + std::string(kDefaultRegistrationKey));
    EXPECT_EQ(got[0].target, "/game/score_register.php?n=player_1%7C4321%7C" + digest + "&lang=SP");
    EXPECT_EQ(got[0].headers["user-agent"], "QOR");
    EXPECT_EQ(registeredOnScreen, 4321);
    // A fresh table reads the files again, which shows that the registration was saved and not
    // just kept in memory.
    HighscoreTable saved(dir.Path() + "/");
    saved.Load();
    EXPECT_EQ(saved.registeredScore, 4321);
    EXPECT_EQ(saved.entries[0].score, 4321);
}

}  // namespace
