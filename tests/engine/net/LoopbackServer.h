// A tiny HTTP/1.1 server on 127.0.0.1 for the network tests: one thread
// accepts, one short-lived thread answers each connection with what the
// handler says, then closes it. It stops when destroyed, or by itself after
// a while so that a stuck test cannot keep it alive.
#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ts::test {

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string location;    // sent as a Location header when not empty
    bool sendLength = true;  // false: the body ends when the connection closes
    int stallMs = 0;         // wait this long before answering, or until the client hangs up
    int dripMs = 0;          // > 0: the whole answer one byte at a time, this long apart
    bool endless = false;    // after the body, the body again and again until the client hangs up
    // Extra header lines, "Name: value" without the line end.
    std::vector<std::string> headers;
  };
  using Handler = std::function<Reply(const std::string& path)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const;
  int connections() const { return connections_; }
  int hangups() const { return hangups_; }

 private:
  void acceptLoop();
  void serve(int fd);
  void drip(int fd, const std::string& out, int everyMs);
  void repeat(int fd, const std::string& chunk);

  Handler handler_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> hangups_{0};  // stalled, dripped or endless answers cut short by the client
  std::mutex workersMutex_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

}  // namespace ts::test
