#pragma once
#include <string>
#include <vector>

namespace platform {

class Window;

enum class BoxIcon { None, Error };

// The message boxes of the program entry.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // owner may be null (no window yet).
    virtual void Show(Window* owner, const std::string& caption, const std::string& text,
                      BoxIcon icon) = 0;
};

// Writes every box to stderr and, unless SONNENDECK_NO_MESSAGEBOX is set or
// CI runs, also shows it with SDL (which fails quietly without a display).
class SdlMessageSink : public MessageSink {
  public:
    void Show(Window* owner, const std::string& caption, const std::string& text,
              BoxIcon icon) override;
};

// The test substitute: records every box.
class RecordingMessageSink : public MessageSink {
  public:
    struct Box {
        bool hasOwner;
        std::string caption;
        std::string text;
        BoxIcon icon;
    };
    void Show(Window* owner, const std::string& caption, const std::string& text,
              BoxIcon icon) override {
        boxes.push_back({owner != nullptr, caption, text, icon});
    }
    std::vector<Box> boxes;
};

// Diagnostic text that a Windows build would hand to the debugger.
class DebugSink {
  public:
    virtual ~DebugSink() = default;
    virtual void Write(const char* text) = 0;
};

// Writes to stderr when SONNENDECK_DEBUG is set, else nowhere.
class StderrDebugSink : public DebugSink {
  public:
    void Write(const char* text) override;
};

class RecordingDebugSink : public DebugSink {
  public:
    void Write(const char* text) override { notes.emplace_back(text); }
    std::vector<std::string> notes;
};

// The full file name of the running program ("" when it cannot be read).
std::string ExecutablePath();

}  // namespace platform
