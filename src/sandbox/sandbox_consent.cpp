/*
 * Plays a consent service whose lasting memory is one preference. The form's answer is stored
 * under kChoicesKey, and ConsentStatus works out the rest from that key, the `updated` flag and
 * the setting. Update comes first; without it or a stored choice the status is Unknown and
 * LoadAndShowFormIfRequired shows nothing.
 */
#include "sandbox/sandbox_consent.h"

#include "engine/assets/assets.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "sandbox/sandbox_support.h"

namespace zantrix {
namespace {

constexpr auto kChoicesKey = "IABTCF_AddtlConsent";
// The same providers are disclosed either way; only in the first are they consented to.
constexpr auto kAccepted = "2~1301.2878~dv.";
constexpr auto kRefused = "2~~dv.1301.2878";

}  // namespace

void ConsentForm::Ask(Handler<bool> onAnswer) {
  ConsentForm& form = *Assets::Spawn("Sandbox/ConsentForm").Get<ConsentForm>();
  form.GetNode().MakePersistent();
  for (Button* button : {form.accept, form.refuse}) {
    button->onClick.Subscribe(form, [&form, onAnswer, accepted = button == form.accept] {
      form.GetNode().DestroyNow();
      onAnswer(accepted);
    });
  }
}

void SandboxConsent::Answer(Done onDone, bool fails) {
  AnswerLater({this, [=] { onDone(fails ? std::optional(Error{1, "The sandbox was told to fail."}) : std::nullopt); }});
}

void SandboxConsent::Update(Done onDone) {
  // A failed update also cancels an earlier successful one.
  updated = !failsToUpdate;
  Answer(std::move(onDone), failsToUpdate);
}

void SandboxConsent::LoadAndShowFormIfRequired(Done onDone) {
  ConsentStatus() == Status::Required ? ShowPrivacyOptionsForm(std::move(onDone)) : Answer(std::move(onDone), false);
}

void SandboxConsent::ShowPrivacyOptionsForm(Done onDone) {
  if (failsToShow) return Answer(std::move(onDone), true);
  ConsentForm::Ask({this, [onDone](bool accepted) {
                      // Stored before onDone runs, so a callback that asks for the status already
                      // gets Obtained.
                      Preferences::SetString(kChoicesKey, accepted ? kAccepted : kRefused);
                      onDone(std::nullopt);
                    }});
}

void SandboxConsent::Reset() {
  ++resets;
  // `updated` stays as it was, so the form can be required again without another Update.
  Preferences::Delete(kChoicesKey);
}

SandboxConsent::Status SandboxConsent::ConsentStatus() const {
  if (Preferences::Has(kChoicesKey)) return Status::Obtained;
  if (!updated) return Status::Unknown;
  return PrivacyOptionsRequired() ? Status::Required : Status::NotRequired;
}

bool SandboxConsent::CanRequestAds() const {
  // Obtained means answered, not agreed: a stored refusal allows requests as well.
  return ConsentStatus() == Status::Obtained || ConsentStatus() == Status::NotRequired;
}

bool SandboxConsent::PrivacyOptionsRequired() const { return Settings::Flag("sandbox.consentRequired"); }

}  // namespace zantrix
