/*
 * Plays back queued input: ReadKeyboard takes the next snapshot into current and ReadMouse answers
 * from that same one, so the keyboard has to be read first in each round.
 */
#include <cstring>

#include "platform/input_source.h"

namespace platform {

ReadResult ScriptedInputSource::ReadKeyboard(uint8_t keys[256]) {
    if (beforeRead) beforeRead();
    // A queued fault ends the read before the script moves on; a queued Ok lets this read through.
    if (!keyboardFaults.empty()) {
        ReadResult r = keyboardFaults.front();
        keyboardFaults.pop_front();
        if (r != ReadResult::Ok) return r;
    }
    ++polls;
    if (script.empty()) {
        current = InputSnapshot{};
    } else {
        current = script.front();
        script.pop_front();
    }
    std::memcpy(keys, current.keys.data(), 256);
    return ReadResult::Ok;
}

ReadResult ScriptedInputSource::ReadMouse(int& dx, int& dy, uint8_t buttons[4]) {
    if (!mouseFaults.empty()) {
        ReadResult r = mouseFaults.front();
        mouseFaults.pop_front();
        if (r != ReadResult::Ok) return r;
    }
    dx = current.dx;
    dy = current.dy;
    std::memcpy(buttons, current.buttons.data(), 4);
    return ReadResult::Ok;
}

}  // namespace platform
