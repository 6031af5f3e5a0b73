#include "sdk/analytics/log_send_service.h"

#include "sdk/analytics/analytic_logger.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/follow_actions.h"
#include "sdk/core/game_obj.h"

namespace varnok {
namespace {

constexpr auto kQueueKey = "Request_Queue";
constexpr std::chrono::seconds kFlushPeriod{15};
constexpr int kMaxFailuresInARow = 3;

bool TrySend(const LogWrapper& wrapper) {
  try {
    wrapper.Send();
    return true;
  } catch (const std::exception&) {
    VARNOK_LOG(AnalyticLogger, Warning, std::current_exception());
    return false;
  }
}

}  // namespace

void LogSendService::Start() {
  std::make_shared<RepeatAction>([this] { FlushQueue(); }, kFlushPeriod)->Schedule();
  LoadRequests();
  VGameObj::OnGameStop.Subscribe(engine::Owner::App(), [this] { SaveRequest(); });
  VGameObj::OnGameContinue.Subscribe(engine::Owner::App(), [this] { LoadRequests(); });
}

void LogSendService::FlushQueue() {
  std::vector<std::shared_ptr<DataWrapper>> batch;
  for (int failures = 0; failures < kMaxFailuresInARow;) {
    const std::shared_ptr<LogWrapper> wrapper = waitingQueue.TryDequeue().value_or(nullptr);
    if (!wrapper) break;
    if (auto single = std::dynamic_pointer_cast<DataWrapper>(wrapper)) {
      batch.push_back(std::move(single));
    } else if (TrySend(*wrapper)) {
      failures = 0;
    } else {
      ++failures;
      waitingQueue.Enqueue(wrapper);
    }
  }
  if (!batch.empty() && !TrySend(BatchWrapper(batch))) waitingQueue.EnqueueAll(batch);
}

void LogSendService::SaveRequest() {
  VDataPool::Instance().Compute<Wrappers>(kQueueKey, [this](bool, Wrappers stored) {
    std::ranges::move(waitingQueue.Clear(), std::back_inserter(stored));
    return stored;
  });
}

void LogSendService::EnqueueAtStop(std::shared_ptr<LogWrapper> wrapper) {
  VDataPool::Instance().Compute<Wrappers>(kQueueKey, [&](bool, Wrappers stored) {
    stored.push_back(std::move(wrapper));
    return stored;
  });
}

void LogSendService::LoadRequests() {
  Wrappers stored = VDataPool::Instance().GetOrDefault(kQueueKey, Wrappers());
  VDataPool::Instance().Delete(kQueueKey);
  std::erase(stored, nullptr);
  waitingQueue.EnqueueAll(stored);
}

}  // namespace varnok
