#pragma once
#include <cstddef>
#include <cstdint>

struct evp_md_ctx_st;

namespace platform {

// One MD5 context of the system's crypto library. Each digest starts afresh,
// so a context can be used more than once. When the context could not be
// made or a step fails, Digest reports false and leaves out untouched.
class Md5Context {
  public:
    Md5Context();
    ~Md5Context();
    Md5Context(const Md5Context&) = delete;
    Md5Context& operator=(const Md5Context&) = delete;

    // The digest of exactly these bytes, in the standard byte order.
    bool Digest(const void* data, size_t length, uint8_t out[16]);

  private:
    evp_md_ctx_st* ctx_ = nullptr;
};

}  // namespace platform
