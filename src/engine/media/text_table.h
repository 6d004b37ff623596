#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Language slots of a text, by the language index the screens use.
constexpr int kLanguageCount = 6;

// One text in every language, kept in the order of the texts file.
struct TextEntry {
    int32_t id = 0;  // the file's id, never used to find a text
    std::vector<std::string> texts = std::vector<std::string>(kLanguageCount);
};

// The current language and the texts; text n in the current language is
// takes[n]->texts[language].
class TextTable {
  public:
    // Replaces the texts with those of the file; throws Error and then keeps
    // the texts it had.
    void Load(const std::string& path);
    void Clear();

    int32_t language = 0;  // 0 German, 1 English, 2 French, 3 Italian, 4 Spanish, 5 Russian
    std::vector<std::unique_ptr<TextEntry>> takes;
};

// The element of a take that fills each language slot.
extern const char* const kLanguageElements[kLanguageCount];
