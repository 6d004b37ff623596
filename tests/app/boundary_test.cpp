#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every line of a C++ source below src/ that matches include, except in the
// folders that are allowed it, as "file:line: text".
std::vector<std::string> IncludesOutside(const std::regex& include,
                                         const std::vector<std::string>& checkedFolders,
                                         int& files) {
    const fs::path src = fs::path(SONNENDECK_SOURCE_DIR) / "src";
    std::vector<std::string> found;
    files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        const std::string relative = fs::relative(p, src).generic_string();
        bool checked = false;
        for (const std::string& folder : checkedFolders)
            checked = checked || relative.compare(0, folder.size(), folder) == 0;
        if (!checked) continue;
        ++files;
        std::ifstream in(p);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (std::regex_search(line, include))
                found.push_back(relative + ":" + std::to_string(number) + ": " + line);
        }
    }
    return found;
}

std::vector<std::string> AllBut(const std::string& exempt) {
    std::vector<std::string> folders;
    const fs::path src = fs::path(SONNENDECK_SOURCE_DIR) / "src";
    for (const auto& entry : fs::directory_iterator(src)) {
        std::string name = entry.path().filename().string();
        if (name + "/" == exempt) continue;
        folders.push_back(entry.is_directory() ? name + "/" : name);
    }
    return folders;
}

}  // namespace

// SDL, Xlib, libcurl, OpenSSL and FFmpeg stay behind the platform layer.
TEST(Boundary, PlatformHeadersOnlyInsidePlatform) {
    const std::regex include(R"(^\s*#\s*include\s*[<"](SDL|X11/|curl/|openssl/|libav|libsw))");
    int files = 0;
    for (const std::string& line : IncludesOutside(include, AllBut("platform/"), files))
        ADD_FAILURE() << line;
    EXPECT_GT(files, 0) << "the source folder was found";
}

// The screens reach the system through the engine only: the front end and
// the game include no platform/ header (the engine's headers may).
TEST(Boundary, FrontEndAndGameIncludeNoPlatformHeader) {
    const std::regex include(R"(^\s*#\s*include\s*[<"]platform/)");
    int files = 0;
    for (const std::string& line : IncludesOutside(include, {"frontend/", "game/"}, files))
        ADD_FAILURE() << line;
    EXPECT_GT(files, 0) << "the front end's and the game's folders were found";
}
