/*
 * Computes a 16-byte MD5 digest through a platform context, or folds it to two 32-bit words;
 * folding goes through Hash, so both share its failure check.
 */
#include "engine/score/md5_hasher.h"

#include <cstring>

#include "engine/base/error.h"

namespace {
// Put together byte by byte, so host byte order and alignment do not matter: 01 02 03 04 gives
// 0x04030201.
uint32_t ReadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
}  // namespace

Md5Hasher::Md5Hasher() : hash(std::make_unique<platform::Md5Context>()) {}

Md5Hasher::Md5Hasher(std::unique_ptr<platform::Md5Context> context) : hash(std::move(context)) {}

Md5Hasher::~Md5Hasher() = default;

void Md5Hasher::Hash(const void* data, size_t length, uint8_t out[16]) {
    // Filled first so that out stays untouched when the digest fails.
    uint8_t digest[16];
    if (!hash || !hash->Digest(data, length, digest)) throw Error("Could not compute MD5 digest");
    std::memcpy(out, digest, sizeof digest);
}

void Md5Hasher::HashFolded(const void* data, size_t length, uint32_t out[2]) {
    uint8_t digest[16];
    Hash(data, length, digest);
    out[0] = ReadLe32(digest) ^ ReadLe32(digest + 8);
    out[1] = ReadLe32(digest + 4) ^ ReadLe32(digest + 12);
}
