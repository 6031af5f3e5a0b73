/*
 * Passes links and clipboard text to the system through SDL. A link is opened only after its
 * scheme and characters are checked, and SDL's failure to open or copy is logged, not thrown.
 */
#include "platform/desktop.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "platform/log.h"

namespace platform {

bool Desktop::IsSafeLink(std::string_view link) {
  constexpr std::string_view kSchemes[] = {"http://", "https://", "market://"};
  const auto begins = [link](std::string_view scheme) {
    return link.size() > scheme.size() && SDL_strncasecmp(link.data(), scheme.data(), scheme.size()) == 0;
  };
  return std::ranges::any_of(kSchemes, begins) &&
         std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool Desktop::OpenLink(const std::string& link) {
  if (!IsSafeLink(link)) return false;
  if (SDL_OpenURL(link.c_str()) == 0) return true;
  Log::Warning("Could not open {}: {}", link, SDL_GetError());
  return false;
}

std::string Desktop::Clipboard() {
  // SDL hands over a copy that the caller must free with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void Desktop::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Could not copy: {}", SDL_GetError());
}

}  // namespace platform
