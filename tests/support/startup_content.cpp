#include "startup_content.h"

namespace testsupport {

void WriteStartupContent(const std::string&) {}

}  // namespace testsupport
