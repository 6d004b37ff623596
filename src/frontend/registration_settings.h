#pragma once
#include <string>

// Where online registrations go and the key they are signed with.
//
// Read from content/score_server.ini under the base path (lines
// "server=..." and "key=..."; ";" or "#" start a comment line), then
// overridden by the environment variables SONNENDECK_SCORE_SERVER and
// SONNENDECK_SCORE_KEY when they are set.
struct RegistrationSettings {
    // Scheme and host (and port), e.g. "https://scores.example.org"; empty
    // when no server is set, and then nothing is ever sent.
    std::string server;
    // The text the server shares with the game; never sent.
    std::string key;
};

// The key a server expects when the settings name none.
extern const char kDefaultRegistrationKey[];

// The settings file's path under a base path ending with '/'.
std::string RegistrationSettingsPath(const std::string& basePath);

RegistrationSettings ReadRegistrationSettings(const std::string& basePath);
