#pragma once

#include <vector>

#include "translate/translate_unit.h"

namespace zantrix {

/// A text that says when it is changed, so that its group can drop the translation.
class TextWidget_GCT : public Text {
 public:
  Event<> OnTextChangedEvent;

  void SetText(std::string value) override;

  FIELDS(TextWidget_GCT, (Text))
};

/// Translates several texts with one button.
class GoogleClientTranslateGroup : public Component {
 public:
  TranslateStatus Status() const { return status; }
  void AddNewText(Text& text);
  /// For after the texts have been filled in.
  void PublicRefresh() { RefreshStatus(); }
  void ResetData();
  /// Like the button, but stored translations are shown only when there is nothing to ask for.
  void Translate();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { SCTranslateRsp::onGetDataEvent.Unsubscribe(this); }

  void SetStatus(TranslateStatus value);
  void OnClickTranslateButton();
  void TranslatePieceByPiece();
  void Request(TranslateUnit& unit);
  void OnGetTranslatedData(const Translation& translation);
  void RefreshStatus();
  /// Shows the originals again, and ignores the replies that are still on their way.
  void Revert();

  Ref<TranslateButton> translateButton;
  std::vector<Ref<Text>> needTranslateList;
  std::vector<TranslateUnit> translateUnitList;
  std::vector<std::string> requestingUuidList;
  TranslateStatus status = TranslateStatus::Translate;

  FIELDS(GoogleClientTranslateGroup, (Component), translateButton, needTranslateList)
};

}  // namespace zantrix
