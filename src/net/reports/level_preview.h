#pragma once

#include <vector>

#include "framework/singleton.h"
#include "net/message.h"

namespace zantrix {

struct SCGetLevelPreview : SCMessage {
  std::string_view GetEvent() const override { return "sc_get_level_preview"; }
  void OnData() override;
  /// As in a server level file.
  std::string level_data;

  FIELDS(SCGetLevelPreview, (SCMessage), level_data)
};

struct CSLevelPreviewRsp : CSMessageWaitLoginSuccess {
  std::string_view GetEvent() const override { return "cs_level_preview_rsp"; }
  std::string level_data;
  /// A JPEG file.
  std::vector<std::uint8_t> image;

  FIELDS(CSLevelPreviewRsp, (CSMessageWaitLoginSuccess), level_data, image)
};

/// Builds a level only to be looked at.
class IVarnokLevelController {
 public:
  virtual ~IVarnokLevelController() = default;

  /// Returns the root of the board. Throws `DataError` for a text that is not a playable level.
  virtual Node& CreateTemplate(const std::string& levelTxt) = 0;
};

/// Photographs a level for the server, off to the side of the scene.
class VarnokLevelController : public Singleton<VarnokLevelController> {
 public:
  void SetLevelControler(Ref<IVarnokLevelController> builder) { iVarnokLevel = builder; }
  /// Sends the picture, or logs why there is none.
  void ScreenShot(const std::string& levelTxt);

 private:
  std::string Photograph(const std::string& levelTxt, Node& holder) const;

  Ref<IVarnokLevelController> iVarnokLevel;
  int resWidth = 300;
  int resHeight = 300;
  int screenShotTime = 0;

  FIELDS(VarnokLevelController, (Component), resWidth, resHeight)
};

}  // namespace zantrix
