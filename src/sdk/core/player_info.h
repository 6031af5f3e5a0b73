#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/core/ad_type.h"
#include "sdk/core/time.h"

namespace varnok {

/// The purchases made in one currency. Amounts are exact to a millionth, as stores give them.
struct InAppData {
  double total = 0;
  double max = 0;
  int count = 0;
  std::string isoCurrencyCode;

  void Update(double amount);

  FIELDS(InAppData, (), total, max, count, isoCurrencyCode)
};

/// What the SDK knows about the player, kept in the data pool. Safe on any thread.
class VPlayerInfoRepo {
 public:
  /// Records the first start, if this is it, in the file at once.
  static void Init();

  static DateTime FirstLogInDateTime();
  static std::int64_t FirstLogInMillis();
  static Date FirstLoginDate() { return FirstLogInDateTime().LocalDate(); }

  /// The device's identity until another is set.
  static std::string AccountID();
  static void SetAccountID(const std::string& id);
  static std::optional<std::string> AbTestingVariable();
  static std::string AbTestingValue();
  static int MaxPassedLevel();
  /// Keeps the greater of the old and the new.
  static void SetMaxPassedLevel(int level);
  /// The number of this launch, counted when it is first read.
  static int SessionId();
  static void SetSessionId(int id);
  static std::string InstallVersion();
  static void SetInstallVersion(const std::string& version);

  /// The advertisements shown so far.
  class Ad {
   public:
    static std::optional<double> AdLtv();
    static void SetAdLtv(std::optional<double> value);
    static int AdCountOf(AdType type);
    static void SetAdCountOf(AdType type, int value);
    /// Returns the new count.
    static int IncrementAdCount(AdType type);
  };

  /// The purchases made so far.
  class InApp {
   public:
    static int InAppCount();
    static void SetInAppCount(int count);
    /// Returns the new count.
    static int IncrementInAppCount();
    /// The currency with the most purchases; of equals, the one used first.
    static InAppData InAppLtv();
    static void Update(double amount, const std::string& isoCurrencyCode);
  };
};

/// The same facts under the names that older callers use.
class PlayerParams {
 public:
  static std::string AccountID() { return VPlayerInfoRepo::AccountID(); }
  static void SetAccountID(const std::string& id) { VPlayerInfoRepo::SetAccountID(id); }
  static std::optional<std::string> AbTestingVariable() { return VPlayerInfoRepo::AbTestingVariable(); }
  static std::string AbTestingValue() { return VPlayerInfoRepo::AbTestingValue(); }
  static Date FirstLoginDate() { return VPlayerInfoRepo::FirstLoginDate(); }
  static int MaxPassedLevel() { return VPlayerInfoRepo::MaxPassedLevel(); }
  static void SetMaxPassedLevel(int level) { VPlayerInfoRepo::SetMaxPassedLevel(level); }
  static int InterstitialAdCount() { return VPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial); }
  static void SetInterstitialAdCount(int count) { VPlayerInfoRepo::Ad::SetAdCountOf(AdType::Interstitial, count); }
  static int RewardAdCount() { return VPlayerInfoRepo::Ad::AdCountOf(AdType::Reward); }
  static void SetRewardAdCount(int count) { VPlayerInfoRepo::Ad::SetAdCountOf(AdType::Reward, count); }
  static int SessionId() { return VPlayerInfoRepo::SessionId(); }
};

}  // namespace varnok
