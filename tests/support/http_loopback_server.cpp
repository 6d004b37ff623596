/*
 * Runs a small HTTP server on the loopback address for tests, and holds a port that refuses
 * connections. The server's constructor binds, listens and starts one thread, where Serve accepts
 * a connection, Handle reads and records the request head and calls the test's answer, and the
 * socket is closed before the next is accepted. The waits here run in slices of at most 50 ms and
 * look at the shared stop flag in between, which lets the destructor join the thread soon. A mutex
 * guards the request list, which the test reads from its own thread.
 */
#include "http_loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>

namespace testsupport {

namespace {

// Binds to port 0, which makes the system pick a free port, and reads the number back with
// getsockname. On failure it gives -1 and leaves port as it was.
int BoundSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Takes the head without its closing blank line. The request line is split at its first and last
// space: "GET /a HTTP/1.1" gives "GET" and "/a". With fewer than two spaces both stay empty.
ReceivedRequest Parse(const std::string& head) {
    ReceivedRequest r;
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    size_t a = first.find(' ');
    size_t b = first.rfind(' ');
    if (a != std::string::npos && b > a) {
        r.method = first.substr(0, a);
        r.target = first.substr(a + 1, b - a - 1);
    }
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        // The last header has no line end of its own, since the caller cut it off.
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            size_t v = line.find_first_not_of(' ', colon + 1);
            // A header sent twice keeps its last value.
            r.headers[Lower(line.substr(0, colon))] = v == std::string::npos ? "" : line.substr(v);
        }
        pos = end + 2;
    }
    return r;
}

}  // namespace

// send may take only part of the bytes, so the loop goes on from where it stopped.
bool Connection::Send(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        if (stopping_) return false;
        pollfd p{fd_, POLLOUT, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end the
        // test process.
        ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

bool Connection::Wait(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// extraHeaders goes straight before the blank line, so each header in it must bring its own
// "\r\n".
std::string HttpReply(int status, const std::string& body, const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

LoopbackServer::LoopbackServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = BoundSocket(port_);
    if (listener_ >= 0 && listen(listener_, 8) != 0) {
        close(listener_);
        listener_ = -1;
    }
    // Started last, once the listener and port are set. Without a listener there is no thread, and
    // the destructor has nothing to join.
    if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    // Joined before the listener is closed, as the thread still polls that descriptor.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

std::string LoopbackServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<ReceivedRequest> LoopbackServer::Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // accept alone would block and miss the stop flag.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        Handle(fd);
        close(fd);
    }
}

void LoopbackServer::Handle(int fd) {
    // The head of the request, for at most a second (a client that speaks
    // something else never ends it).
    std::string head;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        if (stopping_ || std::chrono::steady_clock::now() > deadline) return;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        char buffer[4096];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, size_t(n));
    }
    // If the size limit ended the loop with no blank line found, the whole of what was read is
    // parsed.
    ReceivedRequest request = Parse(head.substr(0, head.find("\r\n\r\n")));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the answer runs, so a client that has its reply will find its request in
        // the list.
        requests_.push_back(request);
    }
    Connection connection(fd, stopping_);
    answer_(connection, request);
}

RefusingPort::RefusingPort() {
    // The descriptor stays open without a listen call, which keeps the port number from being
    // given to another socket.
    fd_ = BoundSocket(port_);
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace testsupport
