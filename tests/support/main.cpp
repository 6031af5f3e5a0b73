#include <optional>

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/device/launch.h"

namespace {

/// Gives every test fresh globals and a data folder of its own, and fails it on any fault.
class CleanSlate : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    engine::Global<engine::Launch>().dataFolder = folder.emplace().Path() / "data";
  }

  void OnTestEnd(const testing::TestInfo&) override {
    engine::Globals::Reset();
    folder.reset();
    EXPECT_EQ(engine::Faults::Take(), 0) << "The faults are in the log above.";
  }

  std::optional<zantrix::TemporaryFolder> folder;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  return RUN_ALL_TESTS();
}
