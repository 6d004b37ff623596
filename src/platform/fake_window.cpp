/*
 * Stands in for a desktop window by keeping events in a queue and handing them out from its front.
 * Waiting does not block: an empty queue is refilled with one event from whenWaiting_, and if
 * there is none the process aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "platform/window.h"

namespace platform {

bool FakeWindow::Create(const std::string& windowTitle) {
    if (failCreate) return false;
    title = windowTitle;
    created_ = true;
    return true;
}

void FakeWindow::Show() {
    if (!showSendsEvents) return;
    Push({EventType::Shown, 0});
    Push({EventType::FocusGained, 0});
}

bool FakeWindow::HasEvent() {
    return !queue_.empty();
}

bool FakeWindow::TakeEvent(Event& event) {
    if (queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    return true;
}

void FakeWindow::WaitEvent() {
    ++waits;
    // One event per wait, and only when none is queued, so events already queued are taken first.
    if (queue_.empty() && !whenWaiting_.empty()) {
        queue_.push_back(whenWaiting_.front());
        whenWaiting_.pop_front();
    }
    if (queue_.empty()) {
        // Nothing will ever arrive: a real program would sleep forever.
        std::fprintf(stderr, "FakeWindow: the program waits for an event that never comes\n");
        std::abort();
    }
}

void FakeWindow::Close() {
    if (!Exists()) return;
    destroyed_ = true;
    Push({EventType::Destroyed, 0});
}

}  // namespace platform
