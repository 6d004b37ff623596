#pragma once

// The logical screen the whole program draws on, whatever the display's own
// size: 800 x 600 pixels, origin at the top left.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kScreenCentreX = 400;
constexpr int kScreenCentreY = 300;
