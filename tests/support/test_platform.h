#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "platform/platform.h"

namespace testsupport {

// A folder under /tmp that is removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    // Writes a file below the folder, making its folders.
    std::string Write(const std::string& relative, const std::string& bytes) const;

  private:
    std::string path_;
};

// Where the build writes the generated content folder.
std::string GeneratedContentDir();

// Gives baseDir a content/ folder whose sub-folders are links to the
// generated content, so that a test's score.dat and QOR.ini stay its own.
// False when there is no generated content.
bool LinkGeneratedContent(const std::string& baseDir);

// A platform of test substitutes: no window, no devices, a clock that moves
// only when told, input from a script, message boxes recorded.
struct TestPlatform {
    platform::Platform platform;
    platform::FakeWindow* window = nullptr;
    platform::FakeClock* clock = nullptr;
    platform::ScriptedInputSource* input = nullptr;
    platform::RecordingMessageSink* messages = nullptr;
    platform::RecordingDebugSink* debug = nullptr;
    platform::ScriptedHttpClient* http = nullptr;  // records requests, answers from a script
    platform::ManualAudioOutput* audio = nullptr;  // the mixer; its log records every voice call
};

// The program appears to live in baseDir (its basePath is baseDir + "/").
std::unique_ptr<TestPlatform> MakeTestPlatform(const std::string& baseDir);

// Runs the real program on a test platform: scripted input, one snapshot
// per poll, the fake clock moved on by msPerPoll at every poll. After
// maxPolls polls the window is sent F10, so a run can never hang.
class Scenario {
  public:
    explicit Scenario(const std::string& baseDir);
    ~Scenario();

    TestPlatform& Test() { return *test_; }
    platform::ScriptedInputSource& Input() { return *test_->input; }
    platform::FakeWindow& Window() { return *test_->window; }
    Application& App() { return *app_; }

    // Called before every poll with the poll's number (1, 2, ...).
    std::function<void(int)> onPoll;
    double msPerPoll = 16.0;
    int maxPolls = 100000;

    // Runs the program entry with these screens to its end and returns the
    // exit code (program_scenario.h runs it with the game's own screens).
    int Run(ScreenFactory& screens);
    int Polls() const { return polls_; }
    bool HitPollLimit() const { return hitLimit_; }

  private:
    std::unique_ptr<TestPlatform> test_;
    std::unique_ptr<Application> app_;
    int polls_ = 0;
    bool hitLimit_ = false;
};

}  // namespace testsupport
