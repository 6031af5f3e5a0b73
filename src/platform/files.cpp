/*
 * Reads, replaces and removes files and makes folders. Inner functions pass failures up as error
 * codes, and the Files methods turn them into a bool or an empty result, logging through one
 * shared record of failing paths. Contents are replaced by writing a draft beside the file and
 * renaming it over the old one, so a reader finds either the old contents or the new, never a
 * part.
 */
#include "platform/files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/disk_faults.h"
#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 16 * 1024;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Closes a file descriptor with its scope.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  explicit operator bool() const { return number >= 0; }
  int operator*() const { return number; }

 private:
  int number;
};

// Walks down from the top: "a/b" visits a, then a/b. An empty path, as the parent of a bare file
// name, makes nothing and succeeds.
std::error_code MakeMissingFolders(const fs::path& folder) {
  fs::path reached;
  for (const fs::path& part : folder) {
    reached /= part;
    std::error_code ignored;
    if (fs::is_directory(reached, ignored)) continue;
    // Another process may make the folder between the check and this call, so EEXIST is no failure
    // yet; the check below tells a folder from a file of that name.
    if (mkdir(reached.c_str(), S_IRWXU) != 0 && errno != EEXIST) return LastError();
    if (!fs::is_directory(reached, ignored)) return std::make_error_code(std::errc::not_a_directory);
  }
  return {};
}

std::error_code WriteAll(const Descriptor& file, std::string_view contents, Files::Flush flush) {
  while (!contents.empty()) {
    // A write may take only part of the contents or be interrupted, so the loop goes on with what
    // is left.
    const ssize_t written = DiskFaults::Write(*file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) contents.remove_prefix(written);
  }
  // This comes before the rename, so that after a crash the new name does not lead to data that
  // never reached the disk.
  if (flush == Files::Flush::Now && fdatasync(*file) != 0) return LastError();
  return {};
}

std::error_code WriteAndRename(const fs::path& file, std::string_view contents, Files::Flush flush) {
  if (const auto error = MakeMissingFolders(file.parent_path())) return error;

  // The draft is in the same folder, since a rename works only within one file system. mkostemp
  // fills in the X's in place.
  std::string draftName = file.string() + ".XXXXXX";
  const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC));  // Made with mode 0600.
  if (!draft) return LastError();

  std::error_code error = WriteAll(draft, contents, flush);
  if (!error) fs::rename(draftName, file, error);
  if (error) unlink(draftName.c_str());
  return error;
}

std::error_code ReadAll(const fs::path& file, std::string& contents) {
  const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source) return LastError();
  std::array<char, kReadChunk> chunk;
  while (const ssize_t count = read(*source, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) contents.append(chunk.data(), count);
  }
  return {};
}

/// A path that keeps failing, as on a full disk, is reported once.
bool Succeeded(std::error_code error, std::string_view action, const fs::path& path) {
  static std::mutex mutex;
  static std::set<fs::path> failing;
  const std::scoped_lock lock(mutex);
  if (!error) {
    // Success forgets the path, so a failure after it is logged anew.
    failing.erase(path);
  } else if (failing.insert(path).second) {
    Log::Error("Cannot {} {}: {}", action, path.string(), error.message());
  }
  return !error;
}

}  // namespace

std::error_code MakePrivateFolder(const fs::path& folder) {
  if (const auto error = MakeMissingFolders(folder)) return error;

  // A folder that is shared on purpose, as /tmp is, or that belongs to someone else, is not ours to close.
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return LastError();
  const bool ours = status.st_uid == geteuid() && !(status.st_mode & S_ISVTX);
  const bool open = status.st_mode & (S_IRWXG | S_IRWXO);
  // Takes away what group and others may do and keeps the owner's bits: 0755 becomes 0700.
  if (ours && open && chmod(folder.c_str(), status.st_mode & S_IRWXU) != 0) return LastError();
  return {};
}

std::optional<std::string> Files::Read(const fs::path& file) {
  std::string contents;
  const std::error_code error = ReadAll(file, contents);
  if (!error) return contents;
  // A missing file is only one that nobody has written yet. A read that works says nothing of the next write, so
  // that it leaves a failing write reported.
  const bool missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
  if (!missing) Succeeded(error, "read", file);
  return std::nullopt;
}

bool Files::Replace(const fs::path& file, std::string_view contents, Flush flush) {
  return Succeeded(WriteAndRename(file, contents, flush), "write", file);
}

bool Files::MakeFolder(const fs::path& folder) { return Succeeded(MakePrivateFolder(folder), "make", folder); }

bool Files::Remove(const fs::path& path) {
  std::error_code error;
  // A path that is not there is no error, so removing it succeeds.
  fs::remove_all(path, error);
  return Succeeded(error, "remove", path);
}

bool Files::IsPathComponent(std::string_view name) {
  // The length is given because the list holds a NUL, at which a plain literal would end.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace platform
