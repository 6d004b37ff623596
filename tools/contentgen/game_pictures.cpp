#include "game_pictures.h"

#include "generators.h"

namespace contentgen {

void GenerateGamePictures(const Options& options) {
    GenerateWalkers(options.outDir);
    GenerateLayers(options.outDir);
    GenerateObjects(options.outDir);
    GenerateHud(options.outDir);
}

}  // namespace contentgen
