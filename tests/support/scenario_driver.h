#pragma once
#include <functional>
#include <vector>

#include "engine/app/application.h"
#include "platform/input_source.h"
#include "test_platform.h"

namespace testsupport {

// Drives a whole-program scenario: each poll feeds the next snapshot of a
// list of steps, computed from where the program is at that moment.
class Driver {
  public:
    explicit Driver(Scenario& scenario);

    // Moves to (x, y), presses, holds, releases.
    Driver& Click(int x, int y);
    // A key pressed for one poll, then released.
    Driver& Key(int code);
    // Idle polls until the predicate holds.
    Driver& Until(std::function<bool(Application&)> done);
    // Runs an action once at this point of the script.
    Driver& Do(std::function<void(Application&)> action);
    // Hands the polls to a player: whenever the script is used up, it is
    // called to push the next snapshots, until it answers true (done).
    Driver& Play(std::function<bool(Application&, platform::ScriptedInputSource&)> player);

    bool Finished() const { return next_ >= steps_.size(); }

  private:
    struct Step {
        enum Kind { kClick, kKey, kUntil, kDo, kPlay } kind = kClick;
        int x = 0, y = 0, code = 0;
        std::function<bool(Application&)> done;
        std::function<void(Application&)> action;
        std::function<bool(Application&, platform::ScriptedInputSource&)> player;
    };
    void Feed();

    Scenario& scenario_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    int phase_ = 0;
};

}  // namespace testsupport
