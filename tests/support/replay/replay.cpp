/*
 * Plays whole games of the program from a script, on a test platform with a fake clock, and sums
 * up what happened as text. Before every poll, Run's hook lets Record compare the game with what
 * it saw one poll earlier, and only then feeds the driver. The driver asks Player for input during
 * a game and MenuPlayer between games. Player decides between goals, missions, pause and Escape,
 * and leaves aiming and scrolling to Marksman. Record and Player meet at one point: a shot that
 * Record sees is credited to the goal Player chose last.
 */
#include "replay.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/base/random.h"
#include "engine/score/highscore_table.h"
#include "frontend/keyboards.h"
#include "frontend/menu_screen.h"
#include "game/weapon.h"
#include "marksman.h"
#include "platform/audio.h"
#include "platform/display_surface.h"
#include "program/program.h"
#include "scenario_driver.h"
#include "test_platform.h"

namespace replay {

namespace {

// ------------------------------------------------------------------ goals

int SceneCount(const GameScreen& g, int type) {
    // Counts the scene's templates rather than its live entities, which gives Hits the total to
    // subtract the live count from.
    return static_cast<int>(
        std::count_if(g.sceneTemplates.begin(), g.sceneTemplates.end(),
                      [type](const EntityTemplate& t) { return t.type == type; }));
}

// An entity that a hit has turned into another type drops out of this count.
int LiveCount(const GameScreen& g, int type) {
    return static_cast<int>(std::count_if(g.entities.begin(), g.entities.end(),
                                          [type](const Entity& e) { return e.type == type; }));
}

}  // namespace

Goal SwapPuzzle() {
    Goal goal;
    goal.name = "swap puzzle";
    goal.weapon = kCamera;
    // Solved when each slot holds the item id listed for it at the same position.
    goal.done = [](GameScreen& g) {
        return std::equal(std::begin(g.swapSlots), std::end(g.swapSlots),
                          std::begin(g.swapItemIds));
    };
    // The first slot whose item is wrong takes its own item from where it
    // lies: the wrong item is picked first, then the right one. A selection
    // that is not part of this exchange is let go first.
    goal.targets = [](GameScreen& g, const Entity& e) {
        // The range check also keeps the index into swapItemIds below within its five entries.
        if (e.type < type::kSwapItem1 || e.type > type::kSwapItem5) return false;
        int slot = 0;
        while (slot < 5 && g.swapSlots[slot] == g.swapItemIds[slot]) ++slot;
        // With all five slots right there is nothing to pick, and reading slot 5 would run past
        // the arrays.
        if (slot == 5) return false;
        // Example: the slots hold 2 1 3 4 5 and should hold 1 2 3 4 5. Slot 0 is wrong, so with
        // nothing selected (0) item 2 is the target; once 2 is selected, item 1 is. Had 3 been
        // selected instead, the next line makes 3 itself the target, so that it is clicked again.
        const int32_t want = g.swapSelected == 0 ? g.swapSlots[slot] : g.swapItemIds[slot];
        const int32_t id =
            g.swapSelected != 0 && g.swapSelected != g.swapSlots[slot] ? g.swapSelected : want;
        return g.swapItemIds[e.type - type::kSwapItem1] == id;
    };
    return goal;
}

Goal InOrder(std::string name, int type, int count, int weapon,
             std::function<bool(GameScreen&)> open) {
    Goal goal;
    goal.name = std::move(name);
    goal.weapon = weapon;
    goal.open = std::move(open);
    // Also true when the scene never had an entity of this type, so such a goal counts as done
    // from the start.
    goal.done = [type](GameScreen& g) { return LiveCount(g, type) == 0; };
    // The lowest group number still standing is next.
    goal.targets = [type, count](GameScreen& g, const Entity& e) {
        if (e.type != type) return false;
        // Starts one above the highest group, so nothing numbered 1 to count matches by accident.
        // With groups 3, 5 and 7 left of 7, first becomes 3. The scan runs anew on each call and
        // so follows the game without keeping a position of its own.
        int32_t first = count + 1;
        for (const Entity& o : g.entities)
            if (o.type == type && o.group >= 1) first = std::min(first, o.group);
        return e.group == first;
    };
    return goal;
}

Goal Hits(std::string name, int type, int count, int weapon,
          std::function<bool(GameScreen&)> open) {
    Goal goal;
    goal.name = std::move(name);
    goal.weapon = weapon;
    goal.open = std::move(open);
    // Hit ones leave their type (they fall, burst or are caught).
    goal.done = [type, count](GameScreen& g) {
        // With 6 templates of the type and 4 entities still live, 2 have been hit, which completes
        // a goal with a count of 2.
        return SceneCount(g, type) - LiveCount(g, type) >= count;
    };
    // A pop-up can be caught only while it shows.
    goal.targets = [type](GameScreen&, const Entity& e) {
        return e.type == type && (type != type::kPopUp || e.state == 1);
    };
    return goal;
}

Goal Shots(std::string name, int weapon, int count,
           std::function<bool(GameScreen&, const Entity&)> wanted) {
    Goal goal;
    goal.name = std::move(name);
    goal.weapon = weapon;
    goal.shots = count;
    // The camera needs no unlocking; the other weapons keep the goal closed until they are earned.
    goal.open = [weapon](GameScreen& g) { return weapon == kCamera || g.WeaponUnlocked(weapon); };
    // WorkOn compares the shots fired with goal.shots when that is above 0 and does not ask done.
    // A count of 0 would fall back to this answer and never finish.
    goal.done = [](GameScreen&) { return false; };
    goal.targets = [wanted](GameScreen& g, const Entity& e) {
        if (wanted) return wanted(g, e);
        if (!IsWalkerType(e.type) || !Moving(e)) return false;
        const Kind k = KindOfType(e.type);
        // Without a filter of its own, the goal takes only walkers of a kind the mission still
        // needs, so its shots help the mission along.
        return g.MissionActive(k) && g.MissionCount(k) > 0;
    };
    return goal;
}

namespace {

// -------------------------------------------------------------- the player

platform::InputSnapshot KeySnapshot(int code) {
    platform::InputSnapshot s;
    s.Key(code);
    return s;
}

// The cast rests on the pointer comparison: app.gameScreen is the current screen, or the answer is
// null.
GameScreen* CurrentGame(Application& app) {
    return app.currentScreen == app.gameScreen ? static_cast<GameScreen*>(app.gameScreen) : nullptr;
}

MenuScreen* CurrentMenu(Application& app) {
    return app.currentScreen == app.menuScreen ? static_cast<MenuScreen*>(app.menuScreen) : nullptr;
}

// A click as the menu takes it: moved there, pressed, held, let go.
Snapshots Click(const Input& input, int x, int y) {
    // Moves are relative, so the target is turned into a distance from the present cursor: from
    // (300, 200) to (100, 200) is a move of (-200, 0). It lands right only if no other movement is
    // still queued ahead of it.
    platform::InputSnapshot move;
    move.Move(x - input.cursorX, y - input.cursorY);
    platform::InputSnapshot hold;
    hold.Button(0);
    return {move, hold, hold, {}};
}

void Push(platform::ScriptedInputSource& script, const Snapshots& polls) {
    for (const platform::InputSnapshot& s : polls) script.Push(s);
}

// The player of one game: the script's goals, the mission, the pause and
// the way out. It reads the game only to choose and aim.
class Player {
  public:
    // The script is kept by reference and must outlive the player. The goals are copied, and
    // fired_ holds one counter for each at the same index.
    explicit Player(const Script& script)
        : script_(script), goals_(script.goals), fired_(script.goals.size(), 0) {}

    // Pushes the next polls; answers true once the game is over.
    bool Feed(Application& app, platform::ScriptedInputSource& script) {
        GameScreen* g = CurrentGame(app);
        if (!g) return true;
        // The clock starts at the first Feed, not at construction; -1 marks it as not started, and
        // Elapsed answers 0 until then.
        if (startMs_ < 0) startMs_ = app.timer->ElapsedMs();
        Snapshots polls = Decide(*g, *app.input, Elapsed(app));
        // An empty decision therefore still pushes one idle poll.
        polls.push_back({});  // every batch ends with everything let go
        Push(script, polls);
        return false;
    }

    // Seconds since the game's first frame.
    double Elapsed(Application& app) const {
        return startMs_ < 0 ? 0.0 : (app.timer->ElapsedMs() - startMs_) * 0.001;
    }
    // True a quarter of a second early, so that Run already draws the frames before Escape and the
    // last one can be digested.
    bool EscapeDue(Application& app) const {
        return script_.escapeAt >= 0.0 && Elapsed(app) >= script_.escapeAt - 0.25;
    }
    // A shot with this weapon went off in the last frame.
    void Fired(int weapon) {
        // Counts only for the goal behind the last decision, and only with that goal's weapon.
        // Mission shots, with goal_ at -1, are credited to no goal.
        if (goal_ >= 0 && goals_[goal_].weapon == weapon) ++fired_[goal_];
    }

  private:
    // The first rule that applies wins: Escape, the pause, an empty film, the goals in order, then
    // watching or the mission.
    Snapshots Decide(GameScreen& g, const Input& input, double elapsed) {
        if (script_.escapeAt >= 0.0 && elapsed >= script_.escapeAt)
            return {KeySnapshot(dik::kEscape)};
        // With pauseAt 10 and pauseFor 3, P is pressed at 10 s, the mouse is nudged until 13 s,
        // and P is pressed again. This relies on the timer running on while the game is paused,
        // since elapsed alone ends the pause.
        if (script_.pauseAt >= 0.0 && pause_ < 2 && elapsed >= script_.pauseAt) {
            if (pause_ == 0) {
                pause_ = 1;
                return {KeySnapshot(dik::kP)};
            }
            if (elapsed < script_.pauseAt + script_.pauseFor) {
                // The mouse is held while the game is paused.
                platform::InputSnapshot nudge;
                // The sign flips each time, giving -3, 3, -3, so the cursor does not drift away.
                nudge.Move(nudge_ = -nudge_, 0);
                return {nudge};
            }
            pause_ = 2;
            return {KeySnapshot(dik::kP)};
        }
        if (g.currentWeapon == kCamera && g.weapons[kCamera]->ammo < 1) return Marksman::Reload();

        // The loop runs on the member itself, so that returning from inside it leaves goal_ at the
        // goal that supplied the step, where Fired finds it.
        for (goal_ = 0; goal_ < static_cast<int>(goals_.size()); ++goal_) {
            Snapshots step = WorkOn(g, input, goals_[goal_], fired_[goal_]);
            if (!step.empty()) return step;
        }
        goal_ = -1;
        // A limit of 0 holds from the first stage on, so no mission is played at all; a negative
        // one never holds.
        if (script_.missionsUntilStage >= 0 && g.stage >= script_.missionsUntilStage) {
            // Watching: the crosshair away from the borders, so nothing scrolls.
            if (input.cursorX > 199 && input.cursorX < 599) return {};
            platform::InputSnapshot middle;
            middle.Move(400 - input.cursorX, 300 - input.cursorY);
            return {middle};
        }
        const int weapon =
            script_.blasterForMissions && g.WeaponUnlocked(kWaterBlaster) ? kWaterBlaster : kCamera;
        if (g.currentWeapon != weapon) return marksman_.Choose(weapon);
        // Nothing comes after the mission, so an empty answer is enough to wait; WorkOn has to
        // answer differently.
        if (Marksman::HeldBack(g)) return {};
        return marksman_.Next(g, input);
    }

    // A step towards the goal; empty when it has nothing to hit in reach.
    Snapshots WorkOn(GameScreen& g, const Input& input, Goal& goal, int fired) {
        // An empty answer passes the turn to the next goal, so each return of {} below means that
        // this goal gives way for now.
        if (goal.open && !goal.open(g)) return {};
        if (goal.shots > 0 ? fired >= goal.shots : goal.done(g)) return {};
        std::vector<Entity*> targets;
        // The pointers lead into g.entities and are used within this call only.
        for (Entity& e : g.entities)
            if (e.type != type::kFree && goal.targets(g, e) && marksman_.InReach(g, e))
                targets.push_back(&e);
        if (targets.empty()) return {};
        if (g.currentWeapon != goal.weapon) {
            // Choosing a weapon that is still locked would hold up the goals behind this one.
            if (goal.weapon != kCamera && !g.WeaponUnlocked(goal.weapon)) return {};
            return marksman_.Choose(goal.weapon);
        }
        if (goal.weapon == kCamera && g.weapons[kCamera]->ammo < 1) return Marksman::Reload();
        // Bombs are not refilled by a button as the film is, so the goal gives way until there is
        // ammunition again.
        if (goal.weapon == kWaterBomb && g.weapons[kWaterBomb]->ammo < 1) return {};
        // One idle snapshot, not an empty list: the goal keeps its turn. Otherwise Decide would
        // move on to another goal or the mission, which might change the weapon.
        if (Marksman::HeldBack(g)) return {platform::InputSnapshot{}};
        // All targets are tried for a shot before any scrolling, so the view does not move off
        // while one of them can be hit.
        for (Entity* e : targets) {
            Snapshots shot = marksman_.ShootAt(g, input, *e);
            if (!shot.empty()) return shot;
        }
        for (Entity* e : targets) {
            Snapshots step = marksman_.ScrollTowards(g, input, *e);
            if (!step.empty()) return step;
        }
        return {};
    }

    const Script& script_;
    std::vector<Goal> goals_;
    std::vector<int> fired_;
    int goal_ = -1;  // the goal of the last decision; -1: the mission
    Marksman marksman_{true};
    int32_t startMs_ = -1;
    int pause_ = 0;  // 0 not yet, 1 paused, 2 over
    int nudge_ = 3;
};

// -------------------------------------------------------------- the record

constexpr const char* kKindNames = "ABCDEFGHI";
// Indexed by weapon number, so the order must match the weapon constants, with the camera at 0.
constexpr const char* kWeaponNames[kWeaponCount] = {"camera", "water blaster", "straw", "kiss",
                                                    "water bomb"};

// Null means that the type is not a prop. AfterGameFrame uses this to decide whether a change of
// type counts, and uses the name as the key in propsHit, so types sharing a name would share a
// count.
const char* PropName(int type) {
    switch (type) {
        case type::kSoundProp:
            return "sound prop";
        case type::kSequence7:
            return "target of seven";
        case type::kGlass:
            return "glass";
        case type::kSequence3:
            return "target of three";
        case type::kBombKey:
            return "bomb key";
        case type::kBombRefill:
            return "bomb refill";
        case type::kBonusProp:
            return "bonus prop";
        case type::kFallingProp:
            return "falling prop";
        case type::kPuffProp:
            return "puff prop";
        case type::kFlyAwayProp:
            return "fly-away prop";
        case type::kGate:
            return "gate";
        case type::kGateBar:
            return "gate bar";
        case type::kDrink:
            return "drink";
        case type::kAlarmClock:
            return "alarm clock";
        case type::kKebabSpit:
            return "kebab spit";
        case type::kBombProp:
            return "bomb prop";
        case type::kMirror:
            return "mirror";
        case type::kWindmillBlade:
            return "windmill blade";
        case type::kSequence4:
            return "target of four";
        default:
            return nullptr;
    }
}

uint64_t Digest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (uint8_t b : bytes) {
        // FNV-1a mixes in the byte before it multiplies; the other order would give other digests.
        // The product wraps at 64 bits by design, and no bytes at all give the starting value.
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// The facts, gathered poll by poll.
class Record {
  public:
    // Before a poll: what the last frame of the game did.
    void AfterGameFrame(GameScreen& g, Player& player) {
        // Adds up what each frame reports, so this method must run once per game frame: a second
        // call would count walkers and shots twice.
        for (Kind k : kMissionOrder) f.removed[static_cast<int>(k)] += g.KindVanished(k);
        if (g.shotPending == 1) {
            ++f.shots[g.currentWeapon];
            player.Fired(g.currentWeapon);
        }
        // Any change of the step counts as one completed mission, whatever its new value.
        if (g.stageEndStep != stageEndStep_) ++f.missions;
        stageEndStep_ = g.stageEndStep;
        // Counts the change from running to paused, not the frames spent paused.
        if (g.paused && !paused_) ++f.pauses;
        paused_ = g.paused;
        // A sound prop stays as it is when hit, so it is not counted.
        for (size_t i = 0; i < g.entities.size(); ++i) {
            const Entity& e = g.entities[i];
            // A hit shows as a slot whose type has changed since the last look. The mirror keeps
            // its type when hit, so its state going from 0 to 1 is taken instead.
            const bool hit =
                types_[i] != e.type || (e.type == type::kMirror && states_[i] == 0 && e.state == 1);
            // Looks up the old type, because e.type is already what the hit turned it into. A free
            // slot that is filled has no prop name and is not counted.
            if (hit && PropName(types_[i])) ++f.propsHit[PropName(types_[i])];
            types_[i] = e.type;
            states_[i] = e.state;
        }
        ++f.gameFrames;
    }
    // Takes the starting state as the baseline. Without it the first comparison would run against
    // zeros or the previous game and count hits, missions or pauses that never happened.
    void GameStarted(GameScreen& g) {
        stageEndStep_ = g.stageEndStep;
        paused_ = g.paused;
        for (size_t i = 0; i < g.entities.size(); ++i) {
            types_[i] = g.entities[i].type;
            states_[i] = g.entities[i].state;
        }
    }
    // These facts are overwritten by each game, so they describe the last one, while the counters
    // above add up over all games.
    void GameEnded(GameScreen& g, Application& app, double seconds) {
        f.score = g.score;
        f.stage = g.stage;
        f.clock = g.clock;
        f.pendingScore = app.highscores->pendingScore;
        // Inferred, not observed: time was left on the clock and no score is waiting to be
        // entered.
        f.escaped = f.pendingScore == 0 && g.clock > 0.0f;
        f.gameSeconds = seconds;
        for (int w = 1; w < kWeaponCount; ++w) f.earned[w] = g.WeaponUnlocked(w) != 0;
        MenuScreen* menu = CurrentMenu(app);
        f.menuPage = menu ? menu->page : -1;
    }
    // The voices' log since the last look: a play of a voice that was not
    // playing starts its sound.
    void Listen(platform::ManualAudioOutput& audio) {
        for (const platform::AudioEvent& e : audio.log) {
            if (e.kind == platform::AudioEventKind::Play) {
                // insert reports true only for a voice not yet in the set, so Play, Play, Stop,
                // Play on one voice counts two starts. The set lives on between calls, because a
                // sound may start in one poll and end in a later one.
                if (playing_.insert(e.voice).second) ++f.started[e.name];
            } else if (e.kind == platform::AudioEventKind::Stop ||
                       e.kind == platform::AudioEventKind::Ended) {
                playing_.erase(e.voice);
            }
        }
        // Emptied after reading, so that the next look does not count the same events again.
        audio.log.clear();
    }

    Facts f;

  private:
    std::set<const platform::Voice*> playing_;  // the voices playing now
    std::array<int32_t, kEntitySlots> types_{};
    std::array<int32_t, kEntitySlots> states_{};
    int32_t stageEndStep_ = 0;
    bool paused_ = false;
};

// The maps iterate in key order, so equal facts give equal text, line for line, and two summaries
// can be compared directly.
std::string Text(const Script& s, int polls, const Facts& f,
                 const std::vector<std::pair<std::string, int>>& table) {
    std::ostringstream out;
    char line[128];
    out << "replay " << s.name << "\n";
    out << "frames per second " << s.fps << "\n";
    out << "seed " << (s.seed ? std::to_string(s.seed) : "as the program leaves it") << "\n";
    out << "games " << s.games << "\n";
    out << "polls " << polls << "\n";
    out << "game frames " << f.gameFrames << "\n";
    std::snprintf(line, sizeof line, "game time %.2f s\n", f.gameSeconds);
    out << line;
    out << "ended by " << (f.escaped ? "escape" : "the clock") << "\n";
    std::snprintf(line, sizeof line, "clock at the end %.2f s\n", f.clock);
    out << line;
    out << "final score " << f.score << "\n";
    out << "pending score " << f.pendingScore << "\n";
    out << "stage " << f.stage << "\n";
    out << "missions completed " << f.missions << "\n";
    for (int k = 0; k < kKindCount; ++k)
        out << "walkers removed " << kKindNames[k] << " " << f.removed[k] << "\n";
    int props = 0;
    for (const auto& [name, n] : f.propsHit) props += n;
    out << "props hit " << props << "\n";
    for (const auto& [name, n] : f.propsHit) out << "props hit " << name << " " << n << "\n";
    for (int w = 0; w < kWeaponCount; ++w)
        out << "shots " << kWeaponNames[w] << " " << f.shots[w] << "\n";
    for (int w = 1; w < kWeaponCount; ++w)
        out << "earned " << kWeaponNames[w] << " " << (f.earned[w] ? "yes" : "no") << "\n";
    out << "pauses " << f.pauses << "\n";
    for (const auto& [name, n] : f.started) {
        // The length test keeps size() - 4 from wrapping below zero for shorter names.
        const bool music = name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0;
        out << (music ? "music " : "sound ") << name << " " << n << "\n";
    }
    out << "menu page after the game "
        << (f.menuPage == MenuScreen::kNameEntryPage ? "name entry"
            : f.menuPage == MenuScreen::kRankingPage ? "ranking list"
                                                     : std::to_string(f.menuPage))
        << "\n";
    // Rows with neither name nor score are left out, but i + 1 keeps the true rank of the others.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].second > 0 || !table[i].first.empty())
            out << "score.dat " << i + 1 << " " << table[i].first << " " << table[i].second << "\n";
    out << "last game frame " << f.lastGameFrame << "\n";
    return out.str();
}

// Loads through a table of its own, so the result shows what was saved rather than what the
// program held in memory.
std::vector<std::pair<std::string, int>> ReadTable(const std::string& baseDir) {
    HighscoreTable table(baseDir + "/");
    table.Load();
    std::vector<std::pair<std::string, int>> out;
    for (const HighscoreTable::Entry& e : table.entries) out.emplace_back(e.name, e.score);
    return out;
}

void WriteTable(const std::string& baseDir, const std::vector<std::pair<std::string, int>>& rows) {
    HighscoreTable table(baseDir + "/");
    // Rows beyond the table's size are dropped; places without a row keep the table's own
    // defaults.
    for (size_t i = 0; i < rows.size() && i < table.entries.size(); ++i) {
        table.entries[i].name = rows[i].first;
        table.entries[i].score = rows[i].second;
    }
    table.Save();
}

// The menu after a game: the name typed (or the name entry given up),
// then the ranking list's back button; on the main page, the next game's
// start button or Escape.
class MenuPlayer {
  public:
    // Keeps references to all three arguments, so they must outlive this object.
    MenuPlayer(const Script& script, int& games, const std::function<void()>& seed)
        : script_(script), games_(games), seed_(seed) {}

    bool Feed(Application& app, platform::ScriptedInputSource& script) {
        MenuScreen* menu = CurrentMenu(app);
        // On a screen that is neither menu nor game the answer is false, and the step goes on
        // waiting.
        if (!menu) return CurrentGame(app) != nullptr;  // the next game has begun
        const Input& in = *app.input;
        if (menu->page == MenuScreen::kNameEntryPage) {
            if (script_.typedName.empty()) {
                Push(script, {KeySnapshot(dik::kEscape), {}});
                return false;
            }
            // One key per call: for "AB" the clicks are A, B and then the confirm key.
            const int key = typed_ < script_.typedName.size() ? KeyFor(script_.typedName[typed_])
                                                              : keyboard::kConfirmKey;
            ++typed_;
            // SourceRect is relative to the keyboard's picture; the offsets move it to its place
            // on the screen, and half the size aims at the middle of the key.
            const keyboard::KeyRect r = keyboard::SourceRect(key);
            Push(script, Click(in, r.x + keyboard::kNameOffsetX + r.width / 2,
                               r.y + keyboard::kNameOffsetY + r.height / 2));
            return false;
        }
        if (menu->page != MenuScreen::kMainPage) {
            Push(script, Click(in, 700, 500));  // back
            return false;
        }
        if (games_ < script_.games) {
            ++games_;
            // Seeds before the click is queued, so the new game draws its random numbers from the
            // start of the sequence. The function is empty when the script has no seed.
            if (seed_) seed_();
            Push(script, Click(in, 100, 200));  // start
            return false;
        }
        Push(script, {KeySnapshot(dik::kEscape), {}});
        return true;
    }

  private:
    // A character the keyboard lacks becomes the confirm key, which ends the name early, so
    // typedName must keep to the keys there are.
    static int KeyFor(char c) {
        if (c == '_') return 36;
        for (int k = 0; k < 36; ++k)
            if (keyboard::KeyCharacter(k) == c) return k;
        return keyboard::kConfirmKey;
    }

    const Script& script_;
    int& games_;
    const std::function<void()>& seed_;
    size_t typed_ = 0;
};

}  // namespace

Result Run(const Script& s, const Hooks& hooks) {
    Result result;
    testsupport::TempDir dir;
    // Without content the result keeps its defaults: an exit code of -1, an empty summary and
    // finished false.
    if (!testsupport::LinkGeneratedContent(dir.Path())) return result;
    if (!s.table.empty()) WriteTable(dir.Path(), s.table);

    testsupport::Scenario scenario(dir.Path());
    // 60 frames per second give about 16.67 ms per poll. The rate must be above 0.
    scenario.msPerPoll = 1000.0 / s.fps;
    // Room for every game's clock and its bonuses; the limit only ends a run
    // that has gone wrong.
    scenario.maxPolls = static_cast<int>(s.fps * 1500.0) * s.games + 20000;
    testsupport::TestPlatform& test = scenario.Test();
    // Runs before the display is looked up, so a display put in by the hook is the one examined
    // next.
    if (hooks.platform) hooks.platform(test);
    // Null when the display is not the test surface; each later use checks for that.
    auto* surface = dynamic_cast<platform::SurfaceDisplay*>(test.platform.display.get());

    Record record;
    std::unique_ptr<Player> player;
    // Starts at 1 because the driver itself clicks start for the first game; MenuPlayer counts the
    // later ones.
    int games = 1;
    std::function<void()> seed;
    if (s.seed) seed = [&s] { SeedRand(s.seed); };
    MenuPlayer menu(s, games, seed);

    testsupport::Driver driver(scenario);
    driver
        .Click(114 + 97 + 40, 560)  // English
        .Until([](Application& app) {
            MenuScreen* m = CurrentMenu(app);
            return m && m->page == MenuScreen::kMainPage;
        })
        .Do([&](Application&) {
            if (seed) seed();
        })
        .Click(100, 200);  // start
    // Each game, then the menu until the next one has begun.
    for (int n = 1; n <= s.games; ++n) {
        driver.Until([](Application& app) { return CurrentGame(app) != nullptr; })
            .Play([&](Application& app, platform::ScriptedInputSource& script) {
                // The hook below creates the player before the driver is fed and drops it once the
                // game is left, so a missing player here means that the game is over.
                return !player || player->Feed(app, script);
            })
            .Play([&](Application& app, platform::ScriptedInputSource& script) {
                return menu.Feed(app, script);
            });
    }

    // Looks at the game before every poll, then feeds the driver.
    bool inGame = false;
    int framesBefore = 0, gamesSeen = 0;
    // Keeps the handler already set on the scenario and calls it from the new one, so the driver
    // must be constructed before this line.
    auto feed = scenario.onPoll;
    scenario.onPoll = [&](int poll) {
        Application& app = scenario.App();
        GameScreen* g = CurrentGame(app);
        // Taken from the application, not from g, since g is null on the very poll at which the
        // ended game's last state must be read.
        GameScreen& game = *static_cast<GameScreen*>(app.gameScreen);
        if (g && !inGame) {
            record.GameStarted(*g);
            player = std::make_unique<Player>(s);
        } else if (inGame) {
            // Skipped on the poll that first sees the game, as there is no earlier look to compare
            // with.
            record.AfterGameFrame(game, *player);
            if (!g) {
                // Nothing has been drawn since the game's last frame.
                char hex[20] = "overdrawn";
                // The digest is taken only while the surface's frame count is the one noted at the
                // end of the previous look. Otherwise "overdrawn" stays, as the picture may no
                // longer be the game's. The padding to 16 digits keeps leading zeros.
                if (!surface)
                    std::snprintf(hex, sizeof hex, "not kept");
                else if (surface->frames == framesBefore)
                    std::snprintf(hex, sizeof hex, "%016" PRIx64, Digest(surface->FrameRgb()));
                record.f.lastGameFrame = hex;
                // Must come before the reset, because the elapsed time is read from the player.
                record.GameEnded(game, app, player->Elapsed(app));
                player.reset();
                ++gamesSeen;
                if (hooks.afterGame) hooks.afterGame(app, gamesSeen);
            }
        }
        inGame = g != nullptr;
        // Runs on every poll, so sounds and music of the menus are counted as well.
        record.Listen(*test.audio);
        // Only the frames that may be the game's last are drawn.
        if (surface)
            surface->drawing =
                !g || s.drawEveryFrame || g->clock < 0.25f || (player && player->EscapeDue(app));
        if (hooks.eachPoll) hooks.eachPoll(app, poll);
        feed(poll);
        // Noted last, so that the next look can tell whether anything was drawn in between.
        if (surface) framesBefore = surface->frames;
    };

    ProgramScreens own;
    result.exitCode = scenario.Run(hooks.screens ? *hooks.screens : own);
    // Picks up the sounds logged after the last poll; it must come before the facts are copied.
    record.Listen(*test.audio);
    result.hitPollLimit = scenario.HitPollLimit();
    result.finished = driver.Finished();
    // Read while dir still exists, after the program has ended and done its saving.
    result.table = ReadTable(dir.Path());
    result.facts = record.f;
    result.summary = Text(s, scenario.Polls(), record.f, result.table);
    return result;
}

}  // namespace replay
