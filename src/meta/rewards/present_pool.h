#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "framework/singleton.h"
#include "meta/rewards/gift_presenters.h"

namespace zantrix {

/// Keeps the presenters of each kind of gift for reuse.
class PresentPool : public SerializedSingleton<PresentPool> {
 public:
  /// Throws for a kind of gift that has no presenter.
  IPresenter& Get(std::type_index kind);
  /// Throws for a presenter that is already here.
  void Release(MonoPresenter& presenter);

 private:
  struct Pool {
    Ref<MonoPresenter> original;
    std::vector<Ref<MonoPresenter>> idle;
  };

  void OnCreate() override;

  /// One template for each kind.
  std::vector<Ref<MonoPresenter>> rewardPresenters;

  std::map<std::type_index, Pool> pools;

  FIELDS(PresentPool, (Component), rewardPresenters)
};

}  // namespace zantrix
