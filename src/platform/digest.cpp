/*
 * Turns OpenSSL's hashes and random bytes into lower-case hexadecimal text; a failure that OpenSSL
 * reports throws, so it cannot pass for a result.
 */
#include "platform/digest.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string HashHex(const EVP_MD* algorithm, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), hash.data(), &size, algorithm, nullptr)) {
    throw std::runtime_error("OpenSSL could not compute a digest");
  }
  // The buffer fits the longest digest, so only the filled part is shown: 20 bytes, or 40 digits,
  // for SHA-1.
  return Hex(std::span(hash).first(size));
}

}  // namespace

std::string Digest::Sha1Hex(std::string_view bytes) { return HashHex(EVP_sha1(), bytes); }

std::string Digest::Sha256Hex(std::string_view bytes) { return HashHex(EVP_sha256(), bytes); }

std::string RandomId::Uuid() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("OpenSSL has no random bytes");
  // The version and variant bits of RFC 4122.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  std::string text = Hex(bytes);
  // The positions count the dashes already put in, so they must go from left to right.
  for (const int dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
  return text;
}

}  // namespace platform
