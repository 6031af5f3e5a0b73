/*
 * Defines the messages by which the client tells the server what level files it holds, and those
 * that bring newer ones back. The requests and the error report wait for the login; the two
 * updates write their files in `OnData` and then note in the preferences what is held. A field's
 * name is its JSON key, so renaming one changes what goes over the wire.
 */
#pragma once

#include <vector>

#include "net/message.h"

namespace zantrix {

struct CsCheckLevel : CSMessageWaitLoginSuccess {
  std::string_view GetEvent() const override { return "cs_check_levels"; }
  int last_version = 0;
  int original_version = 0;
  std::string app_version;
  int max_level_of_client = 0;
  int max_level_get_from_server = 0;

  FIELDS(CsCheckLevel, (CSMessageWaitLoginSuccess), last_version, original_version, app_version, max_level_of_client,
         max_level_get_from_server)
};

struct CSCheckABLevel : CSMessageWaitLoginSuccess {
  std::string_view GetEvent() const override { return "cs_check_ab_levels"; }
  std::string md5_text_levels;
  std::string ab_levels_value;
  std::string app_version;

  FIELDS(CSCheckABLevel, (CSMessageWaitLoginSuccess), md5_text_levels, ab_levels_value, app_version)
};

/// A level file of the server's cannot be played.
struct CsLevelError : CSMessageWaitLoginSuccess {
  // Fills in the noted generation of levels itself, so a caller gives only the level.
  static void Report(int level);

  std::string_view GetEvent() const override { return "cs_level_error"; }
  int last_version = 0;
  int level = 0;

  FIELDS(CsLevelError, (CSMessageWaitLoginSuccess), last_version, level)
};

struct LevelItem {
  int level = 0;
  /// The text of the level's file.
  std::string levelData;

  FIELDS(LevelItem, (), level, levelData)
};

struct ScUpdateLevels : SCMessage {
  std::string_view GetEvent() const override { return "sc_update_levels"; }
  void OnData() override;
  int last_version = 0;
  // Absent differs from empty: without it nothing is noted, while an empty list counts as fully
  // written and `last_version` is noted.
  std::optional<std::vector<LevelItem>> levels_data;

  FIELDS(ScUpdateLevels, (SCMessage), last_version, levels_data)
};

struct SCUpdateABLevels : SCMessage {
  std::string_view GetEvent() const override { return "sc_update_ab_levels"; }
  void OnData() override;
  std::string md5_text_levels;
  std::string ab_levels_value;
  // The folder goes before the new files are written. If that fails they are still written, but
  // the digest is not noted.
  bool delete_all_old_txts = false;
  std::vector<LevelItem> levels_data;

  FIELDS(SCUpdateABLevels, (SCMessage), md5_text_levels, ab_levels_value, delete_all_old_txts, levels_data)
};

}  // namespace zantrix
