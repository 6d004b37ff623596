#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/md5.h"

// One MD5 digest of a block of bytes, whole or folded to the 8 bytes of the
// highscore file's check value. Callers make a fresh hasher for each digest.
// A hasher that cannot work throws Error rather than hand out a digest it
// never computed.
class Md5Hasher {
  public:
    Md5Hasher();
    // Hashes with the given context; a missing one makes every digest fail.
    explicit Md5Hasher(std::unique_ptr<platform::Md5Context> context);
    ~Md5Hasher();
    Md5Hasher(const Md5Hasher&) = delete;
    Md5Hasher& operator=(const Md5Hasher&) = delete;

    // out: the 16 digest bytes in the standard order.
    void Hash(const void* data, size_t length, uint8_t out[16]);
    // out[0] = d0 ^ d2, out[1] = d1 ^ d3, with the digest read as four
    // little-endian words d0 .. d3.
    void HashFolded(const void* data, size_t length, uint32_t out[2]);

    std::unique_ptr<platform::Md5Context> hash;
};
