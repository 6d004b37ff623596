/*
 * Sends a GET through the client of the running application's platform, which is looked up afresh
 * on each call, so a missing application, platform or client yields a CouldNotConnect reply.
 */
#include "engine/app/http.h"

#include "engine/app/application.h"
#include "platform/platform.h"

namespace {
platform::HttpClient* Client() {
    Application* app = Application::Instance();
    return app && app->platform ? app->platform->http.get() : nullptr;
}
}  // namespace

bool HttpClientAvailable() {
    return Client() != nullptr;
}

HttpResponse HttpGet(const HttpRequest& request) {
    platform::HttpClient* client = Client();
    if (client) return client->Get(request);
    HttpResponse none;
    none.outcome = HttpOutcome::CouldNotConnect;
    none.error = "no HTTP client";
    return none;
}
