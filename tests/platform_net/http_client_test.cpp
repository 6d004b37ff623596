#include <gtest/gtest.h>

#include <cstdlib>

#include "http_loopback_server.h"
#include "platform/http.h"

using platform::HttpOutcome;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::PercentEncode;
using testsupport::Connection;
using testsupport::HttpReply;
using testsupport::LoopbackServer;
using testsupport::ReceivedRequest;

namespace platform {
// Names in failure messages.
void PrintTo(HttpOutcome o, std::ostream* out) {
    // The enum's numeric value is the index, so the names must stand in the order of HttpOutcome,
    // and a new outcome needs its name here too.
    const char* names[] = {"Ok", "BadUrl", "CouldNotConnect", "TimedOut", "TooLarge", "Failed"};
    *out << names[int(o)];
}
}  // namespace platform

namespace {

class HttpClientTest : public testing::Test {
  protected:
    void SetUp() override {
        // A proxy of the machine running the tests must not take the
        // loopback requests.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                 "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
            unsetenv(name);
        }
        client = platform::MakeCurlHttpClient();
    }
    // The proxy test sets this variable. Removing it here works even when a failed ASSERT ends
    // that test early, so the tests after it connect directly again.
    void TearDown() override { unsetenv("http_proxy"); }

    // The default cap of 4096 bytes is also the size of the large body in MapsEveryKindOfReply;
    // the two have to change together.
    HttpResponse Get(const std::string& url, long totalMs = 3000, size_t cap = 4096) {
        HttpRequest r;
        r.url = url;
        r.userAgent = "QOR";
        r.connectTimeoutMs = 2000;
        r.totalTimeoutMs = totalMs;
        r.maxBodyBytes = cap;
        return client->Get(r);
    }

    std::unique_ptr<platform::HttpClient> client;
};

}  // namespace

TEST(PercentEncode, EncodesEverythingButTheUnreservedCharacters) {
    // Letters, digits and the four marks - . _ ~ pass unchanged. Any other byte becomes a percent
    // sign and two upper-case hex digits, so the two bytes C3 BC give %C3%BC. The last input
    // states its length because it begins with a zero byte, where a plain C string would end.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"abc|1234|0f", "abc%7C1234%7C0f"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"/?#%+", "%2F%3F%23%25%2B"},
        {"\xC3\xBC", "%C3%BC"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

// The registration's request arrives as built: path, query keys with
// encoded values, the user agent; the body comes back as sent.
TEST_F(HttpClientTest, SendsTheGetAsBuiltAndReadsTheReply) {
    LoopbackServer server([](Connection& c, const ReceivedRequest&) {
        c.Send(HttpReply(200, "0|registered\r\nsecond line\n"));
    });
    // Only the values are encoded, not the finished URL: the bars inside n turn into %7C while the
    // & and = that divide the query stay as they are.
    std::string url =
        server.Url("/game/score_register.php?n=" + PercentEncode("anna_1|4711|0123456789abcdef") +
                   "&lang=" + PercentEncode("IT") + "&x=" + PercentEncode("a b"));
    HttpResponse r = Get(url);

    EXPECT_EQ(r.outcome, HttpOutcome::Ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "0|registered\r\nsecond line\n");
    auto requests = server.Requests();
    // An ASSERT, because the checks below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The target is compared undecoded. A client that encoded the URL a second time would send
    // %257C in place of %7C.
    EXPECT_EQ(requests[0].target,
              "/game/score_register.php?n=anna_1%7C4711%7C0123456789abcdef&lang=IT&x=a%20b");
    EXPECT_EQ(requests[0].headers["user-agent"], "QOR");
    EXPECT_EQ(requests[0].headers["host"], "127.0.0.1:" + std::to_string(server.Port()));
}

// Every kind of reply gives a clear outcome; the body holds what arrived.
TEST_F(HttpClientTest, MapsEveryKindOfReply) {
    // All 256 byte values, starting with zero: a body handled as a C string would come back empty.
    std::string binary;
    for (int i = 0; i < 256; ++i) binary += char(i);
    // As long as Get's default cap. It must arrive whole with Ok when it is the entire body, and
    // it is also what remains of the two endless bodies, which are cut after 4096 bytes.
    std::string big(4096, 'z');

    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        HttpOutcome outcome;
        int status;
        std::string body;
        long totalMs = 3000;
    } cases[] = {
        {"empty body", [](Connection& c, auto&) { c.Send(HttpReply(200, "")); }, HttpOutcome::Ok,
         200, ""},
        {"binary body", [&](Connection& c, auto&) { c.Send(HttpReply(200, binary)); },
         HttpOutcome::Ok, 200, binary},
        {"error page", [](Connection& c, auto&) { c.Send(HttpReply(404, "<h1>Not Found</h1>")); },
         HttpOutcome::Ok, 404, "<h1>Not Found</h1>"},
        {"exactly the cap", [&](Connection& c, auto&) { c.Send(HttpReply(200, big)); },
         HttpOutcome::Ok, 200, big},
        {"huge body",
         [](Connection& c, auto&) {
             // Announces 50,000,000 bytes and would send up to 800 times 65,536. The loop ends as
             // soon as Send reports failure, so the server does not go on writing after the client
             // has hung up.
             c.Send("HTTP/1.1 200 OK\r\nContent-Length: 50000000\r\n\r\n");
             std::string chunk(65536, 'z');
             for (int i = 0; i < 800 && c.Send(chunk); ++i) {
             }
         },
         HttpOutcome::TooLarge, 200, big},
        {"huge chunked body",
         [](Connection& c, auto&) {
             // No length is announced here, so the client can only notice the excess by counting.
             // The chunk size is hexadecimal: 1000 means 4096 bytes, so the first chunk fills the
             // cap exactly and the second goes over it.
             c.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
             std::string chunk = "1000\r\n" + std::string(4096, 'z') + "\r\n";
             for (int i = 0; i < 12000 && c.Send(chunk); ++i) {
             }
         },
         HttpOutcome::TooLarge, 200, big},
        {"cut off",
         [](Connection& c, auto&) {
             // Promises 100 bytes and delivers five. The status and the five bytes are still
             // reported, but the outcome has to be Failed.
             c.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0|cut");
         },
         HttpOutcome::Failed, 200, "0|cut"},
        {"closed without a reply", [](Connection&, auto&) {}, HttpOutcome::Failed, 0, ""},
        {"not http", [](Connection& c, auto&) { c.Send("0|hello\r\n"); }, HttpOutcome::Failed, 0,
         ""},
        {"too slow",
         [](Connection& c, auto&) {
             // The wait is far longer than the 600 ms of this case, so the client gives up before
             // a status line has arrived and the status stays 0.
             if (c.Wait(5000)) c.Send(HttpReply(200, "0|late"));
         },
         HttpOutcome::TimedOut, 0, "", 600},
        {"trickling",
         [](Connection& c, auto&) {
             // The header arrives at once, hence status 200. At one byte every 100 ms the body
             // would need about ten seconds, so the limit must cover the whole transfer and not
             // just the silence between bytes.
             c.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
             while (c.Wait(100) && c.Send("x")) {
             }
         },
         HttpOutcome::TimedOut, 200, "", 600},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(c.answer);
        HttpResponse r = Get(server.Url("/game/score_register.php?n=a&lang=DE"), c.totalMs);
        EXPECT_EQ(r.outcome, c.outcome) << r.error;
        EXPECT_EQ(r.status, c.status);
        // How many bytes trickle in before the time is up depends on the machine, so that body is
        // not compared.
        if (std::string(c.name) != "trickling") {
            EXPECT_EQ(r.body, c.body);
        }
        if (r.outcome != HttpOutcome::Ok) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

// Redirects are followed with the same user agent, a few times, and only
// to the web.
TEST_F(HttpClientTest, FollowsRedirectsWithinLimits) {
    LoopbackServer server([](Connection& c, const ReceivedRequest& r) {
        if (r.target == "/old?n=1") {
            // The redirect has a body of its own, which must not show up in front of the final
            // one.
            c.Send(HttpReply(302, "moved", "Location: /new?n=1\r\n"));
        } else if (r.target == "/loop") {
            c.Send(HttpReply(301, "", "Location: /loop\r\n"));
        } else if (r.target == "/file") {
            c.Send(HttpReply(302, "", "Location: file:///etc/hostname\r\n"));
        } else {
            c.Send(HttpReply(200, "0|" + r.target));
        }
    });

    HttpResponse moved = Get(server.Url("/old?n=1"));
    EXPECT_EQ(moved.outcome, HttpOutcome::Ok) << moved.error;
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.body, "0|/new?n=1");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].target, "/new?n=1");
    EXPECT_EQ(requests[1].headers["user-agent"], "QOR");

    HttpResponse loop = Get(server.Url("/loop"));
    EXPECT_EQ(loop.outcome, HttpOutcome::Failed);
    // The server's list still holds the two requests from above, so the six of the loop are added
    // to them.
    EXPECT_EQ(server.Requests().size(), 2u + 6u);  // the first request and five redirects

    HttpResponse file = Get(server.Url("/file"));
    EXPECT_EQ(file.outcome, HttpOutcome::Failed);
    // An empty body shows that the local file was not read.
    EXPECT_EQ(file.body, "");
}

TEST_F(HttpClientTest, SaysWhenThereIsNoServerOrNoUsableUrl) {
    testsupport::RefusingPort refusing;
    HttpResponse refused =
        Get("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/game/score_register.php");
    EXPECT_EQ(refused.outcome, HttpOutcome::CouldNotConnect);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    // An empty text, three schemes other than the web's, and a host name with a space in it: each
    // is reported as BadUrl, not as a failed connection.
    for (const char* url : {"", "ftp://127.0.0.1/x", "file:///etc/hostname", "http://exa mple/",
                            "gopher://127.0.0.1/"}) {
        HttpResponse r = Get(url);
        EXPECT_EQ(r.outcome, HttpOutcome::BadUrl) << url;
        EXPECT_EQ(r.body, "");
    }
}

// https is built in: against a server that speaks plain HTTP the handshake
// fails, which is not the same as an unsupported scheme.
TEST_F(HttpClientTest, SpeaksHttps) {
    LoopbackServer server([](Connection& c, auto&) { c.Send(HttpReply(200, "0|plain")); });
    HttpResponse r = Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/x", 2000);
    EXPECT_EQ(r.outcome, HttpOutcome::Failed) << r.error;
    EXPECT_EQ(r.body, "");
}

// The proxy variables apply, as the desktop's network settings would.
TEST_F(HttpClientTest, GoesThroughTheConfiguredProxy) {
    LoopbackServer proxy([](Connection& c, auto&) { c.Send(HttpReply(200, "0|via proxy")); });
    // Set after SetUp has made the client, so the variable has to count at the time of the
    // request.
    setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(proxy.Port())).c_str(), 1);
    // Names under .invalid are reserved and do not resolve, so an Ok can only come by way of the
    // proxy.
    HttpResponse r = Get("http://score.invalid/game/score_register.php?n=a");
    EXPECT_EQ(r.outcome, HttpOutcome::Ok) << r.error;
    EXPECT_EQ(r.body, "0|via proxy");
    auto requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // A proxy is sent the absolute URL as the target, where a server gets the path and query
    // alone.
    EXPECT_EQ(requests[0].target, "http://score.invalid/game/score_register.php?n=a");
}

// The answers are used up in the order they were queued. The third Get finds none left and reports
// CouldNotConnect, yet it is recorded like the others.
TEST(ScriptedHttpClient, RecordsRequestsAndAnswersInOrder) {
    platform::ScriptedHttpClient http;
    http.Answer("0|first");
    http.Answer("nope", 500);
    HttpRequest a;
    a.url = "http://a/";
    HttpRequest b;
    b.url = "http://b/";

    HttpResponse first = http.Get(a);
    HttpResponse second = http.Get(b);
    HttpResponse third = http.Get(a);
    EXPECT_EQ(first.outcome, HttpOutcome::Ok);
    EXPECT_EQ(first.body, "0|first");
    EXPECT_EQ(second.status, 500);
    EXPECT_EQ(second.body, "nope");
    EXPECT_EQ(third.outcome, HttpOutcome::CouldNotConnect);
    ASSERT_EQ(http.requests.size(), 3u);
    EXPECT_EQ(http.requests[1].url, "http://b/");
}
