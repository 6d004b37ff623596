#pragma once
#include <string>

namespace contentgen {

struct Options {
    std::string outDir;  // the content folder to write
    bool music = true;   // QOR.ini switches the extra level tracks on
    bool video = true;   // QOR.ini switches the intro video on
};

// Each writes its group of files below options.outDir (folders made as needed).
void GenerateGamePictures(const Options& options);      // layers, masks, objects, characters, HUD
void GenerateFrontEndPictures(const Options& options);  // screens, text pictures
void GenerateFontsAndTexts(const Options& options);     // the two fonts, both texts files, QOR.ini
void GenerateSounds(const Options& options);            // effects
void GenerateMusic(const Options& options);             // music tracks
void GenerateVideo(const Options& options);             // the intro video

// One PNG with every picture of the content folder side by side.
void WriteContactSheet(const std::string& contentDir, const std::string& pngPath);

}  // namespace contentgen
