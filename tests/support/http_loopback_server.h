#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// What the server read of one request.
struct ReceivedRequest {
    std::string method;
    std::string target;                          // path and query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
};

// One accepted connection, handed to the test's answer.
class Connection {
  public:
    Connection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
    // False once the client has gone.
    bool Send(const std::string& bytes);
    // Waits, but never past the server's end; false when it was cut short.
    bool Wait(int ms);

  private:
    int fd_;
    const std::atomic<bool>& stopping_;
};

// A complete reply that closes the connection afterwards.
std::string HttpReply(int status, const std::string& body, const std::string& extraHeaders = "");

// An HTTP server on 127.0.0.1 for one test, on its own thread. Connections
// are served one after the other; the answer writes whatever it likes and
// the connection is closed when it returns. The destructor stops it at once.
class LoopbackServer {
  public:
    using Answer = std::function<void(Connection&, const ReceivedRequest&)>;
    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& target) const;
    std::vector<ReceivedRequest> Requests();

  private:
    void Serve();
    void Handle(int fd);

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 that is taken but not listened on: connecting to it
// is refused.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    int Port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
