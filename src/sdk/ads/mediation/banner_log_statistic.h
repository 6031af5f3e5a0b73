#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "sdk/core/singleton.h"

namespace varnok {

class BatchWrapper;

struct BannerKey {
  std::string adWhere;
  std::string adPrecision;
  std::string adCountry;
  std::string adNetwork;
  std::string adMediation;

  auto operator<=>(const BannerKey&) const = default;
};

/// Banners pay little and often, so their revenue is summed and logged once at each stop. Main thread only.
class BannerLogStatistic : public VSingleton<BannerLogStatistic>, public engine::Object {
 public:
  BannerLogStatistic();

  void Log(const BannerKey& key, double adRev, std::optional<double> adLtv);
  /// One log for each sum; the sums start again from nothing.
  std::shared_ptr<BatchWrapper> FlushCountMap();

 private:
  struct BannerValue {
    double adRev = 0;
    /// The last one reported.
    std::optional<double> adLtv;
  };

  std::map<BannerKey, BannerValue> cache;
};

}  // namespace varnok
