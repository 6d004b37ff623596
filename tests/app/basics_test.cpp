/*
 * Compares the engine's base helpers and its configuration reader with fixed expectations: a
 * random sequence, formatted error text, the base path cut from a module path, and two flags read
 * from an ini file. The path cases pass plain strings, while the configuration cases write real
 * files into a temporary folder and read them back. Random numbers come from state shared between
 * calls, so that test seeds before each run of draws.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "test_platform.h"

TEST(Rand, FollowsTheRunTimeSequence) {
    // These are the values the Microsoft C runtime's rand gives after srand(1), so a different
    // generator or output range shows at the first draws.
    SeedRand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int e : expected) EXPECT_EQ(Rand(), e);
    // Reseeding starts the same sequence again; another seed gives another one.
    SeedRand(1);
    EXPECT_EQ(Rand(), 41);
    SeedRand(2);
    EXPECT_NE(Rand(), 41);
}

TEST(ErrorText, CutsAt255Characters) {
    // 255 characters is the longest text that passes whole; of the 300 below, the last 45 are
    // dropped.
    std::string exact(255, 'x');
    Error a("%s", exact.c_str());
    EXPECT_EQ(std::string(a.text), exact);

    std::string longer(300, 'y');
    Error b("%s", longer.c_str());
    EXPECT_EQ(std::string(b.text), std::string(255, 'y'));

    Error c("Could not find texture \"%s\" in cache\n", "menu.png");
    EXPECT_STREQ(c.text, "Could not find texture \"menu.png\" in cache\n");
}

TEST(BasePath, CutsBeforeDebugOrRelease) {
    struct Case {
        const char* module;
        char separator;
        const char* expected;
    };
    // Debug takes precedence over Release wherever the two stand, and case counts: with
    // Release\b\Debug the cut is at Debug, though Release is further left. Debugger is cut as
    // well, so a folder name need only begin with the word. With neither word just the file name
    // goes, and a text without a separator is kept whole and gets one appended.
    const Case cases[] = {
        {"C:\\games\\Release\\x\\prog.exe", '\\', "C:\\games\\"},
        {"C:\\games\\release\\prog.exe", '\\', "C:\\games\\release\\"},
        {"C:\\a\\Release\\b\\Debug\\prog.exe", '\\', "C:\\a\\Release\\b\\"},
        {"C:\\a\\Debug\\b\\Release\\prog.exe", '\\', "C:\\a\\"},
        {"C:\\tools\\Debugger\\prog.exe", '\\', "C:\\tools\\"},
        {"prog.exe", '\\', "prog.exe\\"},
        {"/home/p/game/Release/sonnendeck", '/', "/home/p/game/"},
        {"/home/p/game/build/bin/sonnendeck", '/', "/home/p/game/build/bin/"},
        {"/opt/Debug/x/Release/sonnendeck", '/', "/opt/"},
        {"/opt/debug/sonnendeck", '/', "/opt/debug/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeBasePath(c.module, c.separator), c.expected) << c.module;
}

TEST(Config, ReadsFourWordsByPosition) {
    struct Case {
        const char* text;
        int music;
        int video;
    };
    // A first word of [sound] makes the second the music setting, and [video] is then due third;
    // after any other first word it is due second. For "music = 1" the words run [sound], music,
    // =, so = stands where [video] is due and both flags stay 0.
    const Case cases[] = {
        {"[sound]\nmusic=1\n[video]\nvideo=1\n", 1, 1},
        {"[sound]\r\nmusic=1\r\n[video]\r\nvideo=1\r\n", 1, 1},
        {"[sound] music=0 [video] video=1", 0, 1},
        {"[video]\nvideo=1\n", 0, 0},  // the second word is compared with [video]
        {"[sound]\nmusic = 1\n[video]\nvideo=1\n", 0, 0},
        {"[Sound]\nMusic=1\n[video]\nvideo=1\n", 0, 0},
        {"junk\n[video]\nvideo=1\n", 0, 1},  // any first word: video is the second
        {"[sound]\nmusic=1\n", 1, 0},
        {"[sound]\nmusic=1\n[video]\n", 1, 0},
        {"", 0, 0},
        {"\t \n", 0, 0},
        {"[sound]\nmusic=1x\n[video]\nvideo=1\n", 0, 1},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        std::string path = dir.Write("QOR.ini", c.text);
        ConfigFlags flags = ReadConfigFile(path);
        EXPECT_TRUE(flags.opened);
        EXPECT_EQ(flags.musicFlag, c.music) << c.text;
        EXPECT_EQ(flags.videoFlag, c.video) << c.text;
    }
}

TEST(Config, SurvivesMissingBinaryAndHugeFiles) {
    testsupport::TempDir dir;
    // A missing file gives the same zero flags as an empty one; opened is what tells them apart.
    ConfigFlags missing = ReadConfigFile(dir.Path() + "/nothing.ini");
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(missing.musicFlag, 0);
    EXPECT_EQ(missing.videoFlag, 0);

    std::string binary;
    // 37 is odd, so each run of 256 bytes holds every byte value once, zero and line ends
    // included.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>(i * 37));
    ConfigFlags b = ReadConfigFile(dir.Write("bin.ini", binary));
    EXPECT_EQ(b.musicFlag, 0);
    EXPECT_EQ(b.videoFlag, 0);

    // One 10 MB word, and a word whose 256th character starts a keyword: the
    // long word is one word, so its tail is never taken for the next word.
    std::string huge(10 * 1024 * 1024, 'a');
    ConfigFlags h = ReadConfigFile(dir.Write("huge.ini", huge + "\n[video]\nvideo=1\n"));
    EXPECT_EQ(h.musicFlag, 0);
    EXPECT_EQ(h.videoFlag, 1);
    // This first word is not [sound], so music=1 is compared with [video] as the second word and
    // both flags stay 0.
    std::string tail = std::string(255, 'b') + "[sound]";
    ConfigFlags t = ReadConfigFile(dir.Write("tail.ini", tail + " music=1 [video] video=1"));
    EXPECT_EQ(t.musicFlag, 0);
    EXPECT_EQ(t.videoFlag, 0);
}
