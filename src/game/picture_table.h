#pragma once
// What the game's pictures must hold, written once for the game, the content
// generator and the content checks: the animation table (the frame sets cut
// from the sheets), the sizes the pictures are drawn at, where the masks
// stand, the layers' tiles and the HUD's cells. It includes nothing, so that
// the generator and the checks can use it without the engine.

// Frame sets that code and tables name; the props (69 to 230) go by number.
// A walker kind's skin k uses its main set + k and its alternate set + k.
namespace set {
constexpr int kPummelMain = 0;  // walker kind C, three skins
constexpr int kPummelAlt = 3;
constexpr int kChicaMain = 6;  // kind A, six skins
constexpr int kChicaAlt = 12;
constexpr int kHundMain = 18;  // kind I, six skins: three short dogs, then three tall ones
constexpr int kHundAlt = 24;
constexpr int kMachoMain = 30;  // kind E, four skins
constexpr int kMachoAlt = 34;
constexpr int kKarlMain = 38;  // kind B, three skins
constexpr int kKarlAlt = 41;
constexpr int kOmaMain = 44;  // kind D, three skins
constexpr int kOmaAlt = 47;
constexpr int kCookMain = 50;
constexpr int kCookAlt = 51;
constexpr int kBarkeeperMain = 52;
constexpr int kBarkeeperAlt = 53;
constexpr int kRatteMain = 54;  // kind G
constexpr int kRatteAlt = 55;
constexpr int kMoeweMain = 56;  // kind F, the seagulls
constexpr int kMoeweAlt = 57;
constexpr int kVogelGruenMain = 58;  // kind H
constexpr int kVogelGruenAlt = 59;
constexpr int kCameraFlash = 60;
constexpr int kHeart = 61;
constexpr int kBubbles = 62;
constexpr int kSplash = 63;
constexpr int kPuff0 = 64;  // puffs 0 to 4 are sets 64 to 68
constexpr int kFirstProp = 69;
constexpr int kLastProp = 230;
constexpr int kGoatMain = 231;
constexpr int kGoatAlt = 232;
constexpr int kSpiderMain = 233;
constexpr int kSpiderAlt = 234;
constexpr int kMirror2Alt = 235;
constexpr int kMirror1Alt = 236;
constexpr int kMirror1Main = 237;
constexpr int kMirror2Main = 238;
constexpr int kKebabSpit = 239;
constexpr int kPumpMain = 240;
constexpr int kPumpAlt = 241;
constexpr int kSharkFinMain = 242;
constexpr int kSharkFinAlt = 243;  // the same frames as the main set
constexpr int kMotorboat = 244;
constexpr int kWaterSkier = 245;
constexpr int kWindmillBlade = 246;
constexpr int kMaskPillar1 = 247;
constexpr int kMaskPillar2 = 248;
constexpr int kMaskBush = 249;
constexpr int kMaskFincaBush = 250;
constexpr int kMaskPalm = 251;
constexpr int kMaskFence = 252;
constexpr int kCount = 253;
}  // namespace set

namespace picture {

// The arguments of one FrameSet: count frames of width x height cut from the
// sheet left to right from (x0, y0), a frame that would not fit in its row
// starting the next row at x 0. Width or height 0 take the sheet's own.
struct FrameSetRow {
    const char* sheet;  // the file name, as the texture cache knows it
    int count;
    int width, height;
    int x0, y0;
};

// clang-format off
constexpr FrameSetRow kAnimationTable[set::kCount] = {
    // Characters and animals: the walk or idle cycle (main) and the reaction (alternate).
    {"pummel1.png", 8, 128, 142, 0, 0},          // 0 walker kind C, main, skin 0
    {"pummel2.png", 8, 128, 142, 0, 0},          // 1 walker kind C, main, skin 1
    {"pummel3.png", 8, 128, 142, 0, 0},          // 2 walker kind C, main, skin 2
    {"pummel1.png", 8, 128, 142, 0, 284},        // 3 walker kind C, alternate, skin 0
    {"pummel2.png", 8, 128, 142, 0, 284},        // 4 walker kind C, alternate, skin 1
    {"pummel3.png", 8, 128, 142, 0, 284},        // 5 walker kind C, alternate, skin 2
    {"chica1.png", 8, 128, 256, 0, 0},           // 6 walker kind A, main, skin 0
    {"chica2.png", 8, 128, 256, 0, 0},           // 7 walker kind A, main, skin 1
    {"chica3.png", 8, 128, 256, 0, 0},           // 8 walker kind A, main, skin 2
    {"chica4.png", 8, 128, 256, 0, 0},           // 9 walker kind A, main, skin 3
    {"chica5.png", 8, 128, 256, 0, 0},           // 10 walker kind A, main, skin 4
    {"chica6.png", 8, 128, 256, 0, 0},           // 11 walker kind A, main, skin 5
    {"chica1_s.png", 4, 128, 256, 0, 0},         // 12 walker kind A, alternate, skin 0
    {"chica2_s.png", 4, 128, 256, 0, 0},         // 13 walker kind A, alternate, skin 1
    {"chica3_s.png", 4, 128, 256, 0, 0},         // 14 walker kind A, alternate, skin 2
    {"chica4_s.png", 4, 128, 256, 0, 0},         // 15 walker kind A, alternate, skin 3
    {"chica5_s.png", 4, 128, 256, 0, 0},         // 16 walker kind A, alternate, skin 4
    {"chica6_s.png", 4, 128, 256, 0, 0},         // 17 walker kind A, alternate, skin 5
    {"hund11.png", 8, 256, 142, 0, 0},           // 18 walker kind I, main, skin 0
    {"hund12.png", 8, 256, 142, 0, 0},           // 19 walker kind I, main, skin 1
    {"hund13.png", 8, 256, 142, 0, 0},           // 20 walker kind I, main, skin 2
    {"hund21.png", 8, 256, 158, 0, 0},           // 21 walker kind I, main, skin 3
    {"hund22.png", 8, 256, 158, 0, 0},           // 22 walker kind I, main, skin 4
    {"hund23.png", 8, 256, 158, 0, 0},           // 23 walker kind I, main, skin 5
    {"hund11.png", 1, 256, 142, 0, 284},         // 24 walker kind I, alternate, skin 0
    {"hund12.png", 1, 256, 142, 0, 284},         // 25 walker kind I, alternate, skin 1
    {"hund13.png", 1, 256, 142, 0, 284},         // 26 walker kind I, alternate, skin 2
    {"hund21.png", 1, 256, 158, 0, 316},         // 27 walker kind I, alternate, skin 3
    {"hund22.png", 1, 256, 158, 0, 316},         // 28 walker kind I, alternate, skin 4
    {"hund23.png", 1, 256, 158, 0, 316},         // 29 walker kind I, alternate, skin 5
    {"macho1.png", 10, 256, 275, 0, 0},          // 30 walker kind E, main, skin 0
    {"macho2.png", 10, 256, 275, 0, 0},          // 31 walker kind E, main, skin 1
    {"macho3.png", 10, 256, 275, 0, 0},          // 32 walker kind E, main, skin 2
    {"macho4.png", 10, 256, 275, 0, 0},          // 33 walker kind E, main, skin 3
    {"macho1.png", 1, 256, 275, 512, 550},       // 34 walker kind E, alternate, skin 0
    {"macho2.png", 1, 256, 275, 512, 550},       // 35 walker kind E, alternate, skin 1
    {"macho3.png", 1, 256, 275, 512, 550},       // 36 walker kind E, alternate, skin 2
    {"macho4.png", 1, 256, 275, 512, 550},       // 37 walker kind E, alternate, skin 3
    {"karl1.png", 10, 256, 256, 0, 0},           // 38 walker kind B, main, skin 0
    {"karl2.png", 10, 256, 256, 0, 0},           // 39 walker kind B, main, skin 1
    {"karl3.png", 10, 256, 256, 0, 0},           // 40 walker kind B, main, skin 2
    {"karl1.png", 1, 256, 256, 512, 512},        // 41 walker kind B, alternate, skin 0
    {"karl2.png", 1, 256, 256, 512, 512},        // 42 walker kind B, alternate, skin 1
    {"karl3.png", 1, 256, 256, 512, 512},        // 43 walker kind B, alternate, skin 2
    {"oma1.png", 8, 128, 135, 0, 0},             // 44 walker kind D, main, skin 0
    {"oma2.png", 8, 128, 135, 0, 0},             // 45 walker kind D, main, skin 1
    {"oma3.png", 8, 128, 135, 0, 0},             // 46 walker kind D, main, skin 2
    {"oma1.png", 2, 128, 135, 0, 270},           // 47 walker kind D, alternate, skin 0
    {"oma2.png", 2, 128, 135, 0, 270},           // 48 walker kind D, alternate, skin 1
    {"oma3.png", 2, 128, 135, 0, 270},           // 49 walker kind D, alternate, skin 2
    {"doenerchef1.png", 8, 128, 161, 0, 0},      // 50 the kebab cook, main
    {"doenerchef1_s.png", 1, 128, 161, 0, 0},    // 51 the kebab cook, alternate
    {"barkeeper1.png", 8, 128, 147, 0, 0},       // 52 the barkeeper, main
    {"barkeeper1_s.png", 1, 128, 147, 0, 0},     // 53 the barkeeper, alternate
    {"ratte.png", 6, 64, 64, 0, 0},              // 54 walker kind G, main
    {"ratte.png", 2, 64, 64, 128, 64},           // 55 walker kind G, alternate
    {"moewe.png", 8, 128, 145, 0, 0},            // 56 walker kind F, main
    {"moewe.png", 1, 128, 145, 0, 290},          // 57 walker kind F, alternate
    {"vogel_gruen.png", 8, 75, 38, 0, 0},        // 58 walker kind H, main
    {"vogel_gruen.png", 1, 75, 38, 150, 76},     // 59 walker kind H, alternate
    // Effects.
    {"kamerablitz.png", 8, 128, 128, 0, 0},      // 60 camera flash
    {"herzanim.png", 32, 32, 64, 0, 0},          // 61 kiss heart
    {"blubberblasen.png", 32, 32, 64, 0, 0},     // 62 drink bubbles
    {"wasserspritzer.png", 10, 102, 102, 0, 0},  // 63 splashes
    {"verschwindibus.png", 5, 102, 95, 0, 0},    // 64 puff 0
    {"verschwindibus.png", 5, 102, 95, 0, 95},   // 65 puff 1
    {"verschwindibus.png", 5, 102, 95, 0, 190},  // 66 puff 2
    {"verschwindibus.png", 5, 102, 95, 0, 285},  // 67 puff 3
    {"verschwindibus.png", 5, 102, 95, 0, 380},  // 68 puff 4
    // Props: single frames.
    {"props_layer1.png", 1, 161, 291, 0, 0},     // 69
    {"props_layer1.png", 1, 81, 119, 266, 340},  // 70
    {"props_layer1.png", 1, 39, 119, 163, 0},    // 71
    {"props_layer1.png", 1, 69, 40, 0, 293},     // 72
    {"props_layer1.png", 1, 69, 40, 78, 293},    // 73
    {"props_layer1.png", 1, 69, 40, 0, 337},     // 74
    {"props_layer1.png", 1, 69, 41, 81, 340},    // 75
    {"props_layer1.png", 1, 69, 40, 164, 342},   // 76
    {"props_layer1.png", 1, 102, 171, 242, 0},   // 77
    {"props_layer1.png", 1, 102, 138, 202, 182}, // 78
    {"props1.png", 1, 36, 58, 0, 0},             // 79 no template
    {"props1.png", 1, 90, 110, 37, 0},           // 80
    {"props1.png", 1, 80, 115, 127, 0},          // 81
    {"props1.png", 1, 114, 140, 207, 0},         // 82
    {"props1.png", 1, 71, 58, 321, 0},           // 83
    {"props1.png", 1, 71, 97, 321, 59},          // 84
    {"props1.png", 1, 42, 105, 392, 0},          // 85
    {"props1.png", 1, 79, 100, 433, 0},          // 86
    {"props1.png", 1, 75, 74, 0, 155},           // 87
    {"props1.png", 1, 53, 74, 76, 155},          // 88
    {"props1.png", 1, 52, 74, 129, 155},         // 89
    {"props1.png", 1, 51, 74, 181, 155},         // 90
    {"props1.png", 1, 280, 40, 232, 155},        // 91
    {"props1.png", 1, 87, 30, 0, 229},           // 92
    {"props1.png", 1, 106, 135, 88, 229},        // 93
    {"props1.png", 1, 104, 145, 194, 229},       // 94
    {"props1.png", 1, 87, 45, 0, 266},           // 95
    {"props1.png", 1, 91, 130, 298, 229},        // 96
    {"props1.png", 1, 123, 110, 389, 229},       // 97
    {"props1.png", 1, 186, 80, 0, 374},          // 98
    {"props1.png", 1, 85, 110, 186, 374},        // 99
    {"props1.png", 1, 86, 110, 271, 374},        // 100
    {"props1.png", 1, 86, 110, 357, 374},        // 101
    {"props1.png", 1, 69, 56, 443, 374},         // 102
    {"props1.png", 1, 69, 52, 443, 430},         // 103
    {"props2.png", 1, 158, 81, 0, 0},            // 104
    {"props2.png", 1, 98, 52, 158, 0},           // 105
    {"props2.png", 1, 98, 57, 158, 52},          // 106
    {"props2.png", 1, 96, 52, 256, 0},           // 107
    {"props2.png", 1, 96, 52, 256, 52},          // 108
    {"props2.png", 1, 111, 126, 352, 0},         // 109
    {"props2.png", 1, 98, 78, 0, 81},            // 110
    {"props2.png", 1, 145, 43, 158, 126},        // 111
    {"props2.png", 1, 135, 82, 0, 159},          // 112 no template
    {"props2.png", 1, 135, 105, 0, 244},         // 113
    {"props2.png", 1, 108, 189, 158, 182},       // 114
    {"props2.png", 1, 66, 34, 318, 183},         // 115
    {"props2.png", 1, 69, 30, 271, 217},         // 116
    {"props2.png", 1, 66, 34, 318, 247},         // 117
    {"props2.png", 1, 81, 31, 271, 281},         // 118
    {"props2.png", 1, 45, 35, 384, 182},         // 119
    {"props2.png", 1, 30, 30, 433, 182},         // 120
    {"props2.png", 1, 70, 79, 384, 217},         // 121
    {"props2.png", 1, 38, 18, 384, 296},         // 122
    {"props2.png", 1, 57, 25, 433, 296},         // 123
    {"props2.png", 1, 66, 30, 384, 324},         // 124
    {"props2.png", 1, 68, 80, 0, 371},           // 125
    {"props2.png", 1, 67, 80, 68, 371},          // 126
    {"props2.png", 1, 68, 80, 135, 371},         // 127
    {"props2.png", 1, 68, 80, 204, 371},         // 128
    {"props2.png", 1, 68, 80, 273, 371},         // 129 no template
    {"props2.png", 1, 68, 80, 340, 371},         // 130
    {"props2.png", 1, 68, 80, 407, 371},         // 131
    {"props2.png", 1, 55, 55, 442, 453},         // 132
    {"props3.png", 1, 62, 62, 0, 0},             // 133
    {"props3.png", 1, 61, 24, 62, 0},            // 134
    {"props3.png", 1, 35, 191, 0, 65},           // 135 no template
    {"props3.png", 1, 35, 41, 0, 65},            // 136
    {"props3.png", 1, 35, 38, 0, 106},           // 137
    {"props3.png", 1, 35, 39, 0, 145},           // 138
    {"props3.png", 1, 35, 40, 0, 183},           // 139
    {"props3.png", 1, 35, 33, 0, 223},           // 140
    {"props3.png", 1, 35, 65, 123, 0},           // 141
    {"props3.png", 1, 27, 37, 158, 0},           // 142
    {"props3.png", 1, 33, 33, 185, 0},           // 143
    {"props3.png", 1, 64, 30, 219, 0},           // 144
    {"props3.png", 1, 64, 120, 283, 0},          // 145
    {"props3.png", 1, 41, 47, 347, 0},           // 146
    {"props3.png", 1, 23, 47, 389, 0},           // 147
    {"props3.png", 1, 27, 87, 35, 70},           // 148
    {"props3.png", 1, 28, 87, 62, 70},           // 149
    {"props3.png", 1, 31, 87, 90, 70},           // 150
    {"props3.png", 1, 37, 87, 120, 70},          // 151
    {"props3.png", 1, 27, 87, 158, 70},          // 152
    {"props3.png", 1, 30, 87, 185, 70},          // 153
    {"props3.png", 1, 29, 87, 219, 70},          // 154
    {"props3.png", 1, 35, 87, 247, 70},          // 155
    {"props3.png", 1, 27, 87, 351, 70},          // 156
    {"props3.png", 1, 30, 87, 378, 70},          // 157
    {"props3.png", 1, 30, 87, 409, 70},          // 158
    {"props3.png", 1, 36, 87, 439, 70},          // 159
    {"props3.png", 1, 27, 87, 35, 158},          // 160
    {"props3.png", 1, 28, 87, 62, 158},          // 161
    {"props3.png", 1, 31, 87, 90, 158},          // 162
    {"props3.png", 1, 37, 87, 120, 158},         // 163
    {"props3.png", 1, 27, 87, 158, 158},         // 164
    {"props3.png", 1, 30, 87, 185, 158},         // 165
    {"props3.png", 1, 29, 87, 219, 158},         // 166
    {"props3.png", 1, 35, 87, 247, 158},         // 167
    {"props3.png", 1, 27, 87, 283, 158},         // 168
    {"props3.png", 1, 30, 87, 310, 158},         // 169 no template
    {"props3.png", 1, 33, 87, 340, 158},         // 170
    {"props3.png", 1, 35, 87, 373, 158},         // 171
    {"props_layer2.png", 1, 11, 18, 0, 0},       // 172
    {"props_layer2.png", 1, 14, 27, 10, 0},      // 173
    {"props_layer2.png", 1, 16, 24, 25, 0},      // 174
    {"props_layer2.png", 1, 14, 25, 41, 0},      // 175
    {"props_layer2.png", 1, 13, 24, 55, 0},      // 176
    {"props_layer2.png", 1, 14, 24, 68, 0},      // 177
    {"props_layer2.png", 1, 14, 23, 82, 0},      // 178
    {"props_layer2.png", 1, 17, 26, 96, 0},      // 179
    {"props_layer2.png", 1, 16, 21, 113, 0},     // 180
    {"props_layer2.png", 1, 14, 20, 129, 0},     // 181
    {"props_layer2.png", 1, 14, 13, 143, 0},     // 182
    {"props_layer2.png", 1, 14, 18, 156, 0},     // 183
    {"props_layer2.png", 1, 13, 15, 170, 0},     // 184
    {"props_layer2.png", 1, 17, 25, 183, 0},     // 185
    {"props_layer2.png", 1, 25, 30, 201, 0},     // 186
    {"props_layer2.png", 1, 22, 27, 226, 0},     // 187
    {"props_layer2.png", 1, 22, 30, 248, 0},     // 188
    {"props_layer2.png", 1, 25, 32, 270, 0},     // 189
    {"props_layer2.png", 1, 13, 19, 295, 0},     // 190
    {"props_layer2.png", 1, 12, 16, 308, 0},     // 191
    {"props_layer2.png", 1, 18, 18, 320, 0},     // 192
    {"props_layer2.png", 1, 66, 134, 338, 0},    // 193
    {"props_layer2.png", 1, 36, 64, 404, 0},     // 194
    {"props_layer2.png", 1, 36, 22, 0, 32},      // 195
    {"props_layer2.png", 1, 35, 22, 36, 32},     // 196
    {"props_layer2.png", 1, 35, 22, 70, 32},     // 197
    {"props_layer2.png", 1, 37, 22, 106, 32},    // 198
    {"props_layer2.png", 1, 38, 22, 143, 32},    // 199
    {"props_layer2.png", 1, 37, 23, 180, 32},    // 200
    {"props_layer2.png", 1, 39, 22, 218, 32},    // 201
    {"props_layer2.png", 1, 37, 23, 258, 32},    // 202
    {"props_layer2.png", 1, 40, 22, 295, 32},    // 203
    {"props_layer2.png", 1, 40, 24, 295, 56},    // 204
    {"props_layer2.png", 1, 55, 66, 0, 57},      // 205
    {"props_layer2.png", 1, 74, 98, 55, 57},     // 206
    {"props_layer2.png", 1, 64, 142, 129, 57},   // 207
    {"props_layer2.png", 1, 64, 142, 192, 57},   // 208
    {"props_layer2.png", 1, 37, 49, 258, 85},    // 209
    {"props_layer2.png", 1, 34, 36, 295, 85},    // 210
    {"props_layer2.png", 1, 62, 68, 258, 134},   // 211
    {"props_layer2.png", 1, 90, 43, 404, 84},    // 212
    {"props_layer2.png", 1, 36, 104, 0, 149},    // 213
    {"props_layer2.png", 1, 65, 52, 41, 202},    // 214
    {"props_layer2.png", 1, 48, 60, 113, 202},   // 215
    {"props_layer2.png", 1, 34, 61, 169, 202},   // 216
    {"props_layer2.png", 1, 55, 30, 210, 202},   // 217
    {"props_layer2.png", 1, 46, 39, 210, 237},   // 218
    {"props_layer2.png", 1, 38, 50, 270, 202},   // 219
    {"props_layer2.png", 1, 44, 62, 320, 144},   // 220
    {"props_layer2.png", 1, 57, 81, 367, 144},   // 221 no template
    {"props_layer2.png", 1, 66, 89, 444, 128},   // 222
    {"props_layer2.png", 1, 113, 175, 215, 320}, // 223 no template
    {"props_layer2.png", 1, 167, 194, 336, 318}, // 224
    {"props_layer2.png", 1, 193, 239, 0, 273},   // 225
    {"props_layer2.png", 1, 46, 64, 465, 0},     // 226
    {"props_layer2.png", 1, 34, 30, 39, 153},    // 227
    {"props_layer2.png", 1, 44, 30, 76, 174},    // 228
    {"props_layer2.png", 1, 98, 57, 293, 258},   // 229
    {"props_layer2.png", 1, 108, 77, 403, 237},  // 230
    // Animated objects.
    {"ziege.png", 4, 128, 128, 0, 0},            // 231 the goat, main
    {"ziege_s.png", 1, 128, 128, 0, 0},          // 232 the goat, alternate
    {"spinne_still.png", 1, 64, 200, 0, 0},      // 233 the spiders, main
    {"spinne_foto.png", 1, 64, 200, 0, 0},       // 234 the spiders, alternate
    {"spiegel2_shot.png", 5, 119, 104, 0, 0},    // 235 second mirror, alternate
    {"spiegel1_shot.png", 5, 213, 70, 0, 0},     // 236 first mirror, alternate
    {"spiegel1_still.png", 1, 213, 70, 0, 0},    // 237 first mirror, main
    {"spiegel2_still.png", 1, 119, 104, 0, 0},   // 238 second mirror, main
    {"doenerspiess.png", 1, 64, 160, 0, 0},      // 239 the kebab spit
    {"pumpe_still.png", 1, 128, 160, 0, 0},      // 240 the pump, main
    {"pumpe_shot.png", 8, 128, 160, 0, 0},       // 241 the pump, alternate
    {"haifischflosse_swim.png", 4, 32, 32, 0, 0}, // 242 the shark fin, main
    {"haifischflosse_swim.png", 4, 32, 32, 0, 0}, // 243 the shark fin, alternate (the same frames)
    {"motorboot.png", 8, 64, 32, 0, 0},          // 244 the motorboat
    {"wasserskifahrer.png", 8, 64, 32, 0, 0},    // 245 the water skier
    {"windmuehlenfluegel.png", 16, 34, 34, 0, 0}, // 246 the windmill blades
    // Masks: the whole picture.
    {"maske_saeule1.png", 1, 0, 0, 0, 0},        // 247 mask: first pillar
    {"maske_saeule2.png", 1, 0, 0, 0, 0},        // 248 mask: second pillar
    {"maske_gebuesch.png", 1, 0, 0, 0, 0},       // 249 mask: bush
    {"maske_gebuesch_finca.png", 1, 0, 0, 0, 0}, // 250 mask: the finca's bush
    {"maske_palme.png", 1, 0, 0, 0, 0},          // 251 mask: palm
    {"maske_holzzaun.png", 1, 0, 0, 0, 0},       // 252 mask: wooden fence
};
// clang-format on

// A picture of the game under content/gfx/<folder>/ and the size the
// generator draws it at; a sheet's width decides where its sets wrap.
struct PictureSize {
    const char* folder;
    const char* file;
    int width, height;
};

// clang-format off
constexpr PictureSize kPictureSizes[] = {
    // Walkers, animals and the staff: the walk cycle's rows first, the reactions below or
    // beside them, at the widths their sets wrap at.
    {"characters", "pummel1.png", 512, 568},
    {"characters", "pummel2.png", 512, 568},
    {"characters", "pummel3.png", 512, 568},
    {"characters", "karl1.png", 1024, 768},
    {"characters", "karl2.png", 1024, 768},
    {"characters", "karl3.png", 1024, 768},
    {"characters", "oma1.png", 512, 405},
    {"characters", "oma2.png", 512, 405},
    {"characters", "oma3.png", 512, 405},
    {"characters", "chica1.png", 1024, 256},
    {"characters", "chica2.png", 1024, 256},
    {"characters", "chica3.png", 1024, 256},
    {"characters", "chica4.png", 1024, 256},
    {"characters", "chica5.png", 1024, 256},
    {"characters", "chica6.png", 1024, 256},
    {"characters", "chica1_s.png", 512, 256},
    {"characters", "chica2_s.png", 512, 256},
    {"characters", "chica3_s.png", 512, 256},
    {"characters", "chica4_s.png", 512, 256},
    {"characters", "chica5_s.png", 512, 256},
    {"characters", "chica6_s.png", 512, 256},
    {"characters", "hund11.png", 1024, 426},
    {"characters", "hund12.png", 1024, 426},
    {"characters", "hund13.png", 1024, 426},
    {"characters", "hund21.png", 1024, 474},
    {"characters", "hund22.png", 1024, 474},
    {"characters", "hund23.png", 1024, 474},
    {"characters", "macho1.png", 1024, 825},
    {"characters", "macho2.png", 1024, 825},
    {"characters", "macho3.png", 1024, 825},
    {"characters", "macho4.png", 1024, 825},
    {"characters", "doenerchef1.png", 1024, 161},
    {"characters", "doenerchef1_s.png", 128, 161},
    {"characters", "barkeeper1.png", 1024, 147},
    {"characters", "barkeeper1_s.png", 128, 147},
    {"characters", "ratte.png", 256, 128},
    {"characters", "moewe.png", 512, 435},
    {"characters", "vogel_gruen.png", 256, 128},
    // Effects, props and animated objects.
    {"objects", "kamerablitz.png", 1024, 128},
    {"objects", "herzanim.png", 1024, 64},
    {"objects", "blubberblasen.png", 1024, 64},
    {"objects", "wasserspritzer.png", 1020, 102},
    {"objects", "verschwindibus.png", 510, 475},
    {"objects", "props_layer1.png", 347, 459},
    {"objects", "props1.png", 512, 484},
    {"objects", "props2.png", 497, 508},
    {"objects", "props3.png", 475, 256},
    {"objects", "props_layer2.png", 511, 512},
    {"objects", "ziege.png", 512, 128},
    {"objects", "ziege_s.png", 128, 128},
    {"objects", "spinne_still.png", 64, 200},
    {"objects", "spinne_foto.png", 64, 200},
    {"objects", "spiegel1_shot.png", 1065, 70},
    {"objects", "spiegel1_still.png", 213, 70},
    {"objects", "spiegel2_shot.png", 595, 104},
    {"objects", "spiegel2_still.png", 119, 104},
    {"objects", "doenerspiess.png", 64, 160},
    {"objects", "pumpe_still.png", 128, 160},
    {"objects", "pumpe_shot.png", 1024, 160},
    {"objects", "haifischflosse_swim.png", 128, 32},
    {"objects", "haifischflosse_shot.png", 128, 32},
    {"objects", "motorboot.png", 512, 32},
    {"objects", "wasserskifahrer.png", 512, 32},
    {"objects", "windmuehlenfluegel.png", 544, 34},
    {"objects", "weapon_kamera.png", 256, 256},
    {"objects", "weapon_wasserblaster.png", 256, 256},
    {"objects", "weapon_strohhalm.png", 256, 256},
    {"objects", "weapon_wasserbombe.png", 256, 256},
    // Masks: each as large as the object it covers (their places are below).
    {"masken", "maske_saeule1.png", 40, 300},
    {"masken", "maske_saeule2.png", 40, 300},
    {"masken", "maske_gebuesch.png", 130, 90},
    {"masken", "maske_gebuesch_finca.png", 150, 100},
    {"masken", "maske_palme.png", 140, 300},
    {"masken", "maske_holzzaun.png", 150, 100},
    // The HUD.
    {"misc", "icons.png", 231, 256},
    {"misc", "fotos.png", 500, 200},
    {"misc", "trophies.png", 256, 192},
    {"misc", "alcometer1.png", 512, 512},
    {"misc", "alcometer2.png", 512, 512},
    {"misc", "alcometer3.png", 512, 512},
    {"misc", "alcometer4.png", 512, 512},
    // The layers: rows 0-423 of layer12_NN are the front part, rows 424-1023 the middle part.
    {"layers", "layer12_01.png", 1024, 1024},
    {"layers", "layer12_02.png", 1024, 1024},
    {"layers", "layer12_03.png", 1024, 1024},
    {"layers", "layer12_04.png", 1024, 1024},
    {"layers", "layer12_05.png", 1024, 1024},
    {"layers", "layer12_06.png", 1024, 1024},
    {"layers", "layer12_07.png", 1024, 1024},
    {"layers", "layer12_08.png", 832, 424},
    {"layers", "layer3_01.png", 1024, 307},
    {"layers", "layer3_02.png", 1024, 307},
    {"layers", "layer3_03.png", 1024, 307},
    {"layers", "layer3_04.png", 1024, 307},
    {"layers", "layer3_05.png", 1024, 307},
    {"layers", "layer3_06.png", 879, 307},
};
// clang-format on

constexpr bool SameName(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// The size of a picture of the table; width and height 0 for any other.
constexpr PictureSize SizeOf(const char* file) {
    for (const PictureSize& p : kPictureSizes)
        if (SameName(p.file, file)) return p;
    return {"", file, 0, 0};
}

// Where the scene list puts the six masks (middle-layer world pixels). Each
// mask repeats the middle layer's picture there, so it looks like the
// scenery it stands for.
struct MaskPlace {
    int set;
    int x, y;
};
constexpr MaskPlace kMaskPlaces[] = {
    {set::kMaskPillar1, 3513, 70},    {set::kMaskPillar2, 4079, 70}, {set::kMaskBush, 4409, 354},
    {set::kMaskFincaBush, 6379, 310}, {set::kMaskPalm, 6711, 237},   {set::kMaskFence, 2788, 249},
};

// The layers' rings and tiles. Tile i begins at world x 1024 i; each ring's
// last tile is narrower.
constexpr int kTileStep = 1024;
constexpr int kFrontRing = 8000;  // layer12_01 to layer12_08, rows 0 to 423
constexpr int kFrontTileHeight = 424;
constexpr int kFrontScreenTop = 176;  // the screen row of the front part's row 0
constexpr int kFrontLastWidth = 832;
constexpr int kMiddleRing = 7000;  // layer12_01 to layer12_07, rows 424 to 1023
constexpr int kMiddleTileTop = 424;
constexpr int kMiddleTileHeight = 600;
constexpr int kMiddleLastWidth = 856;
constexpr int kBackRing = 6000;  // layer3_01 to layer3_06
constexpr int kBackTileHeight = 307;
constexpr int kBackLastWidth = 879;

// A rectangle of a HUD picture.
struct Cell {
    int x, y, w, h;
};

// icons.png: per weapon (0 camera to 4 water bomb) a row 34 high every 33
// pixels, so that neighbouring rows share a line; the available icon on the
// left, the locked one from x 65. The water blaster's pair is one pixel wider
// and shares column 65.
constexpr Cell WeaponIcon(int weapon, bool locked) {
    return {locked ? 65 : 0, 33 * weapon, weapon == 1 ? 66 : 65, 34};
}
constexpr Cell kTimeBox = {140, 0, 45, 49};
constexpr Cell kScoreBox = {190, 0, 41, 41};
constexpr Cell kCrosshair = {140, 50, 41, 41};
constexpr Cell kFilmIcon = {0, 192, 64, 64};
constexpr Cell kBombIcon = {64, 192, 64, 64};

// fotos.png: the 30 photo cells; row 50 has none at x 150 to 250.
constexpr int kPhotoCount = 30;
// clang-format off
constexpr Cell kPhotoCells[kPhotoCount] = {
    {0, 0, 50, 50},     {50, 0, 50, 50},    {100, 0, 50, 50},   {150, 0, 50, 50},   {200, 0, 50, 50},
    {250, 0, 50, 50},   {300, 0, 50, 50},   {350, 0, 50, 50},   {400, 0, 50, 50},   {450, 0, 50, 50},
    {0, 50, 50, 50},    {50, 50, 50, 50},   {100, 50, 50, 50},  {300, 50, 50, 50},  {350, 50, 50, 50},
    {400, 50, 50, 50},  {450, 50, 50, 50},  {0, 100, 50, 50},   {50, 100, 50, 50},  {100, 100, 50, 50},
    {150, 100, 50, 50}, {200, 100, 50, 50}, {250, 100, 50, 50}, {300, 100, 50, 50}, {350, 100, 50, 50},
    {0, 150, 50, 50},   {50, 150, 50, 50},  {100, 150, 50, 50}, {150, 150, 50, 50}, {200, 150, 50, 50},
};
// clang-format on

// trophies.png: the mission icons in mission order, four to a row.
constexpr Cell TrophyCell(int missionIndex) {
    return {64 * (missionIndex % 4), 64 * (missionIndex / 4), 64, 64};
}

// alcometer1.png to alcometer4.png: 32 gauge pictures, eight to a sheet in
// cells of 128 x 256, of which the game draws the top-left 127 x 199.
constexpr int kGaugeCount = 32;
constexpr int kGaugesPerSheet = 8;
constexpr Cell GaugeCell(int gauge) {
    const int c = gauge % kGaugesPerSheet;
    return {128 * (c % 4), 256 * (c / 4), 127, 199};
}

}  // namespace picture
