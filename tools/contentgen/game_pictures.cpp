#include "generators.h"

namespace contentgen {

void GenerateGamePictures(const Options&) {}

}  // namespace contentgen
