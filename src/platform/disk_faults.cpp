#include "platform/disk_faults.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include <sqlite3.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<bool> full = false;

// SQLite's own files are opened through a layer of ours over the system's, which hands every call on, but refuses what
// a full disk refuses: a write, and a shared-memory region that does not exist yet. Truncating, syncing and reading
// need no room, and go on.

/// A file of ours, with the system's file that it wraps right behind it, in the room that SQLite gives each open file.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* system = nullptr;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* file) { return Methods(file).xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return Methods(file).xRead(Real(file), data, amount, offset);
}
int WriteTo(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (DiskFaults::Full()) return SQLITE_FULL;
  return Methods(file).xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Methods(file).xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return Methods(file).xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) { return Methods(file).xCheckReservedLock(Real(file), out); }
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Methods(file).xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
  if (Methods(file).iVersion < 2) return SQLITE_IOERR;
  if (!extend || !DiskFaults::Full()) return Methods(file).xShmMap(Real(file), region, size, extend, mapped);
  // A region that is there already is mapped without room; a new one needs it.
  const int result = Methods(file).xShmMap(Real(file), region, size, 0, mapped);
  return result != SQLITE_OK || *mapped ? result : SQLITE_FULL;
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  if (Methods(file).iVersion < 2) return SQLITE_IOERR;
  return Methods(file).xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
  if (Methods(file).iVersion >= 2) Methods(file).xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int remove) {
  return Methods(file).iVersion < 2 ? SQLITE_OK : Methods(file).xShmUnmap(Real(file), remove);
}
// A file without memory mapping reads through `Read`, as SQLite does when a fetch gives nothing.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** data) {
  if (Methods(file).iVersion < 3) {
    *data = nullptr;
    return SQLITE_OK;
  }
  return Methods(file).xFetch(Real(file), offset, amount, data);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* data) {
  return Methods(file).iVersion < 3 ? SQLITE_OK : Methods(file).xUnfetch(Real(file), offset, data);
}

// Every method is given; those that the system's file lacks answer as SQLite would have it answer without them.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = WriteTo,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* ours = reinterpret_cast<FaultFile*>(file);
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  ours->base.pMethods = nullptr;
  const int result = system->xOpen(system, name, ours->real, flags, outFlags);
  // SQLite closes a file only when its methods are set, so a file that failed to open is left without them.
  if (ours->real->pMethods) ours->base.pMethods = &kMethods;
  return result;
}

sqlite3_vfs layer;

}  // namespace

void DiskFaults::SetFull(bool value) { full = value; }

bool DiskFaults::Full() { return full; }

ssize_t DiskFaults::Write(int descriptor, const void* data, std::size_t size) {
  if (Full()) {
    errno = ENOSPC;
    return -1;
  }
  return write(descriptor, data, size);
}

void DiskFaults::Install() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    system = sqlite3_vfs_find(nullptr);
    layer = *system;
    layer.szOsFile = static_cast<int>(sizeof(FaultFile)) + system->szOsFile;
    layer.zName = "zantrix-faults";
    layer.pAppData = nullptr;
    layer.xOpen = Open;
    sqlite3_vfs_register(&layer, 1);
  });
}

}  // namespace platform
