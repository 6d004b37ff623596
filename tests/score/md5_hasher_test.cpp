/*
 * Runs Md5Hasher on small fixed messages and compares the results as lowercase hex text. The tests
 * go from full digests with known answers, through the rule that the length alone decides which
 * bytes count, to the folded form that packs a digest into two 32-bit words. The last test builds
 * the hasher on a null context and checks that both entry points throw before touching the
 * caller's output. Hex is the shared step that turns raw bytes into comparable text.
 */
#include "engine/score/md5_hasher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/error.h"

namespace {

// The buffer holds two digits and the terminator, and %02x keeps a leading zero, so 16 bytes give
// exactly 32 characters.
std::string Hex(const uint8_t* bytes, size_t size) {
    std::string text;
    char two[3];
    for (size_t i = 0; i < size; ++i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        text += two;
    }
    return text;
}

TEST(Md5Hasher, GivesTheRfc1321TestDigests) {
    struct Case {
        const char* message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        Md5Hasher hasher;
        uint8_t out[16];
        hasher.Hash(c.message, std::strlen(c.message), out);
        EXPECT_EQ(Hex(out, 16), c.digest) << '"' << c.message << '"';
    }
}

TEST(Md5Hasher, HashesExactlyTheGivenBytes) {
    // An embedded zero byte and a length shorter than the buffer both count.
    const char data[] = {'a', 'b', 'c', 0, 'x'};
    uint8_t whole[16], prefix[16], withZero[16];
    Md5Hasher().Hash(data, 5, whole);
    Md5Hasher().Hash(data, 3, prefix);
    Md5Hasher().Hash(data, 4, withZero);
    EXPECT_EQ(Hex(prefix, 16), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(Hex(whole, 16), Hex(prefix, 16));
    EXPECT_NE(Hex(withZero, 16), Hex(prefix, 16));
}

TEST(Md5Hasher, FoldOfAbcIsTheXorOfTheDigestHalves) {
    uint32_t words[2] = {0, 0};
    Md5Hasher().HashFolded("abc", 3, words);
    // As the highscore file stores them: each word little-endian.
    uint8_t stored[8];
    // The first digest byte pairs with the ninth: 90 xor d6 is 46, 01 xor 96 is 97, 50 xor 3f is
    // 6f and 98 xor 7d is e5. The first word is therefore 0xE56F9746, and writing its low byte
    // first gives 46976fe5.
    for (int w = 0; w < 2; ++w) {
        for (int b = 0; b < 4; ++b) stored[4 * w + b] = static_cast<uint8_t>(words[w] >> (8 * b));
    }
    EXPECT_EQ(Hex(stored, 8), "46976fe5143330c2");
}

TEST(Md5Hasher, WithoutAWorkingContextThrowsAndWritesNothing) {
    Md5Hasher hasher(nullptr);
    uint8_t out[16];
    // A known fill makes a partial write visible, since the exception alone would not show one.
    std::memset(out, 0xAB, sizeof out);
    EXPECT_THROW(hasher.Hash("abc", 3, out), Error);
    for (uint8_t byte : out) EXPECT_EQ(byte, 0xAB);

    uint32_t words[2] = {0x12345678u, 0x9ABCDEF0u};
    EXPECT_THROW(hasher.HashFolded("abc", 3, words), Error);
    EXPECT_EQ(words[0], 0x12345678u);
    EXPECT_EQ(words[1], 0x9ABCDEF0u);
}

}  // namespace
