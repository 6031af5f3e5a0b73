/*
 * Wraps a non-blocking IPv4 UDP descriptor whose peer is fixed by `connect`, so sending needs no
 * address and datagrams from other senders are not delivered.
 */
#include "platform/udp_socket.h"

#include <cerrno>
#include <system_error>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

UdpSocket::UdpSocket(const std::string& address, int port) {
  sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), address);
  }
  descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0 || connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    // Saved first, since `close` may overwrite `errno`.
    const int error = errno;
    close(descriptor);
    throw std::system_error(error, std::generic_category(), address);
  }
}

UdpSocket::~UdpSocket() { close(descriptor); }

void UdpSocket::Send(std::string_view datagram) const { send(descriptor, datagram.data(), datagram.size(), 0); }

std::optional<std::string> UdpSocket::Receive() const {
  constexpr std::size_t kLargestDatagram = 65535;
  std::string datagram(kLargestDatagram, '\0');
  const ssize_t size = recv(descriptor, datagram.data(), datagram.size(), 0);
  // A negative size covers both an empty queue and a socket error, while zero is a valid empty
  // datagram and comes back as an empty string.
  if (size < 0) return std::nullopt;
  datagram.resize(size);
  return datagram;
}

}  // namespace platform
