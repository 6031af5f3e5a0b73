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
  VGameObj::OnGameStop.Subscribe(engine::Owner::App(), [this] {
    stopped = true;
    SaveRequest();
  });
  VGameObj::OnGameContinue.Subscribe(engine::Owner::App(), [this] { stopped = false; });
}

void LogSendService::Enqueue(std::shared_ptr<LogWrapper> wrapper) {
  waitingQueue.Enqueue(std::move(wrapper));
  changed = true;
}

void LogSendService::FlushQueue() {
  if (stopped) return;
  Wrappers batch;
  for (int failures = 0; failures < kMaxFailuresInARow;) {
    const std::shared_ptr<LogWrapper> wrapper = Take();
    if (!wrapper) break;
    if (std::dynamic_pointer_cast<DataWrapper>(wrapper)) {
      batch.push_back(wrapper);
      continue;
    }
    const bool sent = TrySend(*wrapper);
    failures = sent ? 0 : failures + 1;
    Settle({wrapper}, sent, false);
  }
  if (batch.empty()) return;
  std::vector<std::shared_ptr<DataWrapper>> singles;
  for (const auto& wrapper : batch) singles.push_back(std::static_pointer_cast<DataWrapper>(wrapper));
  Settle(batch, TrySend(BatchWrapper(singles)), true);
}

std::shared_ptr<LogWrapper> LogSendService::Take() {
  const std::lock_guard lock(postingMutex);
  std::shared_ptr<LogWrapper> head = waitingQueue.TryDequeue().value_or(nullptr);
  if (head) posting.push_back(head);
  return head;
}

void LogSendService::Settle(const Wrappers& wrappers, bool delivered, bool batch) {
  {
    const std::lock_guard lock(postingMutex);
    for (const auto& wrapper : wrappers) std::erase(posting, wrapper);
    // A single log goes back as a new one would, a batch whole, past the bound.
    if (!delivered && batch) waitingQueue.EnqueueAll(wrappers);
    if (!delivered && !batch) waitingQueue.Enqueue(wrappers.front());
  }
  changed = true;
}

void LogSendService::SaveRequest() {
  changed = false;
  Wrappers kept;
  {
    const std::lock_guard lock(postingMutex);
    kept = posting;
    std::ranges::move(waitingQueue.Snapshot(), std::back_inserter(kept));
  }
  if (kept.empty()) {
    texts.clear();
    VDataPool::Instance().Delete(kQueueKey);
    return;
  }
  // The list's JSON is that of its items between brackets, and a log's never changes: each is made once.
  std::map<std::shared_ptr<LogWrapper>, std::string> made;
  std::string list = "[";
  for (const auto& wrapper : kept) {
    const auto found = texts.find(wrapper);
    const std::string& text =
        made.try_emplace(wrapper, found != texts.end() ? std::move(found->second) : JsonUtil::ToJson(wrapper))
            .first->second;
    if (list.size() > 1) list += ',';
    list += text;
  }
  list += ']';
  texts = std::move(made);
  VDataPool::Instance().SaveJsonText(kQueueKey, std::move(list));
}

void LogSendService::KeepChanges() {
  if (!changed) return;
  SaveRequest();
  VDataPool::Instance().SaveData(platform::Files::Flush::Later);
}

void LogSendService::EnqueueAtStop(std::shared_ptr<LogWrapper> wrapper) {
  Enqueue(std::move(wrapper));
  SaveRequest();
}

void LogSendService::LoadRequests() {
  Wrappers stored = VDataPool::Instance().GetOrDefault(kQueueKey, Wrappers());
  // What was stored stays there until it has been delivered.
  if (std::erase(stored, nullptr) > 0) changed = true;
  waitingQueue.EnqueueAll(stored);
}

}  // namespace varnok
