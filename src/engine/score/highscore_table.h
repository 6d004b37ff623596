#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The local top ten, best first, with the score of the game that just ended
// and the score last registered online; kept in content/score.dat.
//
// The file (212 bytes, little-endian): ten entries of a 16-byte name (zero
// filled) and a signed 32-bit score, the registered score, and two unsigned
// 32-bit words of check value: the folded MD5 of the first 204 bytes after
// ShuffleBlock has permuted them. A missing, wrongly sized or altered file
// is silently replaced by an empty table.
class HighscoreTable {
  public:
    static constexpr int kEntries = 10;
    static constexpr size_t kNameBytes = 16;
    static constexpr size_t kBlockBytes = 204;
    static constexpr size_t kFileBytes = 212;

    struct Entry {
        std::string name;
        int32_t score = 0;
    };

    // The file lives under the application's base path.
    HighscoreTable();
    // The file lives under basePath (a folder ending with '/').
    explicit HighscoreTable(std::string basePath);
    ~HighscoreTable();

    void Load();
    void Save();
    void Reset();
    void Insert(int score, const std::string& name);
    bool Qualifies(int score) const;
    bool IsTopAboveRegistered() const;
    void Serialize();
    void ShuffleBlock();
    void ComputeDigest();

    // content/score.dat under the base path.
    std::string FilePath() const;

    int32_t pendingScore = -1;
    int32_t registeredScore = 0;
    uint32_t checkValue[2] = {0, 0};
    std::array<Entry, kEntries> entries;
    uint8_t block[kBlockBytes] = {};

    // Test hook: called once the new file is written and flushed, before it
    // replaces the old one. Returning false abandons the save at that point.
    std::function<bool()> beforeReplace;

  private:
    void ClearEntries();

    bool ownBasePath_ = false;
    std::string basePath_;
};
