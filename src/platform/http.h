#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string url;  // http:// or https://, query values already percent-encoded
    std::string userAgent;
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 5000;  // the whole exchange, redirects included
    size_t maxBodyBytes = 64 * 1024;
};

enum class HttpOutcome {
    Ok,               // a complete reply arrived (whatever its status code)
    BadUrl,           // malformed, or a scheme other than http and https
    CouldNotConnect,  // host unknown, connection refused or not made in time
    TimedOut,         // connected, but the reply did not finish in time
    TooLarge,         // the body went beyond maxBodyBytes
    Failed,           // anything else: cut-off reply, nothing received, TLS, too many redirects
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    int status = 0;     // status code of the last reply; 0 when none came
    std::string body;   // what arrived, at most maxBodyBytes (the first ones when TooLarge)
    std::string error;  // a diagnostic text when the outcome is not Ok
};

// One blocking HTTP GET at a time. Redirects are followed (a few, to http
// and https only); the status code of the final reply is reported, and the
// body is read whatever it is.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual HttpResponse Get(const HttpRequest& request) = 0;
};

// The real client, on libcurl. It honours the usual proxy variables
// (http_proxy, https_proxy, all_proxy, no_proxy), as the system's own
// network settings would apply on the desktop.
std::unique_ptr<HttpClient> MakeCurlHttpClient();

// The test substitute: records every request and answers from a script, in
// order. With the script used up, every request finds no server.
class ScriptedHttpClient : public HttpClient {
  public:
    HttpResponse Get(const HttpRequest& request) override;
    // A complete reply with this body and status code.
    void Answer(std::string body, int status = 200);
    void Answer(HttpResponse response);

    std::vector<HttpRequest> requests;

  private:
    std::deque<HttpResponse> replies_;
};

// A query value with every byte outside A-Z, a-z, 0-9 and "-._~" written
// as %XX (upper-case hex digits).
std::string PercentEncode(std::string_view value);

}  // namespace platform
