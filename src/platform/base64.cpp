/*
 * Wraps OpenSSL's block coder, which works on whole groups of four digits. Decoding first drops
 * white space and checks length and padding, then cuts the bytes that stand for the padding.
 */
#include "platform/base64.h"

#include <algorithm>
#include <limits>

#include <openssl/evp.h>

namespace platform {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  // OpenSSL ends the text with a NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0 || digits.size() > std::numeric_limits<int>::max()) return std::nullopt;

  // OpenSSL takes padding anywhere, and decodes it as zero bytes.
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  // Counted from the first =, so "ab=c" has a padding of 2 but does not end in =, and is refused.
  if (padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

  std::vector<std::uint8_t> bytes(digits.size() / 4 * 3);
  if (bytes.empty()) return bytes;
  const int size = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                                   static_cast<int>(digits.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // "TQ==" decodes to three bytes, and a padding of 2 leaves the one that is real.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform
