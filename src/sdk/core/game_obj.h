#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/reflect/type.h"

namespace varnok {

/// Runs at every continue, before `VGameObj::OnGameContinue`. Found among the registered types.
class IPioneerService {
 public:
  virtual ~IPioneerService() = default;
  virtual void OnPreContinue() = 0;
};

/// Runs at every stop, after `VGameObj::OnGameStop`. Found among the registered types.
class ITerminalService {
 public:
  virtual ~ITerminalService() = default;
  virtual void OnPostStop() = 0;
};

/// The SDK's host in the scene: gives it frames, and folds pause, loss of focus and quit into one stop.
class VGameObj : public engine::Component {
 public:
  static inline engine::Event<> OnFrame;
  /// What a handler puts into the data pool reaches the file at the same stop.
  static inline engine::Event<> OnGameStop;
  static inline engine::Event<> OnGameContinue;

  /// On the persistent node "Varnok"; made when missing.
  static VGameObj& Instance();
  /// Between a stop and the next continue. Still answers while the engine shuts down.
  static bool Stopped();

  template <class T>
  T& AddIfNotExist() {
    const engine::Ref<T> existing = Get<T>();
    return existing ? *existing : GetNode().Add<T>();
  }
  Component& AddIfNotExist(const engine::RecordType& type);

 private:
  void OnUpdate() override { OnFrame.Raise(); }
  void OnPause(bool paused) override { paused ? Stop() : Continue(); }
  void OnFocus(bool focused) override { focused ? Continue() : Stop(); }
  void OnQuit() override { Stop(); }

  void Stop();
  void Continue();

  std::optional<std::vector<std::shared_ptr<IPioneerService>>> pioneerServices;
  std::optional<std::vector<std::shared_ptr<ITerminalService>>> terminalServices;

  FIELDS(VGameObj, (Component))
};

}  // namespace varnok
