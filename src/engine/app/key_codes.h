#pragma once
#include "platform/input_source.h"

// Key codes for the screens, as Input's keys are indexed.
namespace dik {
using namespace ::platform::dik;
constexpr int k2 = 0x03;
constexpr int k3 = 0x04;
constexpr int k4 = 0x05;
constexpr int k5 = 0x06;
}  // namespace dik
