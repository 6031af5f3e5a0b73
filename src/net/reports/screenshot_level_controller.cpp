/*
 * Builds the board for a preview from a level's text; the caller gives it a parent and a camera.
 */
#include "net/reports/screenshot_level_controller.h"

#include "board/build/builder.h"
#include "board/sources/level_sources.h"

namespace zantrix {

Node& ZantrixScreenshotLevelController::CreateTemplate(const std::string& levelTxt) {
  const std::shared_ptr<Level> level = ServerLevelFiles::Decode(levelTxt);
  Node& board = BuildBoard(*level, nullptr, hexTemplate).GetNode();
  board.SetPosition(levelPosition);
  // Follows `BuildBoard`, so the level already has its board by then.
  level->Initialize(false);
  return board;
}

}  // namespace zantrix
