#include <random>

#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "measures.h"
#include "net/notices/notify_from_server.h"

namespace zantrix {
namespace {

constexpr std::size_t kNoticeLength = 20'000;

/// Words of a server's notice. The last few are ones that our fonts lack, and a character that no font has.
constexpr std::string_view kWords[] = {
    "Dear",    "players,", "the", "season",      "ends",     "soon.",       "Collect", "your",  "rewards", "before",
    "Sunday!", "Thank",    "you", "for",         "stacking", "with",        "us;",     "there", "are",     "prizes",
    "Zoë",     "crème",    "ok",  "maintenance", "at",       "09:00-10:00", "UTC",     "中文",  "\uE000",  "—",
};
constexpr std::size_t kOwnWords = std::size(kWords) - 3;

/// One paragraph in words of our font, or in words of several fonts with a new paragraph now and then.
std::string Notice(unsigned seed, bool mixed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, (mixed ? std::size(kWords) : kOwnWords) - 1);
  std::string text;
  while (text.size() < kNoticeLength) {
    text += kWords[pick(random)];
    text += mixed && random() % 500 == 0 ? '\n' : ' ';
  }
  return text;
}

void Show(const std::string& content) {
  SCPopupData notice;
  notice.type = "OK_ONLY_CAN_CLOSE";
  notice.title = "Notice";
  notice.content = content;
  NotifyFromServer::Instance().Notify(notice);
}

/// A long notice from the server, laid out in its popup, and the frame that first shows it.
void TimeNotices(benchmark::State& state, bool mixed) {
  Driver driver(PlayerAt(12));
  driver.Settle();
  // The fonts for the words that ours lack are found once a run, before any notice of this length.
  std::string everyWord;
  for (const std::string_view word : kWords) everyWord += fmt::format("{} ", word);
  Show(everyWord);
  driver.Settle();
  const Text& message = *NotifyFromServer::Instance().GetNode().Find("Notice/Well/Message")->Get<Text>();

  Samples layouts;
  Samples frames;
  unsigned seed = 0;
  for (auto _ : state) {
    Show(Notice(++seed, mixed));
    layouts.Time([&] { benchmark::DoNotOptimize(message.FittedSize()); });
    Show(Notice(++seed, mixed));
    frames.Time([&] {
      driver.Step();
      Renderer::DrawOffscreen();
    });
  }
  state.SetLabel(fmt::format("layout longest {:.1f} ms, median {:.1f} ms (bar 20); the frame that shows it {:.1f} ms",
                             layouts.Longest(), layouts.Median(), frames.Median()));
}

void NoticeOf20000Characters(benchmark::State& state) { TimeNotices(state, false); }
BENCHMARK(NoticeOf20000Characters)->Iterations(10)->Unit(benchmark::kMillisecond);

void NoticeOf20000CharactersWithFallbacks(benchmark::State& state) { TimeNotices(state, true); }
BENCHMARK(NoticeOf20000CharactersWithFallbacks)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantrix
