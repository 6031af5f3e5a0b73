/*
 * Answers the server's request for a picture of a level. `ScreenShot` creates a temporary node,
 * `Photograph` puts a camera and the board on it and returns a JPEG, and the answer carries that
 * with the text it was made from. The node belongs to `ScreenShot`, which destroys it whether or
 * not there is a picture.
 */
#include "net/reports/level_preview.h"

#include "board/cells/locked_tiles.h"
#include "engine/render/renderer.h"
#include "framework/widgets/ui_look_at.h"
#include "platform/image_encoder.h"

namespace zantrix {
namespace {

const Vec3 kCameraPosition{0, 15.5f, -7};
const Vec3 kCameraAngles{60, 0, 0};
constexpr float kCameraSize = 4;
constexpr float kDistanceBetweenPictures = 20;
constexpr int kJpegQuality = 75;

}  // namespace

void SCGetLevelPreview::OnData() { VarnokLevelController::Instance().ScreenShot(level_data); }

void VarnokLevelController::ScreenShot(const std::string& levelTxt) {
  Node& holder = Node::Create("Preview camera");
  // Counted before the picture is taken, and for failed ones too: the first lies 20 units to the
  // side, the third 60.
  ++screenShotTime;
  try {
    const std::string jpeg = Photograph(levelTxt, holder);
    CSLevelPreviewRsp answer;
    answer.level_data = levelTxt;
    answer.image.assign(jpeg.begin(), jpeg.end());
    answer.Send();
  } catch (const std::exception& error) {
    // A text that is not a playable level ends here as a `DataError`; the server gets no answer.
    Log::Warning("ERR AT SCREEN SHOT {}", error.what());
  }
  holder.DestroyNow();
}

std::string VarnokLevelController::Photograph(const std::string& levelTxt, Node& holder) const {
  holder.SetPosition(kCameraPosition);
  holder.SetEuler(kCameraAngles);
  Camera& camera = holder.Add<Camera>();
  camera.SetMain(false);
  camera.SetOrthographicSize(kCameraSize);

  Node& level = iVarnokLevel->CreateTemplate(levelTxt);
  level.SetParent(&holder);
  level.SetActive(true);
  // The labels are turned once the camera has its position and angles, since they depend on it.
  for (UILookAt* label : level.GetAllInChildren<UILookAt>()) label->ForceUpdate(camera);
  for (PointTileEntity* cell : level.GetAllInChildren<PointTileEntity>()) cell->Set(cell->Lock());

  // The board is a child of the holder, so camera and board move together and the view stays the
  // same.
  holder.SetPosition(kCameraPosition + kRight * kDistanceBetweenPictures * static_cast<float>(screenShotTime));
  return platform::EncodeJpeg(Renderer::Photograph(camera, {.pixels = {resWidth, resHeight}, .root = &level}),
                              kJpegQuality);
}

}  // namespace zantrix
