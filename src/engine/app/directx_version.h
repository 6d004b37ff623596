#pragma once
#include <cstdint>

namespace platform {
class CapabilityProbe;
class DebugSink;
}  // namespace platform

// The version values the probe reports (high byte major, low byte minor).
constexpr uint32_t kVersionNone = 0x000;
constexpr uint32_t kVersionRequired = 0x700;

// Probes the system's capabilities step by step and reports the release
// level they amount to; the program refuses to run below kVersionRequired.
// platformKind: 0 unknown, 1 a system outside the NT family, 2 NT family.
void GetDirectXVersion(platform::CapabilityProbe& probe, platform::DebugSink& debug,
                       uint32_t* version, uint32_t* platformKind);
