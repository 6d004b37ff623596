#pragma once

// The keys the screens read, by the codes Input::keys is indexed with:
// DirectInput key codes, which are PC set-1 scan codes with 0x80 added for
// the keys with the E0 prefix. They name key positions, not letters, so the
// key in the position of the US "M" is kM on every layout. The platform
// reports these same codes; a test holds its key map to this list.
namespace dik {
constexpr int kEscape = 0x01;
constexpr int k1 = 0x02;
constexpr int k2 = 0x03;
constexpr int k3 = 0x04;
constexpr int k4 = 0x05;
constexpr int k5 = 0x06;
constexpr int k0 = 0x0B;
constexpr int kMinus = 0x0C;
constexpr int kBackspace = 0x0E;
constexpr int kTab = 0x0F;
constexpr int kQ = 0x10;
constexpr int kW = 0x11;
constexpr int kE = 0x12;
constexpr int kR = 0x13;
constexpr int kT = 0x14;
constexpr int kY = 0x15;
constexpr int kU = 0x16;
constexpr int kI = 0x17;
constexpr int kO = 0x18;
constexpr int kP = 0x19;
constexpr int kReturn = 0x1C;
constexpr int kLeftCtrl = 0x1D;
constexpr int kA = 0x1E;
constexpr int kS = 0x1F;
constexpr int kD = 0x20;
constexpr int kF = 0x21;
constexpr int kG = 0x22;
constexpr int kH = 0x23;
constexpr int kJ = 0x24;
constexpr int kK = 0x25;
constexpr int kL = 0x26;
constexpr int kLeftShift = 0x2A;
constexpr int kZ = 0x2C;
constexpr int kX = 0x2D;
constexpr int kC = 0x2E;
constexpr int kV = 0x2F;
constexpr int kB = 0x30;
constexpr int kN = 0x31;
constexpr int kM = 0x32;
constexpr int kPeriod = 0x34;
constexpr int kRightShift = 0x36;
constexpr int kSpace = 0x39;
constexpr int kF1 = 0x3B;
constexpr int kF10 = 0x44;
constexpr int kNumpadEnter = 0x9C;
constexpr int kUp = 0xC8;
constexpr int kLeft = 0xCB;
constexpr int kRight = 0xCD;
constexpr int kDown = 0xD0;
constexpr int kDelete = 0xD3;
}  // namespace dik
