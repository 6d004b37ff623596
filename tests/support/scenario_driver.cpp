/*
 * Queues input steps and turns them into snapshots while the program runs. The builder methods
 * append a step and return the driver for chaining; the constructor hooks Feed into the scenario's
 * onPoll. Feed adds input only when the script has run dry, with next_ marking the current step
 * and phase_ the progress within a click.
 */
#include "scenario_driver.h"

#include "engine/app/input.h"

namespace testsupport {

// The hook keeps a pointer to this driver and replaces any earlier onPoll, so the driver must stay
// alive and in place while the scenario runs.
Driver::Driver(Scenario& scenario) : scenario_(scenario) {
    scenario_.onPoll = [this](int) { Feed(); };
}

Driver& Driver::Click(int x, int y) {
    Step s;
    s.kind = Step::kClick;
    s.x = x;
    s.y = y;
    steps_.push_back(s);
    return *this;
}

Driver& Driver::Key(int code) {
    Step s;
    s.kind = Step::kKey;
    s.code = code;
    steps_.push_back(s);
    return *this;
}

Driver& Driver::Until(std::function<bool(Application&)> done) {
    Step s;
    s.kind = Step::kUntil;
    s.done = std::move(done);
    steps_.push_back(s);
    return *this;
}

Driver& Driver::Do(std::function<void(Application&)> action) {
    Step s;
    s.kind = Step::kDo;
    s.action = std::move(action);
    steps_.push_back(s);
    return *this;
}

Driver& Driver::Play(std::function<bool(Application&, platform::ScriptedInputSource&)> player) {
    Step s;
    s.kind = Step::kPlay;
    s.player = std::move(player);
    steps_.push_back(s);
    return *this;
}

void Driver::Feed() {
    Application& app = scenario_.App();
    platform::ScriptedInputSource& script = scenario_.Input();
    // Queued snapshots are used up first, so the next one is computed from the state they led to.
    if (!script.script.empty()) return;
    // Steps that need no input are passed within the same poll: a Do, an Until that already holds,
    // a player that is done. The others push something and return.
    while (next_ < steps_.size()) {
        Step& s = steps_[next_];
        if (s.kind == Step::kDo) {
            s.action(app);
            ++next_;
            continue;
        }
        if (s.kind == Step::kPlay) {
            if (s.player(app, script)) {
                ++next_;
                continue;
            }
            if (script.script.empty()) script.Push({});
            return;
        }
        if (s.kind == Step::kUntil) {
            if (s.done(app)) {
                ++next_;
                continue;
            }
            script.Push({});
            return;
        }
        // The last snapshots of a click or a key go in together, so that a
        // step that ends the program still counts as done.
        platform::InputSnapshot snap;
        if (s.kind == Step::kClick) {
            // Moves are relative: from (100, 50) to (120, 40) is (20, -10). The distance is taken
            // anew in each of the three phases; phase 0 only moves, phases 1 and 2 also hold the
            // button, and the empty snapshot after them releases it.
            snap.Move(s.x - app.input->cursorX, s.y - app.input->cursorY);
            if (phase_ > 0) snap.Button(0);
            script.Push(snap);
            if (++phase_ == 3) {
                script.Push({});
                phase_ = 0;
                ++next_;
            }
        } else {
            snap.Key(s.code);
            script.Push(snap);
            script.Push({});
            ++next_;
        }
        return;
    }
}

}  // namespace testsupport
