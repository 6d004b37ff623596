// Writes the game's whole content folder, the same bytes on every run.
//   contentgen OUTDIR [--no-music] [--no-video]
//   contentgen --contact-sheet CONTENTDIR OUT.png
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "generators.h"

// Runs one of two jobs: it either draws a contact sheet of an existing content folder, or creates
// the output folder and calls the six generators in turn with one shared Options. The exit code is
// 0 on success, 2 for a command line it cannot use, and 1 when an exception reaches this level.
int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::strcmp(argv[1], "--contact-sheet") == 0) {
            contentgen::WriteContactSheet(argv[2], argv[3]);
            return 0;
        }
        contentgen::Options options;
        // Switches may stand before or after the folder. They only set fields in Options, so all
        // six generators still run and must read the fields themselves.
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--no-music") == 0)
                options.music = false;
            else if (std::strcmp(argv[i], "--no-video") == 0)
                options.video = false;
            else if (options.outDir.empty())
                options.outDir = argv[i];
            else {
                std::fprintf(stderr, "contentgen: unexpected argument %s\n", argv[i]);
                return 2;
            }
        }
        if (options.outDir.empty()) {
            std::fprintf(stderr,
                         "usage: contentgen OUTDIR [--no-music] [--no-video]\n"
                         "       contentgen --contact-sheet CONTENTDIR OUT.png\n");
            return 2;
        }
        std::filesystem::create_directories(options.outDir);
        contentgen::GenerateGamePictures(options);
        contentgen::GenerateFrontEndPictures(options);
        contentgen::GenerateFontsAndTexts(options);
        contentgen::GenerateSounds(options);
        contentgen::GenerateMusic(options);
        contentgen::GenerateVideo(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
