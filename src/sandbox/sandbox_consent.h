#pragma once

#include "engine/ui/button.h"
#include "framework/prelude.h"
#include "platform/vendors/consent.h"

namespace zantrix {

/// The sandbox's consent form: yes or no.
class ConsentForm : public Component {
 public:
  static void Ask(Handler<bool> onAnswer);

 private:
  Ref<Button> accept;
  Ref<Button> refuse;

  FIELDS(ConsentForm, (Component), accept, refuse)
};

/// Asks for consent only where the setting "sandbox.consentRequired" says so, and once.
class SandboxConsent : public Object, public platform::IConsent {
 public:
  bool failsToUpdate = false;
  bool failsToShow = false;
  int resets = 0;

  void Update(Done onDone) override;
  void LoadAndShowFormIfRequired(Done onDone) override;
  void ShowPrivacyOptionsForm(Done onDone) override;
  void Reset() override;
  Status ConsentStatus() const override;
  bool CanRequestAds() const override;
  bool PrivacyOptionsRequired() const override;

 private:
  void Answer(Done onDone, bool fails);

  bool updated = false;
};

}  // namespace zantrix
