#pragma once

namespace platform {

// Whether a graphics card may be there for OpenGL to draw with: a display
// device node, or an OpenGL render driver asked for by name. Without one,
// OpenGL would draw on the processor, and loading it alone costs tens of
// megabytes: the window then goes without it.
bool MayDrawOnAGraphicsCard();

}  // namespace platform
