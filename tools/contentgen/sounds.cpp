#include "generators.h"

namespace contentgen {

void GenerateSounds(const Options&) {}

}  // namespace contentgen
