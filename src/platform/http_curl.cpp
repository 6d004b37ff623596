/*
 * Performs each blocking GET on a libcurl handle made and freed within the call, so no option or
 * connection carries over to the next request. The body streams through Collect into the response,
 * held to the request's cap. Once the transfer ends, the curl code, the overflow flag and the
 * number of request bytes sent are sorted into one HttpOutcome.
 */
#include <curl/curl.h>

#include <mutex>

#include "platform/http.h"

namespace platform {

namespace {

struct Transfer {
    std::string* body;
    size_t cap;
    bool overflow = false;
};

// libcurl hands over the body piece by piece and aborts with a write error when fewer bytes are
// returned than it gave. With cap 10 and 8 bytes held, a piece of 2 still fits, while a piece of 5
// adds its first 2 and ends the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // The body never grows past cap, so this unsigned subtraction cannot wrap.
    size_t room = t->cap - t->body->size();
    if (bytes > room) {
        // Keep the beginning and stop the transfer: a reply this long is not
        // one the game asked for.
        t->body->append(data, room);
        t->overflow = true;
        return 0;
    }
    t->body->append(data, bytes);
    return bytes;
}

class CurlHttpClient : public HttpClient {
  public:
    CurlHttpClient() {
        // libcurl's global setup must come before the first handle; call_once keeps clients
        // constructed on several threads from running it twice.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    HttpResponse Get(const HttpRequest& request) override {
        HttpResponse response;
        CURL* curl = curl_easy_init();
        if (!curl) {
            response.error = "cannot start a transfer";
            return response;
        }
        Transfer transfer{&response.body, request.maxBodyBytes};
        // libcurl writes here while the handle lives, so the buffer has to outlast the cleanup. It
        // stays empty when there is no detail, and the generic text for the code is used instead.
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        if (!request.userAgent.empty()) {
            curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
        }
        // Only the web: neither the URL nor a redirect may reach files or
        // other protocols.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

        CURLcode code = curl_easy_perform(curl);
        long status = 0;
        // Read before the cleanup frees the handle, and for failed transfers too, so a TooLarge
        // response still carries its status code.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        long requestBytes = 0;
        curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &requestBytes);
        curl_easy_cleanup(curl);

        response.status = int(status);
        if (code == CURLE_OK) {
            response.outcome = HttpOutcome::Ok;
            return response;
        }
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
        // Tested ahead of the codes: a refusal by Collect reaches here as a plain write error,
        // which would otherwise end as Failed.
        if (transfer.overflow) {
            response.outcome = HttpOutcome::TooLarge;
            response.error = "reply longer than " + std::to_string(request.maxBodyBytes) + " bytes";
        } else if ((code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) &&
                   requestBytes == 0) {
            // Once a request went out, the same codes speak of the server's
            // reply or redirect, not of the URL asked for.
            response.outcome = HttpOutcome::BadUrl;
        } else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
                   code == CURLE_COULDNT_CONNECT) {
            response.outcome = HttpOutcome::CouldNotConnect;
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            // A request that was never sent means the connection was not made.
            response.outcome =
                requestBytes > 0 ? HttpOutcome::TimedOut : HttpOutcome::CouldNotConnect;
        } else {
            response.outcome = HttpOutcome::Failed;
        }
        return response;
    }
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient() {
    return std::make_unique<CurlHttpClient>();
}

}  // namespace platform
