#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace zantrix {

/// A button with two faces, which a click exchanges.
class Toggle : public Component, public IClickHandler {
 public:
  void OnClick() override { SetActive(!Active()); }
  bool Active() const { return activeObject->ActiveSelf(); }
  virtual void SetActive(bool value);

 private:
  Ref<Node> activeObject;
  Ref<Node> inactiveObject;

  FIELDS(Toggle, (Component), activeObject, inactiveObject)
};

/// Switches the music.
class ToggleMusic : public Toggle {
  void OnEnable() override;
  void SetActive(bool value) override;

  FIELDS(ToggleMusic, (Toggle))
};

/// Switches the sound effects.
class ToggleSound : public Toggle {
  void OnEnable() override;
  void SetActive(bool value) override;

  FIELDS(ToggleSound, (Toggle))
};

/// Switches the haptics.
class ToggleVibration : public Toggle {
  void OnEnable() override;
  void SetActive(bool value) override;

  FIELDS(ToggleVibration, (Toggle))
};

}  // namespace zantrix
