#pragma once

namespace platform {

// The drawing device of the one window (filled in by the display layer).
class Display {
public:
    virtual ~Display() = default;
};

}  // namespace platform
