/*
 * Checks which facts outlive a pause, a crash or a restart: pool values, the device's identity and
 * the player's totals. The driver ends and starts runs on one data folder, and each test then
 * compares what the new run reads with what the old one saved. Values stay in memory until a stop
 * writes them, so the place of a save relative to `Pause` decides its fate. The date case at the
 * end needs no engine.
 */
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/vendor.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "sandbox/sandbox_advertising_id.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/device_info.h"
#include "sdk/core/player_info.h"
#include "support/fixtures.h"

namespace varnok {
namespace {

using namespace zantrix;
using SdkFacts = SceneTest;

VDataPool& Pool() { return VDataPool::Instance(); }

TEST_F(SdkFacts, ThePoolReachesItsFileOnlyAtAStop) {
  Pool().Save<std::string>("kept", "abc");
  driver.Pause();
  driver.Resume();
  Pool().Save("lost", 1);
  driver.CrashAndRestart();

  EXPECT_EQ(Pool().GetOrDefault<std::string>("kept", ""), "abc");
  EXPECT_FALSE(Pool().HasKey("lost"));
  // A value is stored as JSON text inside the file's own JSON, so abc gets quotes of its own,
  // which are then escaped.
  EXPECT_THAT(*platform::Files::Read(DataFolder::Path() / "data/Sdk/Data.txt"),
              testing::HasSubstr(R"("kept":"\"abc\"")"));
}

TEST_F(SdkFacts, ADamagedPoolFileCostsOnlyWhatIsDamaged) {
  // The null counts as absent, the text 3 still reads as a number, and the unreadable identity is
  // derived again, so it equals a fresh `GetDeviceId`.
  VFile("Sdk/Data.txt").Save(R"({"gone": null, "kept": "3", "VDeviceInfoRepo_Device_Id": "{"})");
  driver.CrashAndRestart();
  EXPECT_FALSE(Pool().HasKey("gone"));
  EXPECT_EQ(Pool().GetOrDefault("kept", 0), 3);
  EXPECT_EQ(VDeviceInfoRepo::DeviceId(), VDeviceInfoRepo::GetDeviceId());

  // Here the file as a whole cannot be parsed, so `kept` goes too. The name without its extension
  // reaches the same file, as the warning shows.
  VFile("Sdk/Data").Save("[1, 2");
  testing::internal::CaptureStderr();
  driver.CrashAndRestart();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Data.txt is damaged"));
  EXPECT_FALSE(Pool().HasKey("kept"));
}

TEST_F(SdkFacts, AValueOfAnotherTypeCountsAsAbsent) {
  // The keys hold first a text where an int is asked for, then a stored nothing. Each call below
  // gets a key with the wrong value still in it, since most of them overwrite it.
  for (const auto& wrong : {std::optional<std::string>("abc"), std::optional<std::string>()}) {
    for (const auto* key : {"a", "b", "c", "d"}) Pool().Save(key, wrong);
    // What is replaced is named, unless it was stored as nothing.
    testing::internal::CaptureStderr();
    Pool().GetOrSet("a", 5);
    Pool().Delete("a");
    // Both sides are bools: the message must be there for the text and must be missing for the
    // empty value.
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("the value of a cannot be read, and is replaced") !=
                  std::string::npos,
              wrong.has_value());
    Pool().Save("a", wrong);
    EXPECT_EQ(Pool().GetOrDefault("a", 4), 4);
    EXPECT_EQ(Pool().GetOrSet("a", 5), 5);
    EXPECT_EQ(Pool().GetOrSet("a", 6), 5);
    EXPECT_EQ(Pool().Compute<int>("b", [](bool present, int) { return present ? 1 : 2; }), 2);
    EXPECT_EQ(Pool().ComputeIfAbsent<int>("c", [] { return 7; }), std::pair(true, 7));
    // The function's 8 is not the result: the int comes back as 0 and the key is gone.
    EXPECT_EQ(Pool().ComputeIfPresent<int>("d", [](int) { return 8; }), std::pair(true, 0));
    EXPECT_FALSE(Pool().HasKey("d"));
  }
}

TEST_F(SdkFacts, TheIdentityComesFromTheFirstUsableSourceAndThenStays) {
  const std::string first = VDeviceInfoRepo::DeviceId();
  auto& advertising = Vendor<platform::IAdvertisingId>::Get<SandboxAdvertisingId>();
  advertising.id = "advert";
  // The rows go down the list of sources. `abcd` is taken as it is, `abc` is passed over for the
  // advertising id, and with both unusable the digest covers model, type, gpu and graphics API in
  // that order: M, T, G, A.
  for (const auto& [secureId, failing, expected] : {std::tuple<std::string, bool, std::string>("abcd", false, "abcd"),
                                                    {"abc", false, "advert"},
                                                    {"UnKnown", true, platform::Digest::Sha1Hex("MTGA")}}) {
    Device::Pretend({.model = "M", .type = "T", .gpu = "G", .graphicsApi = "A", .secureId = secureId});
    advertising.failing = failing;
    EXPECT_EQ(VDeviceInfoRepo::GetDeviceId(), expected);
  }

  // `GetDeviceId` would now give another result, but `DeviceId` returns the one kept from the
  // first run.
  driver.Options().beforeStart = [] { Device::Pretend({.secureId = "another"}); };
  driver.Restart();
  EXPECT_EQ(VDeviceInfoRepo::DeviceId(), first);
}

TEST_F(SdkFacts, ThePlayersFactsAddUpAcrossLaunches) {
  using InApp = VPlayerInfoRepo::InApp;
  EXPECT_EQ(InApp::InAppLtv().isoCurrencyCode, "unknown");
  EXPECT_EQ(VPlayerInfoRepo::SessionId(), 1);
  VPlayerInfoRepo::SetMaxPassedLevel(5);
  VPlayerInfoRepo::SetMaxPassedLevel(3);
  // The first purchase fixes the currency, so both EUR amounts are left out; one of them would
  // have made the maximum 9. The total must print as 0.3, where plain doubles would add up to
  // 0.30000000000000004.
  InApp::Update(0.1, "USD");
  InApp::Update(9, "EUR");
  InApp::Update(9, "EUR");
  InApp::Update(0.2, "USD");
  driver.Restart(std::chrono::days(3));

  EXPECT_EQ(VPlayerInfoRepo::SessionId(), 2);
  EXPECT_EQ(VPlayerInfoRepo::MaxPassedLevel(), 5);
  EXPECT_EQ(VPlayerInfoRepo::FirstLogInMillis(), kTestStart.time_since_epoch().count());
  EXPECT_EQ(ToJsonText(InApp::InAppLtv()), R"({"total":0.3,"max":0.2,"count":2,"isoCurrencyCode":"USD"})");
}

TEST(SdkDateTime, KeepsItsOffsetInText) {
  // Both texts name 18:30:09 UTC on 4 March: 01:30:09 less seven hours, and 15:00:09 plus three
  // and a half.
  for (const auto* text : {"2024-03-05 01:30:09+07:00", "2024-03-04 15:00:09-03:30"}) {
    EXPECT_EQ(DateTime::FromText(text).ToText(), text);
    EXPECT_EQ(DateTime::FromText(text).utc.time_since_epoch().count(), 1709577009);
  }
  for (const auto* text : {"", "2024-03-05", "2024-02-30 00:00:00+00:00"})
    EXPECT_THROW(DateTime::FromText(text), DataError);
}

}  // namespace
}  // namespace varnok
