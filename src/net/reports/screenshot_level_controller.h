#pragma once

#include "net/reports/level_preview.h"

namespace zantrix {

class HexEntity;

/// Builds the boards that the server wants pictures of.
class ZantrixScreenshotLevelController : public Component, public IVarnokLevelController {
 public:
  Node& CreateTemplate(const std::string& levelTxt) override;

 private:
  void OnStart() override { VarnokLevelController::Instance().SetLevelControler(this); }

  Ref<HexEntity> hexTemplate;
  Vec3 levelPosition;

  FIELDS(ZantrixScreenshotLevelController, (Component), hexTemplate, levelPosition)
};

}  // namespace zantrix
