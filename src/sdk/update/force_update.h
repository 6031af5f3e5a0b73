#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace varnok {

/// Once the SDK has started, compares this build with the versions that remote configuration asks for.
class CorePopupForceUpdate : public engine::Component {
 public:
  static void Init();
  /// 1 when the first is later, over the parts that both have; -1 when it is earlier or a part is no number.
  static int CompareVersion(std::string_view first, std::string_view second);

 private:
  void OnStart() override;

  FIELDS(CorePopupForceUpdate, (Component))
};

struct LocalizeInfo {
  /// The language's name in English.
  std::string language;
  std::string cancel;
  std::string update;
  std::string title;

  FIELDS(LocalizeInfo, (), language, cancel, update, title)
};

struct VarnokPopupForceUpdateLanguage {
  std::vector<LocalizeInfo> localizeInfos;

  FIELDS(VarnokPopupForceUpdateLanguage, (), localizeInfos)
};

/// The prompt to update, which outlasts scene changes.
class VarnokPopupForceUpdate : public engine::Component {
 public:
  void ShowOkOnly() const { ShowChoices(false); }
  void ShowOkCancel() const { ShowChoices(true); }
  /// Puts the texts into the device's language, if the table has it.
  void UpdateUI() const;

 private:
  void OnCreate() override;

  void ShowChoices(bool canCancel) const;
  static void ButtonUpdate();
  void ButtonCancel() { GetNode().SetActive(false); }

  engine::Ref<engine::Node> groupOkCancel;
  engine::Ref<engine::Node> groupOk;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textUpdate;
  engine::Ref<engine::Text> textUpdate1;
  engine::Ref<engine::Text> textCancel;
  std::vector<engine::Ref<engine::Button>> updateButtons;
  engine::Ref<engine::Button> cancelButton;

  FIELDS(VarnokPopupForceUpdate, (Component), groupOkCancel, groupOk, textTitle, textUpdate, textUpdate1, textCancel,
         updateButtons, cancelButton)
};

}  // namespace varnok
