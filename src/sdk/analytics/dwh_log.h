/*
 * Declares the logging interface and the implementation that queues the logs. Callers get the
 * singleton as an ILog from DWHLog::Log. The non-virtual overloads prepare their arguments and end
 * in a pure virtual form of the same name, so another implementation has to supply just the
 * virtual ones.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "sdk/analytics/log_enums.h"
#include "sdk/core/singleton.h"

namespace varnok {

/// The SDK's own entry to every kind of log. A form with `maxPassedLevel` first raises the stored level to it, and a
/// duration given as a number is in seconds.
class ILog {
 public:
  using Text = const std::string&;
  using Span = std::chrono::duration<double>;

  virtual ~ILog() = default;

  virtual void ActionLog(Text actionName) = 0;

  void AdsLog(int maxPassedLevel, AdType type, Text where);
  virtual void AdsLog(AdType type, Text where) = 0;
  // The form for an ad whose revenue is known; it does not set the stored level.
  virtual void AdsLog(AdType type, Text where, Text precision, Text country, double revenue, Text network,
                      Text mediation) = 0;

  void FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority);
  virtual void FunnelLog(Text funnelName, Text action, int priority) = 0;

  virtual void InAppLog(Text productId, Text currencyCode, double price, Text transactionId, Text purchaseToken,
                        Text where) = 0;

  // A bare double also lands here and is cut to whole seconds, 2.5 to 2, because Span's
  // constructor from a number is explicit. Pass a Span to keep the fraction.
  void LevelLog(int level, int duration, int wave, Text difficulty, LevelStatus status);
  virtual void LevelLog(int level, Span duration, int wave, Text difficulty, LevelStatus status) = 0;

  void PropertyLog(int maxPassedLevel, Text name, Text value, int priority);
  virtual void PropertyLog(Text name, Text value, int priority) = 0;

  void ResourceLog(int maxPassedLevel, FlowType flow, Text itemType, Text itemId, Text currency, std::int64_t amount);
  virtual void ResourceLog(FlowType flow, Text itemType, Text itemId, Text currency, std::int64_t amount) = 0;

  // With two numbers the first is the level and the second the seconds; the form with one number
  // takes it as seconds.
  void SessionLog(int maxPassedLevel, int sessionTime, Text gameMode);
  void SessionLog(int sessionTime, Text gameMode);
  void SessionLog(int maxPassedLevel, Span sessionTime, Text gameMode);
  virtual void SessionLog(Span sessionTime, Text gameMode) = 0;
};

/// Builds each log and queues it. Safe on any thread.
class DWHLog : public ILog, public VSingleton<DWHLog> {
 public:
  // Returns the interface because the overrides in DWHLog are private and hide the convenience
  // overloads of the same names. Through ILog both kinds can be called.
  static ILog& Log() { return Instance(); }

 private:
  void ActionLog(Text actionName) override;
  void AdsLog(AdType type, Text where) override;
  void AdsLog(AdType type, Text where, Text precision, Text country, double revenue, Text network,
              Text mediation) override;
  void FunnelLog(Text funnelName, Text action, int priority) override;
  void InAppLog(Text productId, Text currencyCode, double price, Text transactionId, Text purchaseToken,
                Text where) override;
  void LevelLog(int level, Span duration, int wave, Text difficulty, LevelStatus status) override;
  void PropertyLog(Text name, Text value, int priority) override;
  void ResourceLog(FlowType flow, Text itemType, Text itemId, Text currency, std::int64_t amount) override;
  void SessionLog(Span sessionTime, Text gameMode) override;
};

/// An older name for `DWHLog::Log`.
struct DwhLogCache {
  // Gives the same object as DWHLog::Log, so the two names can be mixed freely.
  static ILog& Instance() { return DWHLog::Log(); }
};
using DwhSimplifyLog = DwhLogCache;

}  // namespace varnok
