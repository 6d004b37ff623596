/*
 * Runs the DirectX version detection against a fake machine on which one chosen step fails, and
 * once against the real SDL platform. The fake answers each capability question by comparing its
 * name with the failing one, and the detection turns those answers into a version, a kind and
 * debug notes. The tables fix which version is left when the steps stop at a given point, for the
 * two system families and for an unreadable system version. The real run needs the platform
 * started first and stopped afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/directx_version.h"
#include "platform/capabilities.h"
#include "platform/message_box.h"

namespace {
// Answers yes to every question but the one named.
struct FakeProbe : platform::CapabilityProbe {
    // Must match a step name used below exactly; a misspelt name makes no step fail, and the probe
    // then answers yes throughout.
    std::string failing;
    bool versionReadable = true;
    int major = 6;
    bool nt = false;
    int finishes = 0;

    bool Answer(const char* step) { return failing != step; }
    // Fills both outputs even when it returns false, so the detection has to go by the result and
    // not by the values.
    bool ReadSystemVersion(int& m, bool& n) override {
        m = major;
        n = nt;
        return versionReadable;
    }
    bool LoadVideoLibrary() override { return Answer("video"); }
    bool FindVideoEntry() override { return Answer("videoEntry"); }
    bool CreateVideoObject() override { return Answer("videoObject"); }
    bool VideoSecondInterface() override { return Answer("video2"); }
    bool LoadInputLibrary() override { return Answer("input"); }
    bool FindInputEntry() override { return Answer("inputEntry"); }
    bool SetCooperation() override { return Answer("coop"); }
    bool CreatePrimarySurface() override { return Answer("surface"); }
    bool SurfaceInterface3() override { return Answer("surface3"); }
    bool SurfaceInterface4() override { return Answer("surface4"); }
    bool CreateMusicObject() override { return Answer("music"); }
    bool FindVideoEntryEx() override { return Answer("videoEntryEx"); }
    bool CreateVideoObjectEx() override { return Answer("videoObjectEx"); }
    void Finish() override { ++finishes; }
};
}  // namespace

TEST(Probe, VersionAndNotesPerFailingStep) {
    struct Case {
        const char* failing;
        uint32_t version;
        uint32_t kind;
        const char* note;
    };
    // The rows follow the order of the steps, and the version is mostly the last one reached:
    // without the input library it stays at 0x200, without the music object at 0x600. Failures at
    // coop and surface are the exception, since they put the version back to 0 but leave the kind
    // at 1. A null note means that the step fails silently.
    const Case cases[] = {
        {"", 0x700, 1, nullptr},
        {"video", 0, 0, "Couldn't LoadLibrary DDraw\r\n"},
        {"videoEntry", 0, 0, nullptr},
        {"videoObject", 0, 0, "Couldn't create DDraw\r\n"},
        {"video2", 0x100, 1, "Couldn't QI DDraw2\r\n"},
        {"input", 0x200, 1, "Couldn't LoadLibrary DInput\r\n"},
        {"inputEntry", 0x200, 1, "Couldn't GetProcAddress DInputCreate\r\n"},
        {"coop", 0, 1, "Couldn't Set coop level\r\n"},
        {"surface", 0, 1, "Couldn't CreateSurface\r\n"},  // the earlier 0x300 is withdrawn
        {"surface3", 0x300, 1, nullptr},
        {"surface4", 0x500, 1, nullptr},
        {"music", 0x600, 1, "Couldn't create CLSID_DirectMusic\r\n"},
        {"videoEntryEx", 0x601, 1, nullptr},
        {"videoObjectEx", 0x601, 1, nullptr},
    };
    for (const Case& c : cases) {
        FakeProbe probe;
        probe.failing = c.failing;
        platform::RecordingDebugSink debug;
        // 99 is no valid answer, so it would show up if the detection returned without writing
        // both outputs, as it must even when the first step fails.
        uint32_t version = 99, kind = 99;
        GetDirectXVersion(probe, debug, &version, &kind);
        EXPECT_EQ(version, c.version) << c.failing;
        EXPECT_EQ(kind, c.kind) << c.failing;
        if (c.note) {
            // Has to be an ASSERT: with no note recorded, reading notes[0] on the next line would
            // be out of range.
            ASSERT_EQ(debug.notes.size(), 1u) << c.failing;
            EXPECT_EQ(debug.notes[0], c.note);
        } else {
            EXPECT_TRUE(debug.notes.empty()) << c.failing;
        }
        EXPECT_GE(probe.finishes, 1) << "what the probe took is given back";
    }
}

TEST(Probe, NtFamilyPaths) {
    struct Case {
        int major;
        const char* failing;
        uint32_t version;
    };
    // Major version 3 gives 0 even with every step succeeding. Major 4 is decided by input alone:
    // 0x300 with it, 0x200 if the library or its entry is missing. Major 5 goes on through the
    // later steps, so a failing surface4 leaves 0x500 just as in the other family.
    const Case cases[] = {{3, "", 0},          {4, "", 0x300},
                          {4, "input", 0x200}, {4, "inputEntry", 0x200},
                          {5, "", 0x700},      {5, "surface4", 0x500}};
    for (const Case& c : cases) {
        FakeProbe probe;
        probe.nt = true;
        probe.major = c.major;
        probe.failing = c.failing;
        platform::RecordingDebugSink debug;
        uint32_t version = 99, kind = 99;
        GetDirectXVersion(probe, debug, &version, &kind);
        EXPECT_EQ(version, c.version) << c.major << " " << c.failing;
        EXPECT_EQ(kind, 2u);
    }
}

TEST(Probe, UnreadableSystemVersion) {
    FakeProbe probe;
    // All the other steps would still succeed, so zeros here show that the detection does not go
    // on to them for an answer.
    probe.versionReadable = false;
    platform::RecordingDebugSink debug;
    uint32_t version = 99, kind = 99;
    GetDirectXVersion(probe, debug, &version, &kind);
    EXPECT_EQ(version, 0u);
    EXPECT_EQ(kind, 0u);
}

TEST(Probe, ThisMachineHasWhatTheGameNeeds) {
    // SDL_VIDEODRIVER=dummy in the test environment: no display is needed.
    ASSERT_TRUE(platform::StartPlatform());
    platform::SdlCapabilityProbe probe;
    platform::RecordingDebugSink debug;
    uint32_t version = 0, kind = 0;
    GetDirectXVersion(probe, debug, &version, &kind);
    // The video subsystem it started stays up for the window: starting it a
    // second time opens a second connection to the display.
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // Stopping comes before the version checks because those need only the copied numbers. The
    // checks since the start are EXPECTs, which do not leave the test, so a failure there cannot
    // skip the stop and leave SDL running for later tests.
    platform::StopPlatform();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(version, kVersionRequired);
    EXPECT_EQ(kind, 1u);
}
