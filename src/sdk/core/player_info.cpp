/*
 * Keeps lasting facts about the player, such as the first login, the session number, ad counts and
 * purchase totals, in the data pool under fixed keys. No value is cached here: getters ask the
 * pool and setters write to it, while counters and maxima change through `Compute`, which turns
 * the old value into the new one. The account falls back on the device's id, and the A/B test
 * comes from the configuration. `Init` fixes the moment of the first login before later starts can
 * read it.
 */
#include "sdk/core/player_info.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/ordered_map.hpp>

#include "sdk/config/varnok_config.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/device_info.h"

namespace varnok {
namespace {

// These texts are the keys of stored data: after a change to one, the value saved under the old
// text is no longer found.
constexpr auto kAnalyticDataPrefix = "Analytic_SDK_Data_";
constexpr auto kAccountIdKey = "Analytic_SDK_Data_Account_ID_Key";
constexpr auto kFirstLoginDateKey = "FIRST_DATE";
constexpr auto kFirstLoginMillisKey = "CREATE_DATE";
constexpr auto kMaxLevelKey = "Analytic_SDK_Data_Max_Level";
constexpr auto kSessionIdKey = "Session_Count";
constexpr auto kInstallVersionKey = "Analytic_SDK_Data_Install_Version";
constexpr auto kAdLtvKey = "Analytic_SDK_Data_Ad_Ltv";
constexpr auto kInAppLtvKey = "Analytic_SDK_Data_In_App_Ltv";
constexpr auto kInAppCountKey = "Analytic_SDK_Data_In_App_Count";

using Purchases = nlohmann::ordered_map<std::string, InAppData>;

VDataPool& Pool() { return VDataPool::Instance(); }

int Increment(const std::string& key) {
  return Pool().Compute<int>(key, [](bool, int count) { return count + 1; });
}

// The enum's name is part of the key, so renaming a value of `AdType` starts its count afresh.
std::string KeyOf(AdType type) { return fmt::format("{}{}_Ad_Count", kAnalyticDataPrefix, engine::EnumName(type)); }

// The flag is used up once, by the first `SessionId` or `SetSessionId`, whichever comes earlier.
struct Session {
  std::once_flag counted;
};

}  // namespace

void InAppData::Update(double amount) {
  constexpr double kMicros = 1e6;
  // Adding in whole millionths keeps binary fractions from piling up: 0.1 and 0.2 become 100000 +
  // 200000, which gives 0.3 and not 0.30000000000000004.
  total = (std::round(total * kMicros) + std::round(amount * kMicros)) / kMicros;
  max = std::max(max, amount);
  ++count;
}

void VPlayerInfoRepo::Init() {
  // Must be asked before `FirstLogInMillis`, which sets this very key.
  const bool first = !Pool().HasKey(kFirstLoginMillisKey);
  FirstLogInDateTime();
  FirstLogInMillis();
  // The game takes a moment saved before the install for damage, so the install must not move to a later start when
  // the first is killed before it stops.
  if (first) Pool().SaveData();
}

DateTime VPlayerInfoRepo::FirstLogInDateTime() { return Pool().GetOrSet(kFirstLoginDateKey, DateTime::Now()); }

std::int64_t VPlayerInfoRepo::FirstLogInMillis() {
  return Pool().GetOrSet(kFirstLoginMillisKey, VTime::CurrentTimeMillis());
}

std::string VPlayerInfoRepo::AccountID() { return Pool().GetOrDefault(kAccountIdKey, VDeviceInfoRepo::DeviceId()); }
void VPlayerInfoRepo::SetAccountID(const std::string& id) { Pool().Save(kAccountIdKey, id); }

std::optional<std::string> VPlayerInfoRepo::AbTestingVariable() { return VarnokConfig::RunningAbTesting(); }
std::string VPlayerInfoRepo::AbTestingValue() { return VarnokConfig::AbTestingString(); }

int VPlayerInfoRepo::MaxPassedLevel() { return Pool().GetOrSet(kMaxLevelKey, 0); }
void VPlayerInfoRepo::SetMaxPassedLevel(int level) {
  // The level never falls: with 12 stored, 9 leaves 12 and 15 raises it to 15.
  Pool().Compute<int>(kMaxLevelKey, [level](bool, int passed) { return std::max(passed, level); });
}

int VPlayerInfoRepo::SessionId() {
  // The first call counts the session and later ones only read it: a stored 4 becomes 5 and stays
  // 5.
  std::call_once(engine::Global<Session>().counted, Increment, kSessionIdKey);
  return Pool().GetOrDefault(kSessionIdKey, 0);
}
void VPlayerInfoRepo::SetSessionId(int id) {
  // Uses up the flag without counting, so that after setting 7 the next `SessionId` returns 7 and
  // not 8.
  std::call_once(engine::Global<Session>().counted, [] {});
  Pool().Save(kSessionIdKey, id);
}

std::string VPlayerInfoRepo::InstallVersion() {
  return Pool().GetOrSet(kInstallVersionKey, VDeviceInfoRepo::AppVersion());
}
void VPlayerInfoRepo::SetInstallVersion(const std::string& version) { Pool().Save(kInstallVersionKey, version); }

std::optional<double> VPlayerInfoRepo::Ad::AdLtv() { return Pool().GetOrSet(kAdLtvKey, std::optional<double>()); }
void VPlayerInfoRepo::Ad::SetAdLtv(std::optional<double> value) { Pool().Save(kAdLtvKey, value); }

int VPlayerInfoRepo::Ad::AdCountOf(AdType type) { return Pool().GetOrSet(KeyOf(type), 0); }
void VPlayerInfoRepo::Ad::SetAdCountOf(AdType type, int value) { Pool().Save(KeyOf(type), value); }
int VPlayerInfoRepo::Ad::IncrementAdCount(AdType type) { return Increment(KeyOf(type)); }

int VPlayerInfoRepo::InApp::InAppCount() { return Pool().GetOrSet(kInAppCountKey, 0); }
void VPlayerInfoRepo::InApp::SetInAppCount(int count) { Pool().Save(kInAppCountKey, count); }
int VPlayerInfoRepo::InApp::IncrementInAppCount() { return Increment(kInAppCountKey); }

InAppData VPlayerInfoRepo::InApp::InAppLtv() {
  const Purchases purchases = Pool().GetOrSet(kInAppLtvKey, Purchases());
  // Picks the currency with the most purchases, not the highest total, since sums in different
  // currencies do not compare. On a tie the first in the map wins, and the map keeps the order of
  // insertion.
  const auto most = std::ranges::max_element(purchases, {}, [](const auto& entry) { return entry.second.count; });
  return most == purchases.end() ? InAppData{.isoCurrencyCode = "unknown"} : most->second;
}

void VPlayerInfoRepo::InApp::Update(double amount, const std::string& isoCurrencyCode) {
  Pool().Compute<Purchases>(kInAppLtvKey, [&](bool, Purchases purchases) {
    // For a currency already present `emplace` adds nothing and returns the existing entry, so
    // `Update` works on the new and the known alike.
    purchases.emplace(isoCurrencyCode, InAppData{.isoCurrencyCode = isoCurrencyCode}).first->second.Update(amount);
    return purchases;
  });
}

}  // namespace varnok
