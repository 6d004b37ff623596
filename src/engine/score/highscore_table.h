#pragma once

// The local top ten. (Interim: not read or written yet.)
class HighscoreTable {
public:
    void Load() {}
    int pendingScore = -1;
};
