/*
 * Checks small text helpers against fixed inputs: digests, random identifiers, Base64, loopback
 * detection and URL escaping, number parsing and language lookup. The tests call the helpers
 * directly and share no state, so their order does not matter.
 */
#include <gmock/gmock.h>

#include "platform/ascii.h"
#include "platform/base64.h"
#include "platform/device_facts.h"
#include "platform/digest.h"
#include "platform/network.h"

namespace platform {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(Digest::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Digest::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The value is random, so only its shape can be checked: the 4 marks the version, and 8, 9, a or
  // b the variant.
  EXPECT_THAT(RandomId::Uuid(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Base64, KeepsEveryLengthAndRefusesWhatIsNotBase64) {
  const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
      {{}, ""}, {{0}, "AA=="}, {{255, 0}, "/wA="}, {{'f', 'o', 'o'}, "Zm9v"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    // A trailing line break is ignored, so the empty case decodes "\r\n" to no bytes, which
    // differs from a failure.
    EXPECT_EQ(Base64::Decode(text + "\r\n"), bytes);
  }
  for (const auto* text : {"A", "A===", "AA=A", "AA==AAAA", "Zm9*", "AAAA----"})
    EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Network, IsNotFooledByAddressesThatOnlyLookLocal) {
  for (const auto* local : {"127.0.0.1", "localhost", "http://127.8.0.1:80/a", "ws://[::1]:9", "https://LOCALHOST"}) {
    EXPECT_TRUE(Network::IsLoopback(local)) << local;
  }
  for (const auto* remote : {"", "10.0.0.1", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                             "http://example.org/127.0.0.1", "localhost.example.org"}) {
    EXPECT_FALSE(Network::IsLoopback(remote)) << remote;
  }
  // Escaping works on bytes: the two UTF-8 bytes of one letter become %C3%A9, while ~ stays.
  EXPECT_EQ(Network::Escape("a b&\xc3\xa9~"), "a%20b%26%C3%A9~");
}

TEST(Ascii, ANumberIsTheWholeTextAndFitsItsType) {
  // The last text is 2^31, one more than a 32-bit int holds.
  for (const auto* text : {"", " ", "7 ", "+7", "7x", "7.0", "2147483648"})
    EXPECT_FALSE(ParseNumber<int>(text)) << text;
  EXPECT_EQ(ParseNumber<int>("-7"), -7);
  EXPECT_EQ(ParseTypedNumber<int>("\t+7 "), 7);
  for (const auto* text : {" ", "+", "+-7", "7 7"}) EXPECT_FALSE(ParseTypedNumber<int>(text)) << text;
}

TEST(Language, ComesFromTheLocale) {
  for (const auto& [locale, name, code] : {std::tuple("de_AT.UTF-8", "German", "de"),
                                           {"C.UTF-8", "English", "en"},
                                           {"", "English", "en"},
                                           {"xx_YY", "Unknown", "xx"}}) {
    EXPECT_EQ(Language::FromLocale(locale).name, name);
    EXPECT_EQ(Language::FromLocale(locale).code, code);
  }
}

}  // namespace
}  // namespace platform
