#include "generators.h"

namespace contentgen {

void GenerateFrontEndPictures(const Options&) {}

}  // namespace contentgen
