/*
 * Tells about the machine and the application, and sends links and the clipboard one of two ways.
 * An ordinary run passes them to the desktop; a scripted one keeps them in DeviceState, so it
 * reads back what it stored.
 */
#include "engine/device/device.h"

#include <optional>

#include "engine/core/global.h"
#include "engine/device/launch.h"
#include "engine/device/settings.h"
#include "platform/desktop.h"
#include "platform/log.h"

namespace engine {
namespace {

using platform::Desktop;

struct DeviceState {
  std::optional<platform::DeviceFacts> facts;
  // A scripted run keeps these to itself.
  std::vector<std::string> openedLinks;
  std::string clipboard;
};

DeviceState& State() { return Global<DeviceState>(); }
bool Scripted() { return Global<Launch>().scripted; }

}  // namespace

const platform::DeviceFacts& Device::Facts() {
  if (!State().facts) State().facts = platform::DeviceFacts::Read(AppIdentifier());
  return *State().facts;
}

// Fills the slot that Facts checks, so a call made first means the machine is not read, and a
// later one replaces what was read.
void Device::Pretend(platform::DeviceFacts facts) { State().facts = std::move(facts); }

const std::string& Device::AppIdentifier() { return Settings::Text("app.identifier"); }
const std::string& Device::AppName() { return Settings::Text("app.name"); }
const std::string& Device::AppVersion() { return Settings::Text("app.version"); }

bool Device::OpenLink(const std::string& link) {
  // Tested before the kind of run, so a scripted run refuses the same links and OpenedLinks holds
  // none that were refused.
  if (!Desktop::IsSafeLink(link)) {
    platform::Log::Warning("Refused to open the link {:?}", link);
    return false;
  }
  if (!Scripted()) return Desktop::OpenLink(link);
  State().openedLinks.push_back(link);
  return true;
}

const std::vector<std::string>& Device::OpenedLinks() { return State().openedLinks; }

std::string Device::Clipboard() { return Scripted() ? State().clipboard : Desktop::Clipboard(); }

void Device::SetClipboard(const std::string& text) {
  if (!Scripted()) return Desktop::SetClipboard(text);
  State().clipboard = text;
}

}  // namespace engine
