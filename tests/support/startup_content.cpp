#include "startup_content.h"

#include <filesystem>
#include <fstream>

#include "sound_fixtures.h"

namespace testsupport {

void WriteStartupContent(const std::string& baseDir) {
    // Application::Init loads the menu music into its own bank. Encoding
    // takes a few milliseconds, so the bytes are made once per test program.
    static const std::string menuMusic = MakeOgg(1.0);
    std::filesystem::path music = std::filesystem::path(baseDir) / "content/sound/music";
    std::filesystem::create_directories(music);
    std::ofstream out(music / "menu01.ogg", std::ios::binary);
    out.write(menuMusic.data(), static_cast<std::streamsize>(menuMusic.size()));
}

}  // namespace testsupport
