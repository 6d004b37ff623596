#pragma once
#include "platform/http.h"

// One blocking HTTP GET through the client of the platform the program runs
// on (the online registration's only request), in the platform's vocabulary.
using HttpRequest = platform::HttpRequest;
using HttpResponse = platform::HttpResponse;
using HttpOutcome = platform::HttpOutcome;
using platform::PercentEncode;

// False when the program runs without an HTTP client: then nothing can be sent.
bool HttpClientAvailable();
// The reply; CouldNotConnect without a client.
HttpResponse HttpGet(const HttpRequest& request);
