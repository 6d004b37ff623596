#include "generators.h"

namespace contentgen {

void GenerateMusic(const Options&) {}

}  // namespace contentgen
