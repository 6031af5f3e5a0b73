#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The thread on which WebSockets do their waiting. It must outlive them.
class SocketThread {
 public:
  SocketThread();
  /// Gives closing sockets a moment to send what they still hold.
  ~SocketThread();

 private:
  friend class WebSocket;
  struct Loop;
  std::unique_ptr<Loop> loop;
};

/// One WebSocket connection that carries text. No call blocks.
class WebSocket {
 public:
  struct Happening {
    enum class Kind { Text, Closed };
    Kind kind;
    /// The text received, or why the connection ended or never opened.
    std::string text;
  };

  /// Starts connecting to ws://host:port/target.
  WebSocket(SocketThread& thread, std::string host, int port, std::string target);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  /// Closes the connection, after what has been sent.
  ~WebSocket();

  void Send(std::string text);
  /// What has happened since the last call, in order. `Closed` comes once, and last.
  std::vector<Happening> Poll();

 private:
  class Connection;
  std::shared_ptr<Connection> connection;
};

}  // namespace platform
