#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// After the login, tells the server which of its level files the device holds, so that it can send newer ones.
class CheckVersionLevel : public Component {
 public:
  // Preferences: the build that last checked, the generation of server levels, and the digest of the A-B levels.
  static constexpr auto kLastVersionKey = "LAST_VERSION";
  static constexpr auto kLevelVersionKey = "VERSION_OF_LEVEL";
  static constexpr auto kAbDigestKey = "MD5_TEXT_LEVELS";

 private:
  void OnStart() override { StartRoutine(Check()); }

  Routine Check();
  static void CheckVersion();
  static void CheckAbLevel();
  static void ClearLevelData();
  static int GetMaxLevelsFromServer();

  FIELDS(CheckVersionLevel, (Component))
};

}  // namespace zantrix
