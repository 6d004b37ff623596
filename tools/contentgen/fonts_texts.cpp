#include "generators.h"

namespace contentgen {

void GenerateFontsAndTexts(const Options&) {}

}  // namespace contentgen
