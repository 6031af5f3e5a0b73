#include "sdk/analytics/log_send_service.h"

#include "platform/log.h"
#include "sdk/analytics/analytic_logger.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/file.h"
#include "sdk/core/follow_actions.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/json_salvage.h"

namespace varnok {
namespace {

/// Where an older build kept the waiting logs, all in one text.
constexpr auto kPoolQueueKey = "Request_Queue";
constexpr std::chrono::seconds kFlushPeriod{15};
constexpr int kMaxFailuresInARow = 3;

/// FNV-1a, which is the same in every build, less its lowest bit so that it is never negative.
std::int64_t Fingerprint(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return static_cast<std::int64_t>(hash >> 1);
}

std::shared_ptr<LogWrapper> ReadWrapper(const std::string& text) {
  return JsonUtil::TryFromJson<std::shared_ptr<LogWrapper>>(text).value_or(nullptr);
}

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

// What the last run left is taken up before anything can be queued beside it.
LogSendService::LogSendService() : file(VFile::PersistentDataPath() / kLogsFile) { LoadRequests(); }

void LogSendService::Start() {
  std::make_shared<RepeatAction>([this] { FlushQueue(); }, kFlushPeriod)->Schedule();
  // A stopped game is often killed soon after, so a journal that a full disk cut short is mended then if it can be.
  VGameObj::OnGameStop.Subscribe(engine::Owner::App(), [this] {
    stopped = true;
    file.CatchUp();
  });
  VGameObj::OnGameContinue.Subscribe(engine::Owner::App(), [this] { stopped = false; });
}

void LogSendService::Enqueue(std::shared_ptr<LogWrapper> wrapper) {
  if (!wrapper) return;
  const std::string text = JsonUtil::ToJson(wrapper);
  const std::lock_guard lock(numbering);
  Requeue({file.Add(text), std::move(wrapper)});
}

LogSendService::Wrappers LogSendService::Waiting() const {
  Wrappers waiting;
  for (const Entry& entry : waitingQueue.Snapshot()) waiting.push_back(entry.wrapper);
  return waiting;
}

void LogSendService::FlushQueue() {
  // Though nothing else is queued or delivered, what a full disk kept from the journal reaches it once there is room.
  file.CatchUp();
  if (stopped) return;
  Entries batch;
  for (int failures = 0; failures < kMaxFailuresInARow;) {
    std::optional<Entry> entry = waitingQueue.TryDequeue();
    if (!entry) break;
    if (std::dynamic_pointer_cast<DataWrapper>(entry->wrapper)) {
      batch.push_back(std::move(*entry));
      continue;
    }
    const bool sent = TrySend(*entry->wrapper);
    failures = sent ? 0 : failures + 1;
    Settle({*entry}, sent, false);
  }
  if (batch.empty()) return;
  std::vector<std::shared_ptr<DataWrapper>> singles;
  for (const Entry& entry : batch) singles.push_back(std::static_pointer_cast<DataWrapper>(entry.wrapper));
  Settle(batch, TrySend(BatchWrapper(singles)), true);
}

void LogSendService::Requeue(Entry entry) {
  if (const std::optional<Entry> dropped = waitingQueue.Enqueue(std::move(entry))) file.Remove({dropped->number});
}

void LogSendService::Settle(const Entries& entries, bool delivered, bool batch) {
  if (delivered) {
    // A kill between the service's answer and this write is the only way left to post a log twice.
    std::vector<std::int64_t> numbers;
    for (const Entry& entry : entries) numbers.push_back(entry.number);
    file.Remove(numbers);
  } else if (batch) {
    // A batch goes back whole, past the bound.
    waitingQueue.EnqueueAll(entries);
  } else {
    // A single log as a new one would.
    const std::lock_guard lock(numbering);
    Requeue(entries.front());
  }
}

void LogSendService::LoadRequests() {
  LogJournal::Contents contents = file.Read();
  const bool fromPool = TakeUpPoolQueue(contents);
  Entries entries;
  std::vector<std::string> texts;
  for (std::string& text : contents.texts) {
    std::shared_ptr<LogWrapper> wrapper = ReadWrapper(text);
    if (!wrapper) {
      ++contents.unreadable;
      continue;
    }
    entries.push_back({static_cast<std::int64_t>(texts.size()), std::move(wrapper)});
    texts.push_back(std::move(text));
  }
  if (contents.unreadable > 0) {
    platform::Log::Error("{} entries of the waiting analytics logs could not be read and are dropped",
                         contents.unreadable);
  }
  // The pool forgets its queue only once the journal holds it.
  if (file.Begin(texts, contents.takenUp) && fromPool) {
    VDataPool::Instance().Delete(kPoolQueueKey);
    VDataPool::Instance().SaveData();
  }
  waitingQueue.EnqueueAll(entries);
}

bool LogSendService::TakeUpPoolQueue(LogJournal::Contents& contents) {
  const std::optional<std::string> text = VDataPool::Instance().JsonTextOf(kPoolQueueKey);
  if (!text) return false;
  // A kill may have come after the journal took them up and before the pool's file forgot them.
  const std::int64_t fingerprint = Fingerprint(*text);
  if (contents.takenUp == fingerprint) return true;
  contents.takenUp = fingerprint;
  const JsonSalvage salvage = SalvageArray(*text);
  contents.unreadable += salvage.lost;
  for (const auto& [name, item] : salvage.found) {
    if (item != "null") contents.texts.push_back(item);
  }
  return true;
}

}  // namespace varnok
