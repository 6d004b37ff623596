#include "generators.h"

namespace contentgen {

void GenerateVideo(const Options&) {}

}  // namespace contentgen
