/*
 * Works out a version number and a platform kind by probing one capability after another, stopping
 * at the first that fails. The version is raised as stages pass, so an early exit reports the last
 * stage reached unless the failure withdraws it. Every way out calls the probe's Finish once.
 */
#include "engine/app/directx_version.h"

#include "platform/capabilities.h"
#include "platform/message_box.h"

void GetDirectXVersion(platform::CapabilityProbe& probe, platform::DebugSink& debug,
                       uint32_t* version, uint32_t* platformKind) {
    *version = 0;
    *platformKind = 0;

    int major = 0;
    bool ntFamily = false;
    if (!probe.ReadSystemVersion(major, ntFamily)) {
        probe.Finish();
        return;
    }
    if (ntFamily) {
        *platformKind = 2;
        // Leaves kind 2 with version 0.
        if (major < 4) {
            probe.Finish();
            return;
        }
        if (major == 4) {
            // The old NT line only ever had the input library to check.
            *version = 0x200;
            if (!probe.LoadInputLibrary()) {
                debug.Write("Couldn't LoadLibrary DInput\r\n");
            } else if (!probe.FindInputEntry()) {
                debug.Write("Couldn't GetProcAddress DInputCreate\r\n");
            } else {
                *version = 0x300;
            }
            probe.Finish();
            return;
        }
    } else {
        *platformKind = 1;
    }

    // With withdraw set, the version falls back to 0; otherwise the value reached so far stands. A
    // null note ends the probing silently.
    auto fail = [&](const char* note, bool withdraw) {
        if (withdraw) *version = 0;
        if (note) debug.Write(note);
        probe.Finish();
    };

    // Failing any of the first three video steps also resets the kind, so the caller gets 0 and 0,
    // as when the system version cannot be read.
    if (!probe.LoadVideoLibrary()) {
        *platformKind = 0;
        return fail("Couldn't LoadLibrary DDraw\r\n", true);
    }
    if (!probe.FindVideoEntry()) {
        *platformKind = 0;
        return fail(nullptr, true);
    }
    if (!probe.CreateVideoObject()) {
        *platformKind = 0;
        return fail("Couldn't create DDraw\r\n", true);
    }
    *version = 0x100;
    if (!probe.VideoSecondInterface()) return fail("Couldn't QI DDraw2\r\n", false);
    *version = 0x200;
    if (!probe.LoadInputLibrary()) return fail("Couldn't LoadLibrary DInput\r\n", false);
    if (!probe.FindInputEntry()) return fail("Couldn't GetProcAddress DInputCreate\r\n", false);
    *version = 0x300;
    // This step and the next withdraw the 0x300 already stored, while a failing SurfaceInterface3
    // after them keeps it.
    if (!probe.SetCooperation()) return fail("Couldn't Set coop level\r\n", true);
    if (!probe.CreatePrimarySurface()) return fail("Couldn't CreateSurface\r\n", true);
    if (!probe.SurfaceInterface3()) return fail(nullptr, false);
    *version = 0x500;
    if (!probe.SurfaceInterface4()) return fail(nullptr, false);
    *version = 0x600;
    if (!probe.CreateMusicObject()) return fail("Couldn't create CLSID_DirectMusic\r\n", false);
    *version = 0x601;
    // Either of these two failing leaves 0x601 as the answer.
    if (!probe.FindVideoEntryEx()) return fail(nullptr, false);
    if (!probe.CreateVideoObjectEx()) return fail(nullptr, false);
    *version = 0x700;
    probe.Finish();
}
