#pragma once

#include "net/message.h"

namespace zantrix {

/// What both kinds of request hold.
struct TranslationRequest {
  std::string request_uuid;
  std::string text;
  std::string source_language;
  std::string target_language;

  FIELDS(TranslationRequest, (), request_uuid, text, source_language, target_language)
};

/// What both kinds of answer hold.
struct Translation {
  std::string request_uuid;
  std::string text_original;
  std::string text_translated;
  std::string source_language;
  std::string target_language;

  FIELDS(Translation, (), request_uuid, text_original, text_translated, source_language, target_language)
};

/// Asks the server for a translation.
struct CSTranslateReq : CSMessageWaitLoginSuccess, TranslationRequest {
  CSTranslateReq() = default;
  /// For the text without its tags, into the device's language.
  explicit CSTranslateReq(std::string_view richText);

  static std::string GetRemoveRickTextTags(std::string_view richText);
  std::string_view GetEvent() const override { return "cs_translate_req"; }

  FIELDS(CSTranslateReq, (CSMessageWaitLoginSuccess, TranslationRequest))
};

struct SCTranslateRsp : SCMessage, Translation {
  static inline Event<const Translation&> onGetDataEvent;

  std::string_view GetEvent() const override { return "sc_translate_rsp"; }
  void OnData() override { onGetDataEvent.Raise(*this); }

  FIELDS(SCTranslateRsp, (SCMessage, Translation))
};

/// The server asks the device to have a text translated on the web.
struct SCTranslateReq : SCMessage, TranslationRequest {
  std::string_view GetEvent() const override { return "sc_translate_req"; }
  void OnData() override;

  FIELDS(SCTranslateReq, (SCMessage, TranslationRequest))
};

struct CSTranslateRsp : CSMessageWaitLoginSuccess, Translation {
  /// The answer to `request` that the web translator's reply gives. Throws `DataError` when that does not read.
  static CSTranslateRsp FromWebReply(const TranslationRequest& request, std::string_view reply);

  std::string_view GetEvent() const override { return "cs_translate_rsp"; }

  FIELDS(CSTranslateRsp, (CSMessageWaitLoginSuccess, Translation))
};

}  // namespace zantrix
