#include "engine/score/highscore_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/app/application.h"
#include "engine/base/random.h"
#include "engine/score/md5_hasher.h"

namespace {

// The shuffle behind the check value. Every score.dat this program has ever
// written was checked with exactly these two numbers and the run time's
// generator: changing either one makes every existing file look altered, and
// the players lose their tables. They are fixed for good.
constexpr uint32_t kShuffleSeed = 0x5D0E1A37u;
constexpr int kShuffleExchanges = 1024;

void PutLe32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
}

uint32_t GetLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        ssize_t written = write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes a finished rename survive a power cut; a failure here loses nothing
// but that guarantee, so it is not reported.
void SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

HighscoreTable::HighscoreTable() = default;

HighscoreTable::HighscoreTable(std::string basePath)
    : ownBasePath_(true), basePath_(std::move(basePath)) {}

HighscoreTable::~HighscoreTable() = default;

std::string HighscoreTable::FilePath() const {
    std::string base = basePath_;
    if (!ownBasePath_) {
        Application* app = Application::Instance();
        base = app ? app->basePath : std::string();
    }
    return base + "content/score.dat";
}

void HighscoreTable::ClearEntries() {
    for (Entry& entry : entries) {
        entry.name.clear();
        entry.score = 0;
    }
}

void HighscoreTable::Load() {
    const std::string path = FilePath();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        Reset();
        return;
    }
    // A folder or a device where the file should be counts as a wrong size;
    // a short read as an altered file.
    uint8_t bytes[kFileBytes];
    struct stat info;
    bool whole = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
                 info.st_size == static_cast<off_t>(kFileBytes) &&
                 std::fread(bytes, 1, kFileBytes, file) == kFileBytes;
    std::fclose(file);
    if (!whole) {
        Reset();
        return;
    }

    for (int i = 0; i < kEntries; ++i) {
        const uint8_t* record = bytes + 20 * i;
        // Zero bytes are dropped wherever they stand; a name with one inside
        // then no longer matches its check value.
        entries[i].name.clear();
        for (size_t k = 0; k < kNameBytes; ++k) {
            if (record[k] != 0) entries[i].name.push_back(static_cast<char>(record[k]));
        }
        entries[i].score = static_cast<int32_t>(GetLe32(record + kNameBytes));
    }
    registeredScore = static_cast<int32_t>(GetLe32(bytes + 200));
    const uint32_t stored[2] = {GetLe32(bytes + 204), GetLe32(bytes + 208)};

    Serialize();
    ShuffleBlock();
    ComputeDigest();
    if (checkValue[0] != stored[0] || checkValue[1] != stored[1]) Reset();
}

// The new file is written beside the old one and renamed over it, so that a
// crash or a full disk in between leaves the old table whole. Where the
// folder takes no new file but the table itself can be written (a content
// folder installed read-only with a writable score.dat), the table is
// rewritten in place instead, as the original program always did.
void HighscoreTable::Save() {
    pendingScore = -1;
    const std::string path = FilePath();

    // A file that could not be rewritten in place stays as it is, and so
    // does anything that is not a plain file.
    struct stat old;
    bool exists = stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return;
        int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        close(fd);
    } else if (errno != ENOENT) {
        return;
    }

    const std::string temp = path + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool inPlace = fd < 0 && exists;
    if (inPlace) fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;

    uint8_t bytes[kFileBytes];
    Serialize();
    std::memcpy(bytes, block, kBlockBytes);
    ShuffleBlock();
    try {
        ComputeDigest();
    } catch (...) {
        close(fd);
        if (!inPlace) unlink(temp.c_str());
        throw;
    }
    PutLe32(bytes + kBlockBytes, checkValue[0]);
    PutLe32(bytes + kBlockBytes + 4, checkValue[1]);

    if (inPlace) {
        // Written over from its start and cut to the table's size, only now
        // that every byte is known.
        if (WriteAll(fd, bytes, kFileBytes) && ftruncate(fd, kFileBytes) == 0) fsync(fd);
        close(fd);
        return;
    }

    bool ok = WriteAll(fd, bytes, kFileBytes);
    if (ok && exists) ok = fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && beforeReplace) ok = beforeReplace();
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return;
    }
    SyncFolderOf(path);
}

void HighscoreTable::Reset() {
    ClearEntries();
    registeredScore = 0;
    Save();
}

void HighscoreTable::Insert(int score, const std::string& name) {
    for (int i = 0; i < kEntries; ++i) {
        if (entries[i].score > score) continue;
        for (int k = kEntries - 1; k > i; --k) entries[k] = std::move(entries[k - 1]);
        entries[i].name = name;
        entries[i].score = score;
        break;
    }
    Save();
}

bool HighscoreTable::Qualifies(int score) const {
    for (const Entry& entry : entries) {
        if (score >= entry.score) return true;
    }
    return false;
}

bool HighscoreTable::IsTopAboveRegistered() const {
    return entries[0].score > registeredScore;
}

void HighscoreTable::Serialize() {
    std::memset(block, 0, sizeof block);
    for (int i = 0; i < kEntries; ++i) {
        uint8_t* record = block + 20 * i;
        const std::string& name = entries[i].name;
        std::memcpy(record, name.data(), name.size() < kNameBytes ? name.size() : kNameBytes);
        PutLe32(record + kNameBytes, static_cast<uint32_t>(entries[i].score));
    }
    PutLe32(block + 200, static_cast<uint32_t>(registeredScore));
}

void HighscoreTable::ShuffleBlock() {
    SeedRand(kShuffleSeed);
    for (int n = 0; n < kShuffleExchanges; ++n) {
        int a = Rand() % static_cast<int>(kBlockBytes);
        int b = Rand() % static_cast<int>(kBlockBytes);
        std::swap(block[a], block[b]);
    }
}

void HighscoreTable::ComputeDigest() {
    Md5Hasher hasher;
    hasher.HashFolded(block, kBlockBytes, checkValue);
}
