/*
 * Plays queued replies back first in, first out. Get logs the request before it looks at the
 * queue, so requests also holds those that found no reply left.
 */
#include <utility>

#include "platform/http.h"

namespace platform {

HttpResponse ScriptedHttpClient::Get(const HttpRequest& request) {
    requests.push_back(request);
    if (replies_.empty()) {
        HttpResponse none;
        none.outcome = HttpOutcome::CouldNotConnect;
        none.error = "no scripted reply left";
        return none;
    }
    HttpResponse reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

// The outcome is Ok even for a status such as 404, just as a complete reply is reported by the
// curl client.
void ScriptedHttpClient::Answer(std::string body, int status) {
    HttpResponse reply;
    reply.outcome = HttpOutcome::Ok;
    reply.status = status;
    reply.body = std::move(body);
    replies_.push_back(std::move(reply));
}

void ScriptedHttpClient::Answer(HttpResponse response) {
    replies_.push_back(std::move(response));
}

}  // namespace platform
