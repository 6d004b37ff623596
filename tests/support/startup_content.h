#pragma once
#include <string>

namespace testsupport {

// Writes the few small files that Application::Init itself reads into
// baseDir/content, so that a scenario can start without generated content.
void WriteStartupContent(const std::string& baseDir);

}  // namespace testsupport
