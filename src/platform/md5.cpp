/*
 * Wraps one OpenSSL digest context, owned from construction to destruction and initialised again
 * by each Digest call.
 */
#include "platform/md5.h"

#include <openssl/evp.h>

#include <cstring>

namespace platform {

Md5Context::Md5Context() : ctx_(EVP_MD_CTX_new()) {}

Md5Context::~Md5Context() {
    EVP_MD_CTX_free(ctx_);
}

bool Md5Context::Digest(const void* data, size_t length, uint8_t out[16]) {
    if (!ctx_) return false;
    // Finished into a local buffer, so out is written only once every step has succeeded.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestInit_ex(ctx_, EVP_md5(), nullptr) != 1) return false;
    if (length > 0 && EVP_DigestUpdate(ctx_, data, length) != 1) return false;
    if (EVP_DigestFinal_ex(ctx_, digest, &size) != 1 || size != 16) return false;
    std::memcpy(out, digest, 16);
    return true;
}

}  // namespace platform
