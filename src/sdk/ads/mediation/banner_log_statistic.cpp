/*
 * Sums banner revenue by key while the game runs, and at each stop queues the sums as one batch of
 * logs.
 */
#include "sdk/ads/mediation/banner_log_statistic.h"

#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/revenue_logs.h"
#include "sdk/core/game_obj.h"

namespace varnok {

BannerLogStatistic::BannerLogStatistic() {
  VGameObj::OnGameStop.Subscribe(this, [this] { LogSendService::Instance().Enqueue(FlushCountMap()); });
}

void BannerLogStatistic::Log(const BannerKey& key, double adRev, std::optional<double> adLtv) {
  BannerValue& sum = cache[key];
  sum.adRev += adRev;
  // Two payments of 0.01 and 0.02 add up to 0.03, but a lifetime value replaces the one before; a
  // payment without one keeps it.
  if (adLtv) sum.adLtv = adLtv;
}

std::shared_ptr<BatchWrapper> BannerLogStatistic::FlushCountMap() {
  MessageBatch batch;
  // The exchange empties the cache first, so a second flush does not log the same sums again.
  for (const auto& [key, sum] : std::exchange(cache, {})) {
    batch.push_back(std::make_shared<VAdLog>(AdType::Banner, key.adWhere, key.adPrecision, key.adCountry, key.adNetwork,
                                             key.adMediation, 0, sum.adRev, sum.adLtv));
  }
  return batch.Wrap();
}

}  // namespace varnok
