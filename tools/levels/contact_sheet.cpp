#include "levels/contact_sheet.h"

#include "drive/lessons.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "levels/project_files.h"

namespace zantrix::levels {
namespace {

using platform::Bitmap;

constexpr int kColumns = 10;
/// The upper part of the screen, which has the level's number, its goals and its board, at half the size.
constexpr IVec2 kWindow{432, 768};
constexpr IVec2 kPicture{216, 264};

void PasteHalved(const Bitmap& screen, Bitmap& sheet, IVec2 corner) {
  for (int y = 0; y < kPicture.y; ++y) {
    for (int x = 0; x < kPicture.x; ++x) {
      const std::uint8_t* upper = screen.At(2 * x, 2 * y);
      const std::uint8_t* lower = screen.At(2 * x, 2 * y + 1);
      for (int c = 0; c < Bitmap::kChannels; ++c) {
        const int right = c + Bitmap::kChannels;
        sheet.At(corner.x + x, corner.y + y)[c] = (upper[c] + upper[right] + lower[c] + lower[right]) / 4;
      }
    }
  }
}

void ShowStart(Arena& arena, int level) {
  Driver& driver = arena.GetDriver();
  arena.Show(level, ReadFile(LevelFile(level)), level);
  driver.Settle();
  if (!FollowLesson(driver, false)) return;
  // A lesson hides the board and then changes it, but it is given only once.
  while (FollowLesson(driver, false)) driver.Settle();
  ShowStart(arena, level);
}

}  // namespace

Bitmap DrawContactSheet(Arena& arena, const std::vector<int>& levels) {
  const int rows = (levels.size() + kColumns - 1) / kColumns;
  Bitmap sheet = Bitmap::Blank(kColumns * kPicture.x, rows * kPicture.y);
  Screen::SetWindowPixels(kWindow);
  for (int place = 0; const int level : levels) {
    ShowStart(arena, level);
    PasteHalved(Renderer::Screenshot(), sheet, IVec2(place % kColumns, place / kColumns) * kPicture);
    ++place;
  }
  return sheet;
}

}  // namespace zantrix::levels
