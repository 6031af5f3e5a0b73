#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A datagram socket that talks to one IPv4 peer. No call blocks.
class UdpSocket {
 public:
  /// Throws `std::system_error` when the address is not one, or there is no way to it.
  UdpSocket(const std::string& address, int port);
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  void Send(std::string_view datagram) const;
  std::optional<std::string> Receive() const;

 private:
  int descriptor = -1;
};

}  // namespace platform
