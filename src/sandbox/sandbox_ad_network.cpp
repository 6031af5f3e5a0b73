/*
 * Plays the part of an ad network. Load marks a format ready if the fill has it, Show uses that up
 * and plays an AdCard, and listeners hear of it through events sent by AnswerLater. The banner has
 * a path of its own: UpdateBanner runs after each successful load and each change of visibility.
 * The subclasses differ in how they start, what follows a used-up advertisement and which details
 * they report.
 */
#include "sandbox/sandbox_ad_network.h"

#include "engine/assets/assets.h"
#include "engine/device/settings.h"
#include "sandbox/ad_cards.h"
#include "sandbox/sandbox_support.h"

namespace zantrix {
namespace {

using platform::AdFormat;

constexpr double kIronSourceRevenue = 0.012;
constexpr double kMaxRevenue = 0.010;

// Read once, when a network is constructed. An unknown mode throws out of the constructor instead
// of passing for an empty fill.
std::set<AdFormat> ConfiguredFill() {
  const std::string& mode = Settings::Text("sandbox.ads");
  if (mode == "none") return {};
  if (mode == "rewarded") return {AdFormat::Rewarded};
  if (mode == "all") return {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};
  throw DataError(fmt::format("the setting \"sandbox.ads\" takes rewarded, all or none, not \"{}\"", mode));
}

}  // namespace

SandboxAdNetwork::SandboxAdNetwork(std::string name, double revenue)
    : fill(ConfiguredFill()), revenue(revenue), name(std::move(name)) {}

void SandboxAdNetwork::BeginStart() {
  // The order of the tests matters: a start refused by failsToStart leaves `starting` false, so a
  // later call can still succeed. After that, further calls raise nothing more.
  if (failsToStart || std::exchange(starting, true)) return;
  AnswerLater({this, [this] { onStarted.Raise(); }});
}

platform::AdDetails SandboxAdNetwork::Describe(Format) const {
  return {.revenue = revenue,
          .precision = "exact",
          .network = "sandbox",
          .unitName = "test",
          .placement = "DefaultPlacement"};
}

void SandboxAdNetwork::Raise(Format format, Kind kind) {
  const char* error = kind == Kind::LoadFailed ? "no_fill" : kind == Kind::ShowFailed ? "show_failed" : "";
  // The details are described when the event goes out, so a change of revenue or ad unit made in
  // between shows in them.
  AnswerLater({this, [=, this] { onEvent.Raise({format, kind, Describe(format), error}); }});
}

void SandboxAdNetwork::Load(Format format) {
  ++loads[format];
  if (!fill.contains(format)) return Raise(format, Kind::LoadFailed);
  AnswerLater({this, [=, this] {
                 // Marked ready before the event, so that a listener may call Show from its
                 // handler.
                 ready.insert(format);
                 onEvent.Raise({format, Kind::Loaded, Describe(format)});
                 UpdateBanner();
               }});
}

void SandboxAdNetwork::SetBannerVisible(bool visible) {
  bannerWanted = visible;
  UpdateBanner();
}

void SandboxAdNetwork::UpdateBanner() {
  // Only the change from hidden to shown spawns a banner and reports it. Another load while it is
  // up changes nothing, and hiding leaves the format ready, so showing it again needs no load.
  const bool showing = bannerWanted && IsReady(Format::Banner);
  if (!showing && banner) banner->DestroyNow();
  if (!showing || banner) return;
  banner = Assets::Spawn("Sandbox/AdBanner");
  ++shows[Format::Banner];
  Raise(Format::Banner, Kind::Opened);
  Raise(Format::Banner, Kind::Paid);
}

void SandboxAdNetwork::Show(Format format) {
  ++shows[format];
  // The erase comes first, so a loaded advertisement is used up even when failsToShow makes the
  // attempt fail.
  if (ready.erase(format) == 0 || failsToShow) {
    Raise(format, Kind::ShowFailed);
    return OnUsedUp(format);
  }
  for (const Kind kind : {Kind::Opened, Kind::ShowSucceeded, Kind::Paid}) Raise(format, kind);
  AdCard::Play(name, format == Format::Rewarded, {this, [this, format](bool watchedToTheEnd) {
                                                    // A rewarded card watched to the end raises Opened,
                                                    // ShowSucceeded, Paid, Rewarded and Closed; one
                                                    // closed early leaves out Rewarded.
                                                    if (watchedToTheEnd && format == Format::Rewarded)
                                                      Raise(format, Kind::Rewarded);
                                                    Raise(format, Kind::Closed);
                                                    OnUsedUp(format);
                                                  }});
}

SandboxIronSource::SandboxIronSource() : SandboxAdNetwork("IronSource", kIronSourceRevenue) {}

void SandboxIronSource::Start(const std::string&, Format format) {
  // The insertion succeeds only on the first start of a format, so repeated starts do not
  // subscribe a second load.
  if (startedFormats.insert(format).second && format == Format::Rewarded) {
    onStarted.Subscribe(this, [this] { Load(Format::Rewarded); });
  }
  BeginStart();
}

void SandboxIronSource::OnUsedUp(Format format) {
  // Rewarded videos reload by themselves here, after a failed show too; other formats wait for a
  // call to Load.
  if (format == Format::Rewarded) Load(format);
}

platform::AdDetails SandboxIronSource::Describe(Format format) const {
  platform::AdDetails details = SandboxAdNetwork::Describe(format);
  details.country = "US";
  return details;
}

SandboxMax::SandboxMax() : SandboxAdNetwork("AppLovin MAX", kMaxRevenue) {}

platform::AdDetails SandboxMax::Describe(Format format) const {
  platform::AdDetails details = SandboxAdNetwork::Describe(format);
  if (const auto unit = adUnits.find(format); unit != adUnits.end()) details.unitName = unit->second;
  return details;
}

}  // namespace zantrix
