/*
 * Keeps numbered texts in a map in memory and mirrors them in a file that is mostly appended to.
 * Read replays the file's lines into the texts still waiting; Begin then replaces the file and
 * numbers those texts from 0, so Read has to come first. After that, Add and Remove change the map
 * and then append the matching lines. A failed write closes the descriptor, and -1 sends the next
 * change to Rewrite, which builds the file from the map again. The mutex covers the map, the
 * counters and the descriptor.
 */
#include "sdk/analytics/log_journal.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/disk_faults.h"
#include "platform/files.h"
#include "platform/log.h"

namespace varnok {
namespace {

/// Past this many bytes appended, a removal writes the file afresh with only what waits.
constexpr std::size_t kRewriteAfter = 1 << 20;

// Accepts only a whole, non-negative decimal number: "12" gives 12, while "", "12x", "-3" and a
// number too large for 64 bits give nullopt, so a damaged line is not taken for another log's.
std::optional<std::int64_t> NumberOf(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
  return number;
}

// Number 7 with the text {"a":1} becomes the line +7 {"a":1}. The text must hold no line break,
// since Read ends an entry at the first one.
void AppendAdded(std::string& lines, std::int64_t number, std::string_view text) {
  lines += '+';
  lines += std::to_string(number);
  lines += ' ';
  lines += text;
  lines += '\n';
}

// The 24 spare bytes cover the sign, up to 19 digits, the space and the line break.
std::string AddedLine(std::int64_t number, const std::string& text) {
  std::string line;
  line.reserve(text.size() + 24);
  AppendAdded(line, number, text);
  return line;
}

}  // namespace

LogJournal::LogJournal(std::filesystem::path file) : file(std::move(file)) {}

LogJournal::~LogJournal() {
  if (descriptor >= 0) close(descriptor);
}

LogJournal::Contents LogJournal::Read() const {
  Contents contents;
  const std::optional<std::string> text = platform::Files::Read(file);
  if (!text) return contents;
  // Ordered by number, so what remains comes out oldest first: the lines "+0 a", "+1 b" and "-0"
  // leave only b.
  std::map<std::int64_t, std::string> added;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // A line without its end was cut short.
    if (end == std::string_view::npos) {
      ++contents.unreadable;
      break;
    }
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    // Needed before the substr(1) below, which throws on an empty line.
    if (line.empty()) continue;
    const std::size_t space = line.find(' ');
    // In "+12 {...}" the space is at 3, so two characters from 1 on give "12"; without a space the
    // number runs to the line's end.
    const std::optional<std::int64_t> number = NumberOf(line.substr(1, space == line.npos ? line.npos : space - 1));
    if (line.starts_with('+') && number && space != line.npos) {
      added.insert_or_assign(*number, std::string(line.substr(space + 1)));
    } else if (line.starts_with('-') && number && space == line.npos) {
      added.erase(*number);
    } else if (line.starts_with('*') && number && space == line.npos) {
      contents.takenUp = number;
    } else {
      ++contents.unreadable;
    }
  }
  for (auto& [number, json] : added) contents.texts.push_back(std::move(json));
  return contents;
}

bool LogJournal::Begin(const std::vector<std::string>& texts, std::optional<std::int64_t> fingerprint) {
  const std::lock_guard lock(mutex);
  begun = true;
  waiting.clear();
  // The loop leaves `next` at the count of texts: three texts get 0, 1 and 2, and the first Add
  // returns 3. LogSendService::LoadRequests relies on each number being the text's index.
  for (next = 0; next < static_cast<std::int64_t>(texts.size()); ++next) waiting.emplace(next, texts[next]);
  takenUp = fingerprint;
  return Rewrite(platform::Files::Flush::Now);
}

std::int64_t LogJournal::Add(const std::string& text) {
  const std::lock_guard lock(mutex);
  const std::int64_t number = next++;
  // Into the map before the file, because Append may write the file afresh from the map, and this
  // text must then be in it.
  waiting.emplace(number, text);
  Append(AddedLine(number, text));
  return number;
}

void LogJournal::Remove(const std::vector<std::int64_t>& numbers) {
  const std::lock_guard lock(mutex);
  std::string lines;
  for (const std::int64_t number : numbers) {
    // A number that no longer waits, or comes twice, adds no line.
    if (waiting.erase(number) > 0) lines += "-" + std::to_string(number) + "\n";
  }
  if (lines.empty()) return;
  Append(lines);
  // Not waiting for the disk, since a queue that waits on this lock may belong to a frame.
  if (appended > kRewriteAfter) Rewrite(platform::Files::Flush::Later);
}

void LogJournal::CatchUp() {
  const std::lock_guard lock(mutex);
  if (begun && descriptor < 0) Rewrite(platform::Files::Flush::Later);
}

std::size_t LogJournal::Kept() const {
  const std::lock_guard lock(mutex);
  return waiting.size();
}

void LogJournal::Append(const std::string& lines) {
  // Since a write failed, the file lacks lines or ends in one cut short, which would join the next: only a write
  // afresh with all that waits, these lines among it, makes it whole again.
  if (descriptor < 0) {
    if (begun) Rewrite(platform::Files::Flush::Later);
    return;
  }
  // One write, so that a kill keeps the lines whole; only a power cut can cut the last short.
  const ssize_t written = platform::DiskFaults::Write(descriptor, lines.data(), lines.size());
  if (written == static_cast<ssize_t>(lines.size())) {
    appended += lines.size();
    return;
  }
  // Reported before close, which may change errno. A short write sets no errno, hence the fixed
  // text.
  ReportTrouble(written < 0 ? std::strerror(errno) : "the disk is full");
  close(descriptor);
  descriptor = -1;
}

bool LogJournal::Rewrite(platform::Files::Flush flush) {
  std::string contents;
  std::size_t size = 24;
  for (const auto& [number, text] : waiting) size += text.size() + 24;
  contents.reserve(size);
  if (takenUp) contents += "*" + std::to_string(*takenUp) + "\n";
  for (const auto& [number, text] : waiting) AppendAdded(contents, number, text);
  // Closed before the replacement and opened again after it, so that appends go to the new file
  // and not through a descriptor to the old one.
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
  appended = 0;
  if (!platform::Files::Replace(file, contents, flush)) {
    ReportTrouble("it cannot be written");
    return false;
  }
  descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  // Still a success, since the file holds everything; with the descriptor at -1 the next change
  // writes it afresh and tries to open it again.
  if (descriptor < 0) {
    ReportTrouble(std::strerror(errno));
  } else if (std::exchange(troubleReported, false)) {
    platform::Log::Info("The waiting analytics logs are kept in {} again", file.string());
  }
  return true;
}

// Reports once per spell of trouble: the flag stays set until Rewrite has replaced and opened the
// file.
void LogJournal::ReportTrouble(const std::string& reason) {
  if (std::exchange(troubleReported, true)) return;
  platform::Log::Error("Cannot keep the waiting analytics logs in {} ({}): they wait in memory until it can be written",
                       file.string(), reason);
}

}  // namespace varnok
