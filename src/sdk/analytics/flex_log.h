#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/type_of.h"

namespace varnok {

class DataWrapper;

/// Anything that can be sent to the analytics service. Its JSON is the field list of its class.
///
/// A key that ends in "$" is a sort key of the warehouse, "$$" its distribution key and "$$$" a key kept on all its
/// nodes. A class marks them in its `kKeys`.
class IFlexLog {
 public:
  virtual ~IFlexLog() = default;

  /// Unix milliseconds.
  virtual std::int64_t CreatedTime() const = 0;
  /// The class's name, unless it has an event name of its own.
  virtual std::string Event() const { return kind->name; }
  virtual std::string ToJson() const;

  std::shared_ptr<DataWrapper> Wrap() const;
  /// Queues the log for the next batch. On any thread.
  virtual void Send();

 protected:
  /// `kind` is `RecordOf` the most derived class.
  explicit IFlexLog(const engine::RecordType& kind) : kind(&kind) {}

 private:
  const engine::RecordType* kind;
};

/// The base of a log that the game defines freely, without the common fields.
class PlainFlexLog : public IFlexLog {
 public:
  std::int64_t CreatedTime() const override { return clientCreateDate; }
  /// Its fields, and then "Event".
  std::string ToJson() const override;

  std::int64_t clientCreateDate;

 protected:
  explicit PlainFlexLog(const engine::RecordType& kind);

  FIELDS(PlainFlexLog, (), clientCreateDate)
};

}  // namespace varnok
