/*
 * Prepares a text for a translation request and, when the server asks, fetches a translation from
 * the web and sends it back. `SCTranslateReq::OnData` starts the fetch; `Answer` later receives
 * the response, has `FromWebReply` read it, and sends the result under the same request id. A
 * failed fetch or an unreadable reply is only logged, and no answer goes out.
 */
#include "translate/translate_messages.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/settings.h"
#include "engine/reflect/json.h"
#include "platform/digest.h"
#include "platform/network.h"

namespace zantrix {
namespace {

constexpr auto kDetectLanguage = "auto";

std::string AsText(const Json& item) { return item.is_string() ? item.get<std::string>() : DumpJson(item); }

/// The reply begins with the sentences. Shorter entries among them are not translations.
std::string GetTranslation(const Json& reply) {
  constexpr std::size_t kSentenceItems = 5;
  std::string translation;
  for (const Json& entry : reply[0]) {
    // Of the entries `["Hola ", a, b, c, d]`, `["mundo", a, b, c, d]` and `[null, x]`, the first
    // two give "Hola mundo".
    if (entry.is_array() && entry.size() >= kSentenceItems && !entry[0].is_null()) translation += AsText(entry[0]);
  }
  return translation;
}

std::string GetDetectedSourceLanguage(const Json& reply) {
  constexpr std::size_t kDetection = 8;
  // Index 8 exists only from nine items on; a shorter reply, or one with no array there, gives
  // "unknown". `[["en"]]` there gives "en".
  if (reply.size() <= kDetection || !reply[kDetection].is_array()) return "unknown";
  const Json& detection = reply[kDetection];
  return !detection.empty() && detection[0].is_array() && !detection[0].empty() ? AsText(detection[0][0]) : "";
}

void Answer(const TranslationRequest& request, const WebResponse& response) {
  if (!response.Ok()) return Log::Warning("GoogleTranslateClient error={}", response.error);
  try {
    const auto answer = CSTranslateRsp::FromWebReply(request, response.body);
    answer.Send();
    Log::Info("GoogleTranslateClient \n{}\n({}=>{}){}", request.text, answer.source_language, answer.target_language,
              answer.text_translated);
  } catch (const DataError&) {
    Log::Warning("GoogleTranslateClient error=the answer is not readable as JSON: {}", response.body);
  }
}

}  // namespace

CSTranslateReq::CSTranslateReq(std::string_view richText)
    : TranslationRequest{platform::RandomId::Uuid(), GetRemoveRickTextTags(richText), "",
                         Device::Facts().language.code} {}

// Cuts from each `<` to the next `>`: "<b>Hi</b> 2 < 3" becomes "Hi 2 < 3", as the last `<` has no
// `>` after it and the rest is kept whole.
std::string CSTranslateReq::GetRemoveRickTextTags(std::string_view richText) {
  std::string plain;
  while (true) {
    const std::size_t open = richText.find('<');
    const std::size_t close = richText.find('>', open);
    if (close == std::string_view::npos) return plain += richText;
    plain += richText.substr(0, open);
    richText.remove_prefix(close + 1);
  }
}

void SCTranslateReq::OnData() {
  constexpr auto Escape = platform::Network::Escape;
  const std::string url = fmt::format(
      "{}/translate_a/single?client=gtx&sl={}&tl={}&dt=t&q={}", Settings::Text("translator.url"),
      source_language.empty() ? kDetectLanguage : Escape(source_language), Escape(target_language), Escape(text));
  // The handler holds its own copy of the request, so it does not depend on this message still
  // existing when the response arrives.
  Http::Start({.url = url}, {Owner::App(), std::bind_front(&Answer, TranslationRequest(*this))});
}

CSTranslateRsp CSTranslateRsp::FromWebReply(const TranslationRequest& request, std::string_view reply) {
  const Json items = ParseJson(reply);
  if (!items.is_array() || items.empty()) throw DataError("the reply is not an array with something in it");
  // Neither an empty language nor "auto" names a source, so for both the detected one is reported.
  const bool sourceIsKnown = !request.source_language.empty() && request.source_language != kDetectLanguage;

  CSTranslateRsp answer;
  answer.request_uuid = request.request_uuid;
  answer.text_original = request.text;
  answer.text_translated = GetTranslation(items);
  answer.source_language = sourceIsKnown ? request.source_language : GetDetectedSourceLanguage(items);
  answer.target_language = request.target_language;
  return answer;
}

}  // namespace zantrix
