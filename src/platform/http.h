#pragma once

namespace platform {

// One HTTP GET at a time (filled in by the network layer).
class HttpClient {
public:
    virtual ~HttpClient() = default;
};

}  // namespace platform
