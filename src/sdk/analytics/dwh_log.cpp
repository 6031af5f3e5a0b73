/*
 * Turns a logging call into a log object and sends it to the queue. The ILog overloads store a
 * level or convert seconds and then call the virtual form of the same name. DWHLog implements
 * those forms by constructing the matching log and calling Send. A log built on BasicLog copies
 * the stored level during construction, so the level has to be stored before the virtual form
 * runs.
 */
#include "sdk/analytics/dwh_log.h"

#include "sdk/analytics/play_logs.h"
#include "sdk/analytics/revenue_logs.h"
#include "sdk/analytics/session_logs.h"
#include "sdk/core/player_info.h"

namespace varnok {

void ILog::AdsLog(int maxPassedLevel, AdType type, Text where) {
  VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
  AdsLog(type, where);
}

void ILog::FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) {
  VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
  FunnelLog(funnelName, action, priority);
}

void ILog::LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status) {
  // Converting to Span selects the virtual overload; passing the int on would call this method
  // again without end. The level goes only into the log, and the stored highest level is not set
  // here.
  LevelLog(level, Span(duration), wave, difficulty, status);
}

void ILog::PropertyLog(int maxPassedLevel, Text name, Text value, int priority) {
  VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
  PropertyLog(name, value, priority);
}

void ILog::ResourceLog(int maxPassedLevel, FlowType flow, Text itemType, Text itemId, Text currency,
                       std::int64_t amount) {
  VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
  ResourceLog(flow, itemType, itemId, currency, amount);
}

void ILog::SessionLog(int maxPassedLevel, int sessionTime, Text gameMode) {
  // Goes on to the Span form below, which stores the level before it logs.
  SessionLog(maxPassedLevel, Span(sessionTime), gameMode);
}

void ILog::SessionLog(int sessionTime, Text gameMode) { SessionLog(Span(sessionTime), gameMode); }

void ILog::SessionLog(int maxPassedLevel, Span sessionTime, Text gameMode) {
  VPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
  SessionLog(sessionTime, gameMode);
}

void DWHLog::ActionLog(Text actionName) { VActionLog(actionName).Send(); }

void DWHLog::AdsLog(AdType type, Text where) { VAdLog(type, where, 0).Send(); }

void DWHLog::AdsLog(AdType type, Text where, Text precision, Text country, double revenue, Text network,
                    Text mediation) {
  // The arguments are passed in another order than they arrive, with revenue last. Most are
  // strings, so the compiler would not notice a swap.
  VAdLog(type, where, precision, country, network, mediation, 0, revenue).Send();
}

void DWHLog::FunnelLog(Text funnelName, Text action, int priority) {
  VFunnelLog(funnelName, action, priority, 0).Send();
}

void DWHLog::InAppLog(Text productId, Text currencyCode, double price, Text transactionId, Text purchaseToken,
                      Text where) {
  // Here price goes before the currency code, and where before the transaction id.
  VInAppLog(productId, price, currencyCode, where, transactionId, purchaseToken, 0).Send();
}

void DWHLog::LevelLog(int level, Span duration, int wave, Text difficulty, LevelStatus status) {
  VLevelLog(level, difficulty, status, duration, wave).Send();
}

void DWHLog::PropertyLog(Text name, Text value, int priority) { VPropertyLog(name, value, priority, 0).Send(); }

void DWHLog::ResourceLog(FlowType flow, Text itemType, Text itemId, Text currency, std::int64_t amount) {
  // Currency goes before itemId, the reverse of the parameters; both are strings, so keep the
  // order with care.
  VResourceLog(flow, itemType, currency, itemId, amount, 0).Send();
}

void DWHLog::SessionLog(Span sessionTime, Text gameMode) { VSessionLog(gameMode, sessionTime, 0).Send(); }

}  // namespace varnok
