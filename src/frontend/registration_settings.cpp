/*
 * Collects the score server's address and key in order of rising priority: the defaults, the
 * settings file, then two environment variables. A file that cannot be opened is no error, as the
 * reading loop is then simply skipped.
 */
#include "frontend/registration_settings.h"

#include <cstdlib>
#include <fstream>

const char kDefaultRegistrationKey[] = "7Hq2Wm9Kx4Lp8Zr3Nv6Bt1Yc5Sd0Fg2Jk7Ue";

namespace {

std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t a = s.find_first_not_of(blanks);
    // Text made of blanks alone has no first character to cut from and becomes empty.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(blanks);
    return s.substr(a, b - a + 1);
}

// The address is joined with the request's path, which brings its own "/".
std::string WithoutTrailingSlashes(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

}  // namespace

std::string RegistrationSettingsPath(const std::string& basePath) {
    return basePath + "content/score_server.ini";
}

RegistrationSettings ReadRegistrationSettings(const std::string& basePath) {
    RegistrationSettings settings;
    std::ifstream file(RegistrationSettingsPath(basePath));
    std::string line;
    while (file && std::getline(file, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // Only the first equals sign splits the line, so "key=a=b" gives the value "a=b".
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string name = Trim(line.substr(0, equals));
        std::string value = Trim(line.substr(equals + 1));
        // If a name appears twice, the later line wins, and unknown names are ignored.
        if (name == "server") settings.server = value;
        if (name == "key") settings.key = value;
    }
    // Set but empty, the server variable switches a file's server off.
    if (const char* server = std::getenv("SONNENDECK_SCORE_SERVER")) settings.server = Trim(server);
    if (const char* key = std::getenv("SONNENDECK_SCORE_KEY")) {
        // Unlike the server variable, an empty key variable leaves the file's key in place.
        if (*key) settings.key = Trim(key);
    }
    // Done after both sources, so the rule holds for either.
    settings.server = WithoutTrailingSlashes(settings.server);
    if (settings.key.empty()) settings.key = kDefaultRegistrationKey;
    return settings;
}
