/*
 * Lends out presenters by kind of gift, reusing an idle one before it clones the template. The
 * kinds come from the templates read in `OnCreate`, which must run before any `Get` or `Release`.
 */
#include "meta/rewards/present_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/instantiate.h"

namespace zantrix {

void PresentPool::OnCreate() {
  SerializedSingleton::OnCreate();
  for (const auto& original : rewardPresenters) pools[original->GiftKind()].original = original;
}

IPresenter& PresentPool::Get(std::type_index kind) {
  Pool& pool = pools.at(kind);
  if (pool.idle.empty()) return Instantiate(*pool.original, &GetNode());
  MonoPresenter& presenter = *pool.idle.back();
  pool.idle.pop_back();
  return presenter;
}

void PresentPool::Release(MonoPresenter& presenter) {
  auto& idle = pools.at(presenter.GiftKind()).idle;
  // A presenter listed twice would later be lent to two gifts at once.
  if (std::ranges::count(idle, &presenter, &Ref<MonoPresenter>::Get) > 0) {
    throw std::logic_error(presenter.GetNode().Path() + " was released twice");
  }
  presenter.GetNode().SetParent(&GetNode());
  idle.emplace_back(presenter);
}

}  // namespace zantrix
