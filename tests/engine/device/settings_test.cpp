/*
 * Checks which values the settings accept, how they refuse the rest, and that a refusal leaves the
 * old value in place. Values go in one at a time by dotted key, or together from a YAML file laid
 * over the current ones, where an error must also point to the line.
 */
#include "engine/device/settings.h"

#include <gmock/gmock.h>

#include "drive/temporary_folder.h"
#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "platform/files.h"

namespace engine {
namespace {

using testing::HasSubstr;

class GameSettings : public testing::Test {
 protected:
  // The settings are global state, so they are reset after a test to keep its values out of the
  // next one.
  ~GameSettings() override { Globals::Reset(); }

  // Turns a refusal into its message, and gives no text when the value was taken. An exception of
  // another type is not caught and fails the test.
  static std::string Refusal(std::string_view key, std::string_view value) {
    try {
      Settings::Set(key, value);
    } catch (const DataError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(GameSettings, TakeWhatTheGameCanUse) {
  // 1 and 65535 are the two ends of the port range. An IPv6 host is written in brackets.
  const std::pair<const char*, const char*> cases[] = {
      {"server.port", "1"},
      {"server.udpPort", "65535"},
      {"server.host", "localhost"},
      {"server.host", "[::1]"},
      {"analytics.url", "https://analytics.example.org:8443"},
      {"probe.url", "http://127.0.0.1:9/robots.txt?x=1"},
      {"netCheck.general", "https://example.org/"},
      {"rating.feedbackUrl", ""},
      {"rating.feedbackUrl", "https://example.org/form"},
      {"attribution.devKey", "any text"},
  };
  for (const auto& [key, value] : cases) {
    EXPECT_EQ(Refusal(key, value), "") << key << "=" << value;
    // The text is kept exactly as it was given, whatever kind of value the setting holds.
    EXPECT_EQ(Settings::Text(key), value);
  }
  EXPECT_EQ(Settings::Integer("server.port"), 1);
}

TEST_F(GameSettings, RefuseANonsenseValueByNameAndKeepTheOldOne) {
  // 0 and 65536 lie just outside the range that the test above accepts. In an address, a port that
  // is too large is refused as a port, while one that is not a number makes the whole address
  // invalid. For translator.url even a lone slash counts as a path.
  const struct {
    const char* key;
    const char* value;
    const char* says;
  } cases[] = {
      {"server.port", "0", "takes a port from 1 to 65535"},
      {"server.port", "65536", "takes a port from 1 to 65535"},
      {"server.port", "-1", "takes a port"},
      {"server.port", "eleven", "takes a whole number"},
      {"server.udpPort", "99999", "takes a port"},
      {"server.host", "", "takes a host name"},
      {"server.host", "http://127.0.0.1", "takes a host name"},
      {"server.host", "a b", "takes a host name"},
      {"config.url", "127.0.0.1:11116", "takes an http or https address"},
      {"config.url", "ftp://127.0.0.1", "takes an http or https address"},
      {"config.url", "http://", "takes an http or https address"},
      {"config.url", "", "takes an http or https address"},
      {"config.url", "http://127.0.0.1:70000", "takes a port"},
      {"config.url", "http://127.0.0.1:port", "takes an http or https address"},
      {"translator.url", "http://127.0.0.1:9/", "without a path"},
      {"netCheck.persian", "fa.wikipedia.org", "takes an http or https address"},
      {"rating.feedbackUrl", "mailto:me@example.org", "takes an http or https address"},
      {"sandbox.consentRequired", "yes", "takes true or false"},
  };
  for (const auto& [key, value, says] : cases) {
    // A copy, since it has to outlast the attempt to set a new value.
    const std::string before = Settings::Text(key);
    EXPECT_THAT(Refusal(key, value), testing::AllOf(HasSubstr(fmt::format("\"{}\"", key)), HasSubstr(says)))
        << key << "=" << value;
    EXPECT_EQ(Settings::Text(key), before);
  }
}

TEST_F(GameSettings, AFileLaidOverThemNamesTheLineOfAValueThatTheyRefuse) {
  const zantrix::TemporaryFolder folder;
  const auto file = folder.Path() / "local.yaml";
  platform::Files::Replace(file, "server:\n  host: 127.0.0.1\n  port: 70000\n");
  try {
    Settings::Overlay(file);
    // Reached only if the overlay did not throw, which would otherwise pass unnoticed.
    ADD_FAILURE() << "the port was taken";
  } catch (const DataError& error) {
    EXPECT_THAT(error.what(), testing::StartsWith(fmt::format("{}:3: the setting \"server.port\"", file.string())));
  }
}

}  // namespace
}  // namespace engine
