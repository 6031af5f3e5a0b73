#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnok {

/// An error of the SDK.
class VSdkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Several errors that happened together.
class AggregateException : public VSdkException {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner)
      : VSdkException("One or more errors occurred"), inner(std::move(inner)) {}

  const std::vector<std::exception_ptr>& Inner() const { return inner; }

 private:
  std::vector<std::exception_ptr> inner;
};

/// The message of a recorded error; empty when there is none.
inline std::string MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  }
  return {};
}

}  // namespace varnok
