#include "generators.h"

namespace contentgen {

void WriteContactSheet(const std::string&, const std::string&) {}

}  // namespace contentgen
