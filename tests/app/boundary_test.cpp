#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

// SDL, libcurl, OpenSSL and FFmpeg stay behind the platform layer.
TEST(Boundary, PlatformHeadersOnlyInsidePlatform) {
    const fs::path src = fs::path(SONNENDECK_SOURCE_DIR) / "src";
    const std::regex include(R"(^\s*#\s*include\s*[<"](SDL|curl/|openssl/|libav|libsw))");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        ++files;
        bool inPlatform = p.string().find("/src/platform/") != std::string::npos;
        if (inPlatform) continue;
        std::ifstream in(p);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, include)) << p << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 0) << "the source folder was found";
}
