#include "platform/disk_faults.h"

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "platform/files.h"
#include "platform/store.h"

namespace platform {
namespace {

/// Fills the disk for as long as it lives.
struct FullDisk {
  FullDisk() { DiskFaults::SetFull(true); }
  ~FullDisk() { DiskFaults::SetFull(false); }
};

// The stand-in for a full disk refuses what a full disk refuses, a store's commit and a file's write, and lets the
// reads of what is there already go on.
TEST(DiskFaults, AFullDiskRefusesWritesAndLetsReadsGoOn) {
  const zantrix::TemporaryFolder folder;
  const auto file = folder.Path() / "store.db";
  const auto text = folder.Path() / "text";
  {
    Store store(file);
    store.Set("kept", std::int64_t{1});
    ASSERT_TRUE(Files::Replace(text, "before"));
    ASSERT_TRUE(store.Keeps());
    {
      testing::internal::CaptureStderr();
      const FullDisk full;
      store.Set("held", std::int64_t{2});
      EXPECT_FALSE(store.Keeps());
      EXPECT_EQ(store.Get<std::int64_t>("held"), 2);
      EXPECT_FALSE(Files::Replace(text, "after"));
      EXPECT_EQ(Files::Read(text), "before");
      // Another copy of the game reads what the file holds.
      const Store reader(file);
      EXPECT_EQ(reader.Get<std::int64_t>("kept"), 1);
      EXPECT_FALSE(reader.Has("held"));
      EXPECT_NE(testing::internal::GetCapturedStderr().find("No space left on device"), std::string::npos);
    }
    EXPECT_TRUE(Files::Replace(text, "after"));
    EXPECT_EQ(Files::Read(text), "after");
  }
  const Store reopened(file);
  EXPECT_EQ(reopened.Get<std::int64_t>("kept"), 1);
}

}  // namespace
}  // namespace platform
