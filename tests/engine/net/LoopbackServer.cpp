/*
 * Serves canned HTTP answers to tests over plain sockets. The constructor binds and listens before
 * it starts the accept thread, so the port is known and clients can connect once it returns. Each
 * accepted connection gets a worker that reads the request head, asks the handler for a reply and
 * sends it whole, in drips or repeatedly. The accept, stall, drip and repeat loops watch a shared
 * stop flag, which the destructor sets before joining the threads.
 */
#include "tests/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ts::test {
namespace {

using Clock = std::chrono::steady_clock;

// Limits accepting only; workers already running go on to their own ends.
constexpr auto kLifetime = std::chrono::seconds(60);
constexpr int kRequestWaitMs = 2000;
// A dripped or endless answer gives up after this, hung up or not.
constexpr auto kAnswerLifetime = std::chrono::seconds(30);

// False means a timeout or a poll error. A closed peer counts as readable, and the recv that
// follows then returns 0.
bool waitReadable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

// Reads up to the blank line that ends the request head; "" if none came.
std::string readRequestHead(int fd) {
  std::string head;
  auto deadline = Clock::now() + std::chrono::milliseconds(kRequestWaitMs);
  // The whole head is searched each time because the end mark can be split between two reads.
  while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < deadline) {
    if (!waitReadable(fd, 20)) continue;
    char buf[1024];
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return {};
    head.append(buf, static_cast<size_t>(n));
  }
  return head;
}

// Takes what lies between the first two spaces, query included: "GET /a?b=1 HTTP/1.1" gives
// "/a?b=1". Without two spaces the handler receives an empty path.
std::string pathOf(const std::string& head) {
  // "GET /path HTTP/1.1"
  size_t start = head.find(' ');
  if (start == std::string::npos) return {};
  size_t end = head.find(' ', start + 1);
  if (end == std::string::npos) return {};
  return head.substr(start + 1, end - start - 1);
}

// False when the client gave up, as the size-cap tests make it do.
bool sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // One call may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
    // connection into an error return instead of a SIGPIPE that would end the test process.
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// The server's socket set-up can fail on a machine without loopback or
// sockets: the test run stops there, saying so, in every build type.
void must(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "loopback server: %s: %s\n", what, std::strerror(errno));
  std::abort();
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  must(listenFd_ >= 0, "socket");
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, which getsockname then reports, so servers running
  // side by side don't collide.
  addr.sin_port = 0;
  must(::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0, "bind");
  must(::listen(listenFd_, 16) == 0, "listen");
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  // The order matters: once the acceptor is joined no worker can be added, and the listening
  // socket is closed only after its last user is gone.
  stop_ = true;
  acceptor_.join();
  std::lock_guard lock(workersMutex_);
  for (auto& w : workers_) w.join();
  ::close(listenFd_);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::acceptLoop() {
  auto end = Clock::now() + kLifetime;
  while (!stop_ && Clock::now() < end) {
    if (!waitReadable(listenFd_, 20)) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    std::lock_guard lock(workersMutex_);
    // Finished threads stay in the list until the destructor joins them.
    workers_.emplace_back([this, fd] { serve(fd); });
  }
}

void LoopbackServer::serve(int fd) {
  std::string head = readRequestHead(fd);
  // This runs on the worker's thread, so connections can call the handler at the same time and any
  // state it shares needs its own locking.
  Reply reply = handler_(pathOf(head));

  auto stallEnd = Clock::now() + std::chrono::milliseconds(reply.stallMs);
  while (!stop_ && Clock::now() < stallEnd) {
    // Whatever the client still sends during the stall is read and dropped a byte at a time.
    if (!waitReadable(fd, 20)) continue;
    char c;
    if (::recv(fd, &c, 1, 0) <= 0) {  // the client hung up
      ++hangups_;
      ::close(fd);
      return;
    }
  }

  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\n";
  out += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
  if (reply.sendLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  if (!reply.location.empty()) out += "Location: " + reply.location + "\r\n";
  for (const std::string& h : reply.headers) out += h + "\r\n";
  out += "\r\n";
  out += reply.body;
  // Dripping takes precedence over endless: the body then goes out once.
  if (reply.dripMs > 0) {
    drip(fd, out, reply.dripMs);
  } else if (sendAll(fd, out) && reply.endless) {
    // Repeating an empty body would send nothing and never notice a hang-up, so blanks are sent
    // instead.
    repeat(fd, reply.body.empty() ? std::string(4096, ' ') : reply.body);
  }
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

void LoopbackServer::drip(int fd, const std::string& out, int everyMs) {
  auto end = Clock::now() + kAnswerLifetime;
  for (char c : out) {
    if (stop_ || Clock::now() > end) return;
    if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1) {
      ++hangups_;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
  }
}

void LoopbackServer::repeat(int fd, const std::string& chunk) {
  auto end = Clock::now() + kAnswerLifetime;
  while (!stop_ && Clock::now() < end) {
    // Only a failed send counts as a hang-up; reaching the time limit or being stopped doesn't.
    if (!sendAll(fd, chunk)) {
      ++hangups_;
      return;
    }
  }
}

}  // namespace ts::test
