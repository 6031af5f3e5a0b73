/*
 * Runs file reads, replacements and folder creation against a real temporary folder, a new one for
 * each test that touches the disk. Read gives nullopt both for a missing file and for one it
 * cannot read, so captured stderr is what tells the two apart.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "drive/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, ReplacesWholeFilesThatOnlyTheOwnerCanRead) {
  const zantrix::TemporaryFolder folder;
  const fs::path file = folder.Path() / "a" / "b" / "level.txt";
  // With the mask cleared, the permissions checked below come from the code and not from the
  // process's umask. The mask is process-wide, so it is put back before the test ends.
  const mode_t mask = umask(0);
  // The s suffix keeps the zero byte; a plain literal would end after "bytes".
  const std::string contents = "bytes\0\xff"s + std::string(100'000, 'x');

  EXPECT_EQ(Files::Read(file), std::nullopt);
  EXPECT_TRUE(Files::Replace(file, contents));
  EXPECT_EQ(Files::Read(file), contents);
  EXPECT_TRUE(Files::Replace(file, ""));
  EXPECT_EQ(Files::Read(file), "");
  umask(mask);

  EXPECT_EQ(fs::status(folder.Path() / "a").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailedReplaceSaysSoOnceAndLeavesNoDraft) {
  const zantrix::TemporaryFolder folder;
  const fs::path inTheWay = folder.Path() / "taken";
  ASSERT_TRUE(Files::Replace(inTheWay / "file", "kept"));

  testing::internal::CaptureStderr();
  // Three failures for the same path must log one line between them.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Files::Replace(inTheWay, "a file cannot replace a folder"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: Cannot write " + inTheWay.string() + ": Is a directory\n");
  EXPECT_FALSE(Files::Replace(inTheWay / "file" / "below", "a file is no folder"));

  EXPECT_EQ(Files::Read(inTheWay), std::nullopt);
  EXPECT_EQ(Files::Read(inTheWay / "file"), "kept");
  // The two entries are "taken" and "taken/file"; a leftover draft would make three.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(Files, AFileThatCannotBeReadIsReportedOnceAndAMissingOneNotAtAll) {
  const zantrix::TemporaryFolder folder;
  const fs::path inTheWay = folder.Path() / "level 2.txt";
  fs::create_directory(inTheWay);

  testing::internal::CaptureStderr();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Files::Read(folder.Path() / "missing"), std::nullopt);
    EXPECT_EQ(Files::Read(folder.Path() / "missing" / "below"), std::nullopt);
    EXPECT_EQ(Files::Read(inTheWay), std::nullopt);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: Cannot read " + inTheWay.string() + ": Is a directory\n");
}

TEST(Files, ClosesAnOpenFolderUnlessItIsSharedOnPurpose) {
  const zantrix::TemporaryFolder folder;
  // The sticky bit marks a folder shared on purpose, as /tmp is: 01777 stays as it is, while 0777
  // is narrowed to 0700.
  const fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
  for (const auto& [before, after] : {std::pair(fs::perms::all, fs::perms::owner_all), std::pair(shared, shared)}) {
    fs::permissions(folder.Path(), before);
    EXPECT_TRUE(Files::MakeFolder(folder.Path()));
    EXPECT_EQ(fs::status(folder.Path()).permissions(), after);
  }
}

TEST(Files, APathComponentCannotLeaveItsFolder) {
  for (const auto& name : {"B"s, "level 3.txt"s, "..a"s, "é"s}) EXPECT_TRUE(Files::IsPathComponent(name)) << name;
  // System calls stop at a zero byte, so the last name would reach them as "..", though as a
  // string it differs from it.
  for (const auto& name : {""s, "."s, ".."s, "a/b"s, "/"s, "..\\a"s, "..\0a"s}) {
    EXPECT_FALSE(Files::IsPathComponent(name)) << name;
  }
}

}  // namespace
}  // namespace platform
