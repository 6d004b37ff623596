/*
 * Gives tests a private folder, a platform made of fakes and a way to run the whole program on
 * them. MakeTestPlatform builds the fakes, hands their ownership to the Platform and keeps plain
 * pointers for the test to steer and inspect them. Scenario::Run then hooks the scripted input, so
 * that each read first advances the fake clock and calls onPoll before the program sees its input.
 */
#include "test_platform.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/app/entry.h"
#include "platform/display_surface.h"

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
    // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/sonnendeck-test-XXXXXX";
    char* made = mkdtemp(pattern);
    path_ = made ? made : "/tmp";
}

TempDir::~TempDir() {
    std::error_code ec;
    // When no folder could be made, path_ is /tmp itself, which must not be deleted. The
    // error_code form keeps a failed removal from throwing out of the destructor.
    if (path_ != "/tmp") fs::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& bytes) const {
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

std::string GeneratedContentDir() {
    return std::string(SONNENDECK_BINARY_DIR) + "/content";
}

bool LinkGeneratedContent(const std::string& baseDir) {
    fs::path source = GeneratedContentDir();
    if (!fs::is_directory(source)) return false;
    fs::path target = fs::path(baseDir) / "content";
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) {
        std::string name = entry.path().filename().string();
        if (name == "score.dat" || name == "QOR.ini") continue;
        std::error_code ec;
        // Errors are dropped entry by entry: a name that already exists in the target stays as it
        // is, and the remaining entries are still linked.
        fs::create_symlink(entry.path(), target / name, ec);
    }
    return true;
}

std::unique_ptr<TestPlatform> MakeTestPlatform(const std::string& baseDir) {
    auto t = std::make_unique<TestPlatform>();
    auto window = std::make_unique<platform::FakeWindow>();
    auto clock = std::make_unique<platform::FakeClock>();
    auto input = std::make_unique<platform::ScriptedInputSource>();
    auto messages = std::make_unique<platform::RecordingMessageSink>();
    auto debug = std::make_unique<platform::RecordingDebugSink>();
    // Taken before the moves below empty the local owners. Moving a unique_ptr leaves the object
    // where it is, so these pointers stay valid as long as the Platform owns the fakes.
    t->window = window.get();
    t->clock = clock.get();
    t->input = input.get();
    t->messages = messages.get();
    t->debug = debug.get();
    clock->Set(1);  // a counter that reads 0 means "no counter"
    t->platform.window = std::move(window);
    t->platform.clock = std::move(clock);
    t->platform.input = std::move(input);
    t->platform.messages = std::move(messages);
    t->platform.debug = std::move(debug);
    auto http = std::make_unique<platform::ScriptedHttpClient>();
    t->http = http.get();
    t->platform.http = std::move(http);
    t->platform.display = platform::MakeSurfaceDisplay();
    auto audio = std::make_unique<platform::ManualAudioOutput>();
    audio->FollowClock(t->clock);  // sounds end and loops wrap with the fake time
    t->audio = audio.get();
    t->platform.audio = std::move(audio);
    t->platform.modulePath = baseDir + "/sonnendeck";
    return t;
}

Scenario::Scenario(const std::string& baseDir)
    : test_(MakeTestPlatform(baseDir)), app_(std::make_unique<Application>()) {}

Scenario::~Scenario() = default;

int Scenario::Run(ScreenFactory& screens) {
    TestPlatform& t = *test_;
    // The order matters: the clock has moved before onPoll runs, and whatever onPoll pushes is
    // there for the read that follows.
    t.input->beforeRead = [this, &t]() {
        ++polls_;
        t.clock->AdvanceMs(msPerPoll);
        if (onPoll) onPoll(polls_);
        // Tested for equality, so F10 is sent once. At the default 16 ms a poll, 100000 polls are
        // 1600 seconds of fake time.
        if (polls_ == maxPolls) {
            hitLimit_ = true;
            t.window->Push({platform::EventType::KeyF10, 0});
        }
    };
    int code = ProgramMain(*app_, t.platform, screens);
    // The hook refers to this scenario and its counters; without it, later reads no longer move
    // the clock or count as polls.
    t.input->beforeRead = nullptr;
    return code;
}

}  // namespace testsupport
