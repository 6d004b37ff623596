#pragma once
#include <string>

// A screen's music and effects. (Interim: loads nothing yet.)
class SoundBank {
public:
    void AddMusic(int, const std::string&) {}
    void PlayMusic(int, bool, int) {}
    void StopMusic(int) {}
};
