/*
 * Tests how a high score table is kept in memory and in content/score.dat below a base path. The
 * fixture gives each test a fresh temporary folder, and most tests fill a table with Insert, which
 * also saves, then read the raw bytes or load them into a second table. The file is 212 bytes: ten
 * entries of a 16-byte name and a 4-byte score, the registered score, and two check words. Damaged
 * files must come back as an empty table, while the permission tests run their checks in a child
 * process when started as root. The last tests cover the block shuffle and the file path without
 * touching a file.
 */
#include "engine/score/highscore_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/app/application.h"
#include "engine/score/md5_hasher.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

// Lowest byte first on a host of either byte order, since it shifts instead of copying memory:
// 0x01020304 becomes 04 03 02 01.
std::string Le32(uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// Goes from the highest byte down, shifting the earlier ones up. The cast to uint8_t matters where
// char is signed: a byte 0xFE would otherwise widen to 0xFFFFFFFE and overwrite the bits above it.
// The caller makes sure that four bytes follow at.
uint32_t Le32At(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The file of an empty table, built without the table: every byte of the
// block is zero, so the shuffle cannot change it.
std::string EmptyTableFile() {
    std::string block(HighscoreTable::kBlockBytes, '\0');
    uint32_t check[2];
    // The check words are the folded hash of the block and stand behind it, outside the hashed
    // bytes.
    Md5Hasher().HashFolded(block.data(), block.size(), check);
    return block + Le32(check[0]) + Le32(check[1]);
}

class HighscoreTableTest : public ::testing::Test {
  protected:
    // An ofstream creates no folders, so without this WriteFile would fail without a word.
    void SetUp() override { fs::create_directories(base + "content"); }

    // A missing file gives an empty string, just as an empty file does, so tests that care about
    // the difference ask fs::exists.
    std::string ReadFile() const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stream closes at the end of the function, so the bytes are in the file before a test
    // calls Load.
    void WriteFile(const std::string& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A save goes through score.dat.tmp beside the real file; whether it succeeds or not, that
    // file must be gone afterwards.
    bool TempLeftBehind() const { return fs::exists(file + ".tmp"); }

    // A saved table of three players, registered score 700.
    void SaveThreePlayers() const {
        // Not loaded first, so it starts empty and replaces whatever table the file held. The
        // registered score has to be set before the last Insert, because it reaches the file only
        // through Insert's save.
        HighscoreTable table(base);
        table.registeredScore = 700;
        table.Insert(500, "Ines");
        table.Insert(900, "Bodo");
        table.Insert(-3, "Minus");  // below the empty entries: enters nowhere
    }

    // Leaves pendingScore out, because that value is not part of the saved table.
    static void ExpectEmpty(const HighscoreTable& table) {
        for (const auto& entry : table.entries) {
            EXPECT_EQ(entry.name, "");
            EXPECT_EQ(entry.score, 0);
        }
        EXPECT_EQ(table.registeredScore, 0);
    }

    // The order of these three matters: members are initialised as declared, and base needs dir,
    // as file needs base.
    testsupport::TempDir dir;
    std::string base = dir.Path() + "/";
    std::string file = base + "content/score.dat";
};

TEST_F(HighscoreTableTest, ConstructorTouchesNoFile) {
    HighscoreTable table(base);
    EXPECT_EQ(table.pendingScore, -1);
    EXPECT_EQ(table.checkValue[0], 0u);
    EXPECT_EQ(table.checkValue[1], 0u);
    ExpectEmpty(table);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(HighscoreTableTest, MissingFileIsReplacedByAnEmptyTable) {
    HighscoreTable table(base);
    table.Load();
    ExpectEmpty(table);
    EXPECT_FALSE(table.IsTopAboveRegistered());
    // A tie with the tenth entry is enough, so even 0 qualifies for an empty table.
    EXPECT_TRUE(table.Qualifies(0));
    EXPECT_EQ(ReadFile(), EmptyTableFile());
    EXPECT_FALSE(TempLeftBehind());
}

TEST_F(HighscoreTableTest, FileHoldsTheTableInPlainLittleEndianForm) {
    HighscoreTable table(base);
    table.registeredScore = 0x01020304;
    // Written straight into the array, so that a negative score stands between empty entries,
    // where Insert would not put it. The Insert below takes place 0 and moves it to entry 2, at
    // byte 2 * 20 = 40.
    table.entries[1] = {"Low", -2};
    table.Insert(0x11223344, "ABCDEFGHIJKLMNOPQRSTU");  // 21 characters

    const std::string bytes = ReadFile();
    ASSERT_EQ(bytes.size(), 212u);
    // The name fills its field to the last byte, so the file holds no terminating zero for it; the
    // score follows at once at byte 16.
    EXPECT_EQ(bytes.substr(0, 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Le32At(bytes, 16), 0x11223344u);
    EXPECT_EQ(bytes.substr(20, 16), std::string(16, '\0'));  // the old entry 0, moved down
    EXPECT_EQ(bytes.substr(40, 16), std::string("Low") + std::string(13, '\0'));
    // -2 in two's complement, at 40 + 16.
    EXPECT_EQ(Le32At(bytes, 56), 0xFFFFFFFEu);
    EXPECT_EQ(bytes.substr(60, 140), std::string(140, '\0'));  // seven empty entries
    EXPECT_EQ(Le32At(bytes, 200), 0x01020304u);
    EXPECT_EQ(Le32At(bytes, 204), table.checkValue[0]);
    EXPECT_EQ(Le32At(bytes, 208), table.checkValue[1]);
    // The long name stays whole in memory until the next start.
    EXPECT_EQ(table.entries[0].name, "ABCDEFGHIJKLMNOPQRSTU");

    HighscoreTable reloaded(base);
    reloaded.Load();
    EXPECT_EQ(reloaded.entries[0].name, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(reloaded.entries[2].name, "Low");
    EXPECT_EQ(reloaded.entries[2].score, -2);
    EXPECT_EQ(reloaded.registeredScore, 0x01020304);
}

TEST_F(HighscoreTableTest, SavedTableLoadsBackUnchanged) {
    SaveThreePlayers();
    const std::string saved = ReadFile();

    HighscoreTable table(base);
    table.Load();
    EXPECT_EQ(table.entries[0].name, "Bodo");
    EXPECT_EQ(table.entries[0].score, 900);
    EXPECT_EQ(table.entries[1].name, "Ines");
    EXPECT_EQ(table.entries[1].score, 500);
    for (int i = 2; i < 10; ++i) EXPECT_EQ(table.entries[i].name, "");
    EXPECT_EQ(table.registeredScore, 700);
    EXPECT_EQ(table.pendingScore, -1);
    EXPECT_TRUE(table.IsTopAboveRegistered());
    EXPECT_EQ(ReadFile(), saved);  // a good file is not rewritten
}

// A file of a table as this program wrote it in its first release. Its check
// value must stay valid for good: if this fails, the shuffle's seed, count
// or generator changed and every player's table would be thrown away.
TEST_F(HighscoreTableTest, KeepsAcceptingFilesOfEarlierVersions) {
    // The names are padded to 16 bytes: 11 + 5 and 3 + 13.
    std::string bytes = std::string("Krautlinger") + std::string(5, '\0') + Le32(123456) +
                        std::string("Oma") + std::string(13, '\0') + Le32(4711);
    // Eight empty entries make the 160 zeros. The check words are literals on purpose: computed
    // here with the current code, they would follow a change of the shuffle and the test would
    // still pass.
    bytes += std::string(160, '\0') + Le32(4711) + Le32(0x0AC3C62Bu) + Le32(0xA2C5296Au);
    ASSERT_EQ(bytes.size(), 212u);
    WriteFile(bytes);

    HighscoreTable table(base);
    table.Load();
    EXPECT_EQ(table.entries[0].name, "Krautlinger");
    EXPECT_EQ(table.entries[0].score, 123456);
    EXPECT_EQ(table.entries[1].name, "Oma");
    EXPECT_EQ(table.registeredScore, 4711);
    // Load rewrites a file it rejects, so unchanged bytes show that this one was accepted.
    EXPECT_EQ(ReadFile(), bytes);
}

TEST_F(HighscoreTableTest, AnyChangedByteResetsTheTableAtTheNextLoad) {
    SaveThreePlayers();
    const std::string good = ReadFile();
    // A name, a score, an empty entry, the registered score, both check words.
    for (size_t offset : {0u, 17u, 150u, 200u, 204u, 211u}) {
        std::string altered = good;
        // Flipping one bit is certain to change the byte. At offset 17, the second byte of Bodo's
        // score, 900 (0x0384) becomes 644 (0x0284). Each round starts from a new copy of the good
        // file, so the changes do not add up.
        altered[offset] = static_cast<char>(altered[offset] ^ 0x01);
        WriteFile(altered);

        HighscoreTable table(base);
        table.Load();
        SCOPED_TRACE(offset);
        ExpectEmpty(table);
        EXPECT_EQ(ReadFile(), EmptyTableFile());
    }
}

TEST_F(HighscoreTableTest, WronglySizedOrRandomFilesAreReset) {
    std::string random(212, '\0');
    uint32_t x = 12345;
    // A fixed start value gives the same bytes on every run. The top byte is taken because the low
    // bits of such a generator repeat after short periods.
    for (char& c : random) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    // Too short, too long, or the right size with check words that do not fit. The empty table
    // with one byte more is correct in its first 212 bytes, so only its length gives it away.
    const std::string cases[] = {"", std::string(211, 'x'), EmptyTableFile() + "x",
                                 EmptyTableFile().substr(0, 211), random};
    for (const std::string& content : cases) {
        SaveThreePlayers();  // a table to lose, so a reset is visible
        WriteFile(content);
        HighscoreTable table(base);
        table.Load();
        SCOPED_TRACE(content.size());
        ExpectEmpty(table);
        EXPECT_EQ(ReadFile(), EmptyTableFile());
        EXPECT_FALSE(TempLeftBehind());
    }
}

TEST_F(HighscoreTableTest, ZeroByteInsideANameDoesNotSurviveLoading) {
    {
        // Serialize copies the zero, so the file is consistent as written.
        HighscoreTable table(base);
        // The length 3 is needed: built from the literal alone, the string would end at the zero.
        table.Insert(300, std::string("A\0B", 3));
    }
    // Makes sure the zero really reached the file; otherwise the reset below would prove nothing
    // about it.
    ASSERT_EQ(ReadFile().substr(0, 4), std::string("A\0B\0", 4));

    HighscoreTable table(base);
    table.Load();
    // The whole table is given up, the score of 300 included, not just the odd name.
    ExpectEmpty(table);
    EXPECT_EQ(ReadFile(), EmptyTableFile());
}

TEST_F(HighscoreTableTest, FolderInPlaceOfTheFileIsLeftAlone) {
    fs::create_directories(file);
    HighscoreTable table(base);
    table.Load();
    ExpectEmpty(table);
    // The entry is placed and pendingScore cleared in memory even though nothing can be saved.
    table.Insert(50, "Karl");  // saving is skipped silently as well
    EXPECT_EQ(table.entries[0].name, "Karl");
    EXPECT_EQ(table.pendingScore, -1);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(TempLeftBehind());
}

// Runs check as an ordinary user: root may write to a read-only file.
bool RunUnprivileged(const std::function<bool()>& check, bool& skipped) {
    skipped = false;
    // Without root the file modes already apply, so the check runs in this process.
    if (geteuid() != 0) return check();
    // Dropping root cannot be undone, so a child does it and the test process keeps its rights for
    // the later steps.
    pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. Exit
        // code 77 reports that the drop was refused.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
        // _exit keeps the child from returning into the test runner and from flushing output
        // buffers copied from the parent. The exit code is all that comes back, so a check must
        // return its verdict; an EXPECT failing in the child would not be counted here.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal counts as a failed check, not as a
    // skip. Testing child first matters, since waitpid with -1 would wait for any child.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    skipped = WEXITSTATUS(status) == 77;
    return WEXITSTATUS(status) == 0;
}

TEST_F(HighscoreTableTest, ReadOnlyFileIsReadButNeverRewritten) {
    SaveThreePlayers();
    const std::string good = ReadFile();
    // The folder is writable, so only the file's own mode can stop a save.
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(base + "content", fs::perms::all);
    // A rename needs write permission for the folder only, so replacing the file through a
    // temporary one would succeed despite this mode. The table has to respect the mode itself.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    bool skipped = false;
    bool ok = RunUnprivileged(
        [&] {
            HighscoreTable table(base);
            table.Load();
            if (table.entries[0].name != "Bodo") return false;
            table.Insert(1000, "Neu");
            // The new entry lives on in memory, while file and folder stay as they were.
            return table.entries[0].name == "Neu" && table.pendingScore == -1 &&
                   ReadFile() == good && !TempLeftBehind();
        },
        skipped);
    if (skipped) GTEST_SKIP() << "cannot drop root privileges here";
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadFile(), good);
}

TEST_F(HighscoreTableTest, ReadOnlyFolderWithAWritableFileIsRewrittenInPlace) {
    SaveThreePlayers();
    // Installed read-only, but with a table every player may write.
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    // Without write permission here no temporary file can be created, so the save has to go
    // directly into score.dat. The execute bits are still needed to reach the file at all.
    fs::permissions(base + "content", fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);

    bool skipped = false;
    bool ok = RunUnprivileged(
        [&] {
            HighscoreTable table(base);
            table.Load();
            if (table.entries[0].name != "Bodo") return false;
            table.Insert(1000, "Neu");
            HighscoreTable reloaded(base);
            reloaded.Load();
            return reloaded.entries[0].name == "Neu" && reloaded.entries[1].name == "Bodo" &&
                   reloaded.registeredScore == 700 && ReadFile().size() == 212 && !TempLeftBehind();
        },
        skipped);
    // Gives the folder its write permission back so its files can be deleted again. It stands
    // before GTEST_SKIP, which leaves the test.
    fs::permissions(base + "content", fs::perms::all);
    if (skipped) GTEST_SKIP() << "cannot drop root privileges here";
    EXPECT_TRUE(ok);

    // Reads in the parent what the child saved, or what the check itself saved when no child was
    // needed.
    HighscoreTable reloaded(base);
    reloaded.Load();
    EXPECT_EQ(reloaded.entries[0].name, "Neu");
    EXPECT_EQ(reloaded.entries[0].score, 1000);
}

TEST_F(HighscoreTableTest, SaveInterruptedBeforeTheRenameKeepsThePreviousTable) {
    SaveThreePlayers();
    const std::string good = ReadFile();

    HighscoreTable table(base);
    table.Load();
    std::string written;
    // The hook runs when the temporary file is complete but has not yet replaced the real one;
    // returning false abandons the save there. The contents are copied now because the temporary
    // file is removed afterwards.
    table.beforeReplace = [&] {
        std::ifstream in(file + ".tmp", std::ios::binary);
        written = std::string(std::istreambuf_iterator<char>(in), {});
        return false;
    };
    table.Insert(5000, "Crash");
    // Also shows that the hook was called, since written would otherwise be empty.
    ASSERT_EQ(written.size(), 212u);  // the new table was complete on disk
    EXPECT_EQ(written.substr(0, 5), "Crash");
    EXPECT_EQ(ReadFile(), good);
    EXPECT_FALSE(TempLeftBehind());

    HighscoreTable reloaded(base);
    reloaded.Load();
    EXPECT_EQ(reloaded.entries[0].name, "Bodo");
    EXPECT_EQ(reloaded.registeredScore, 700);
}

TEST_F(HighscoreTableTest, SaveReplacesAStaleTemporaryFileAndKeepsTheFileMode) {
    SaveThreePlayers();
    // Narrower than what a new file gets under a usual umask, so a save that lost the old mode
    // would show.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    {
        std::ofstream stale(file + ".tmp", std::ios::binary);
        // Longer than the 212 bytes of a table, so a save that did not truncate it would leave a
        // tail behind and the file would be rejected on reload.
        stale << std::string(4096, 'z');  // left by a crash
    }
    HighscoreTable table(base);
    table.Load();
    table.Insert(10, "Oma");
    EXPECT_FALSE(TempLeftBehind());

    HighscoreTable reloaded(base);
    reloaded.Load();
    // 10 ranks behind Bodo's 900 and Ines' 500 but before the empty entries.
    EXPECT_EQ(reloaded.entries[2].name, "Oma");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(HighscoreTableTest, InsertPlacesScoresAndAlwaysSaves) {
    HighscoreTable table(base);
    table.Load();
    for (int i = 0; i < 10; ++i) table.Insert(100 * (10 - i), "P" + std::to_string(i));
    // P0 1000, P1 900, ... P9 100.

    table.pendingScore = 700;
    // P3 holds 100 * (10 - 3) = 700. The newcomer takes its place 3, and P3 to P8 move down by
    // one.
    table.Insert(700, "Same");  // above the older 700
    EXPECT_EQ(table.entries[3].name, "Same");
    EXPECT_EQ(table.entries[4].name, "P3");
    EXPECT_EQ(table.entries[9].name, "P8");  // P9 fell out
    EXPECT_EQ(table.pendingScore, -1);

    // With P9 gone, the tenth score is P8's 200.
    EXPECT_FALSE(table.Qualifies(199));
    EXPECT_TRUE(table.Qualifies(200));  // equal to the tenth
    EXPECT_TRUE(table.Qualifies(5000));

    const std::string before = ReadFile();
    // With the file removed, its return proves that the next Insert saves even though the table
    // stays the same.
    fs::remove(file);
    table.pendingScore = 150;
    table.Insert(150, "Low");  // enters nowhere, but the file is written
    EXPECT_EQ(table.pendingScore, -1);
    EXPECT_EQ(table.entries[9].name, "P8");
    EXPECT_EQ(ReadFile(), before);

    table.Insert(2000, "Top");
    EXPECT_EQ(table.entries[0].name, "Top");
    EXPECT_EQ(table.entries[1].name, "P0");
}

TEST_F(HighscoreTableTest, TopAboveRegisteredComparesSigned) {
    HighscoreTable table(base);
    EXPECT_FALSE(table.IsTopAboveRegistered());  // 0 > 0
    table.registeredScore = -1;
    // Compared as unsigned, -1 would be the largest value and 0 would not be above it.
    EXPECT_TRUE(table.IsTopAboveRegistered());
    table.entries[0].score = 40;
    table.registeredScore = 40;
    // An equal score is not above; only a higher one counts.
    EXPECT_FALSE(table.IsTopAboveRegistered());
    // Clears both scores, so the comparison is 0 > 0 again, and writes the empty table to the
    // file.
    table.Reset();
    EXPECT_FALSE(table.IsTopAboveRegistered());
    EXPECT_EQ(ReadFile(), EmptyTableFile());
}

TEST_F(HighscoreTableTest, QualifiesComparesSigned) {
    HighscoreTable table(base);
    // Puts the tenth score below zero: a tie at -10 still qualifies, one point less does not.
    for (auto& entry : table.entries) entry.score = -10;
    EXPECT_TRUE(table.Qualifies(-10));
    EXPECT_FALSE(table.Qualifies(-11));
}

TEST(HighscoreShuffle, PermutesTheBlock) {
    HighscoreTable table("/nonexistent/");
    // The block has 204 bytes, so each gets a value of its own, which tells after the shuffle
    // where it came from.
    for (size_t i = 0; i < HighscoreTable::kBlockBytes; ++i)
        table.block[i] = static_cast<uint8_t>(i);
    table.ShuffleBlock();
    uint8_t first[HighscoreTable::kBlockBytes];
    std::copy(std::begin(table.block), std::end(table.block), first);

    int moved = 0;
    for (size_t i = 0; i < HighscoreTable::kBlockBytes; ++i) moved += first[i] != i;
    EXPECT_GT(moved, 150);
    // Sorting must bring back 0, 1, 2 and so on; a byte lost or doubled by the shuffle would leave
    // a gap.
    std::sort(std::begin(table.block), std::end(table.block));
    for (size_t i = 0; i < HighscoreTable::kBlockBytes; ++i) ASSERT_EQ(table.block[i], i);

    // Each shuffle seeds afresh, so the same block always shuffles the same way.
    for (size_t i = 0; i < HighscoreTable::kBlockBytes; ++i)
        table.block[i] = static_cast<uint8_t>(i);
    table.ShuffleBlock();
    EXPECT_TRUE(std::equal(std::begin(first), std::end(first), std::begin(table.block)));
}

TEST(HighscoreTablePath, FollowsTheApplicationsBasePath) {
    Application app;
    app.basePath = "/games/deck/";
    // Gets neither a path nor the application, yet must find the base path set above. The base
    // ends in a slash, as content/score.dat is appended to it.
    HighscoreTable table;
    EXPECT_EQ(table.FilePath(), "/games/deck/content/score.dat");
    EXPECT_EQ(HighscoreTable("/tmp/x/").FilePath(), "/tmp/x/content/score.dat");
}

}  // namespace
