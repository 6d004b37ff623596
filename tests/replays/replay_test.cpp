// Whole games replayed from the language screen to the program's end, each
// summary compared with the one kept under expected/. A commit that changes
// the game's behaviour on purpose rewrites them with
//   SONNENDECK_REWRITE_REPLAYS=1 ctest -R Replay
// and says why in its message.
#include "replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replays.h"

namespace {

std::string ExpectedPath(const std::string& name) {
    return std::string(SONNENDECK_SOURCE_DIR) + "/tests/replays/expected/" + name + ".txt";
}

bool Rewriting() {
    const char* v = std::getenv("SONNENDECK_REWRITE_REPLAYS");
    return v && std::string(v) == "1";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines only one side has, in order: "-" kept, "+" now.
std::string Diff(const std::string& kept, const std::string& now) {
    const std::vector<std::string> a = Lines(kept), b = Lines(now);
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream out;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
        } else if (j == b.size() || (i < a.size() && common[i + 1][j] >= common[i][j + 1])) {
            out << "- " << a[i++] << "\n";
        } else {
            out << "+ " << b[j++] << "\n";
        }
    }
    return out.str();
}

// The summary against its kept file, or the file rewritten.
testing::AssertionResult MatchesExpected(const std::string& name, const std::string& summary) {
    const std::string path = ExpectedPath(name);
    if (Rewriting()) {
        std::ofstream(path, std::ios::binary) << summary;
        return testing::AssertionSuccess() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return testing::AssertionFailure() << "no kept summary " << path;
    std::ostringstream kept;
    kept << in.rdbuf();
    if (kept.str() == summary) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << name << " differs from " << path << ":\n"
           << Diff(kept.str(), summary) << "(SONNENDECK_REWRITE_REPLAYS=1 rewrites it)";
}

// A replay that ran to the program's end by its own steps.
testing::AssertionResult RanThrough(const replay::Result& r) {
    if (r.exitCode != 0) return testing::AssertionFailure() << "exit code " << r.exitCode;
    if (r.hitPollLimit) return testing::AssertionFailure() << "stopped at the poll limit";
    if (!r.finished) return testing::AssertionFailure() << "not every step was taken";
    return testing::AssertionSuccess();
}

class Replay : public ::testing::Test {
  protected:
    replay::Result Play(const replay::Script& script) {
        replay::Result r = replay::Run(script);
        if (r.summary.empty()) return r;
        EXPECT_TRUE(RanThrough(r)) << r.summary;
        return r;
    }
};

TEST_F(Replay, TwoStagesAreCompletedAndTheSameGameComesTwice) {
    const replay::Result first = Play(replays::TwoStages());
    if (first.summary.empty()) GTEST_SKIP() << "no generated content";
    EXPECT_GE(first.facts.stage, 2);
    EXPECT_GE(first.facts.missions, 2);
    EXPECT_FALSE(first.facts.escaped);
    EXPECT_TRUE(MatchesExpected("two-stages", first.summary));
    const replay::Result second = Play(replays::TwoStages());
    EXPECT_EQ(second.summary, first.summary) << Diff(first.summary, second.summary);
}

TEST_F(Replay, AllWeaponsAreEarnedInPlayAndUsedAndAPauseIsResumed) {
    const replay::Result r = Play(replays::AllWeapons());
    if (r.summary.empty()) GTEST_SKIP() << "no generated content";
    for (int w = 0; w < kWeaponCount; ++w) {
        SCOPED_TRACE(w);
        if (w > 0) {
            EXPECT_TRUE(r.facts.earned[w]);
        }
        EXPECT_GT(r.facts.shots[w], 0);
    }
    EXPECT_EQ(r.facts.pauses, 1);
    // The pause track played, and the level track again after it.
    auto started = [&r](const std::string& name) {
        auto it = r.facts.started.find(name);
        return it == r.facts.started.end() ? 0 : it->second;
    };
    EXPECT_EQ(started("pause.ogg"), 1);
    EXPECT_EQ(started("level01.ogg"), 2);
    EXPECT_TRUE(MatchesExpected("all-weapons", r.summary));
}

TEST_F(Replay, EscapeMidwayLeavesForTheRankingListWithoutAScore) {
    const replay::Result r = Play(replays::EscapeMidway());
    if (r.summary.empty()) GTEST_SKIP() << "no generated content";
    EXPECT_TRUE(r.facts.escaped);
    EXPECT_EQ(r.facts.pendingScore, 0);
    EXPECT_EQ(r.facts.menuPage, 1);  // the ranking list
    EXPECT_TRUE(MatchesExpected("escape-midway", r.summary));
}

TEST_F(Replay, AQualifyingScoreIsTypedIntoTheTableAndSaved) {
    const replay::Script script = replays::Qualifying();
    const replay::Result r = Play(script);
    if (r.summary.empty()) GTEST_SKIP() << "no generated content";
    EXPECT_FALSE(r.facts.escaped);
    EXPECT_EQ(r.facts.menuPage, 3);  // the name entry
    EXPECT_EQ(r.facts.pendingScore, r.facts.score);
    // The name with the game's score, among the table's old entries, which
    // keep their order.
    int found = 0;
    std::vector<std::pair<std::string, int>> others;
    for (const auto& [name, score] : r.table) {
        if (name == script.typedName) {
            ++found;
            EXPECT_EQ(score, r.facts.score);
        } else {
            others.emplace_back(name, score);
        }
    }
    EXPECT_EQ(found, 1);
    std::vector<std::pair<std::string, int>> expected(script.table.begin(), script.table.end() - 1);
    EXPECT_EQ(others, expected);  // the last one dropped out
    EXPECT_TRUE(MatchesExpected("qualifying", r.summary));
}

// Each frame rate makes a game of its own, the same every time.
class ReplayAtFrameRate : public Replay, public ::testing::WithParamInterface<double> {};

TEST_P(ReplayAtFrameRate, TheSameGameComesTwice) {
    replay::Script script = replays::TwoStages();
    script.fps = GetParam();
    const replay::Result first = Play(script);
    if (first.summary.empty()) GTEST_SKIP() << "no generated content";
    EXPECT_GE(first.facts.stage, 2);
    const replay::Result second = Play(script);
    EXPECT_EQ(second.summary, first.summary) << Diff(first.summary, second.summary);
}

INSTANTIATE_TEST_SUITE_P(Rates, ReplayAtFrameRate, ::testing::Values(30.0, 144.0));

// The replays draw only the frames that may be a game's last; drawing all
// of them changes nothing the game does.
TEST_F(Replay, DrawingEveryFrameChangesNothing) {
    replay::Script script = replays::EscapeMidway();
    script.escapeAt = 8.0;
    const replay::Result sparse = Play(script);
    if (sparse.summary.empty()) GTEST_SKIP() << "no generated content";
    script.drawEveryFrame = true;
    const replay::Result full = Play(script);
    EXPECT_EQ(full.summary, sparse.summary) << Diff(sparse.summary, full.summary);
    EXPECT_NE(sparse.facts.lastGameFrame, "overdrawn");
}

}  // namespace
