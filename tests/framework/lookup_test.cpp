/*
 * Checks how shared objects are found at run time: services by interface, singletons and pools by
 * class, adapters by a pair of types. The small types at the top exist to be looked up, and the
 * tests mostly compare addresses to prove which object answered. References are held across a
 * destruction, so that they can tell whether their object still lives. The pools of a real level
 * are looked up in a started game.
 */
#include "board/view/pools.h"
#include "drive/board.h"
#include "engine/reflect/types.h"
#include "framework/adapter_hub.h"
#include "framework/asset_address_helper.h"
#include "framework/audio/sound.h"
#include "framework/pool.h"
#include "framework/popups/noti_popup.h"
#include "level/score/hex_shape_effect.h"
#include "meta/rewards/effect_pools.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Lookup = SceneTest;

class Local : public Singleton<Local> {};
class Lasting : public SingletonDontDestroy<Lasting> {};
class Authored : public SerializedSingleton<Authored> {};

class ToastPool : public TemplatePoolInGame<NotiPopUp> {
  FIELDS(ToastPool, (TemplatePoolInGame<NotiPopUp>))
};

/// A second pool of toasts, which must not be taken for the first.
class SpareToastPool : public TemplatePoolInGame<NotiPopUp, SpareToastPool> {
  using Pool = TemplatePoolInGame<NotiPopUp, SpareToastPool>;
  FIELDS(SpareToastPool, (Pool))
};

struct Label : IView {
  int shown = 0;
};
struct FancyLabel : Label {};
struct Number : IData {
  int value = 7;
};
class LabelAdapter : public IAdapter<Label, Number> {
  void Bind(Label& view, const Number& data) const override { view.shown = data.value; }
};

TEST_F(Lookup, TheLastRegisteredServiceServesAndADeadOneNeverDoes) {
  // Taken before the scene registers a player of its own, so this is what answers when no other
  // service is left.
  const ISound* const fallback = &Service<ISound>::Impl();
  Node& manager = Spawn(R"(
components: {ServiceManager: {}, MonoSoundPlayer: {}}
children: [{name: Spare, active: false, components: {MonoSoundPlayer: {}}}]
)");
  // Spare is inactive and still serves, so registering does not depend on being active.
  EXPECT_EQ(&Service<ISound>::Impl(), manager.Find("Spare")->Get<ISound>());
  manager.Find("Spare")->DestroyNow();
  EXPECT_EQ(&Service<ISound>::Impl(), fallback);
}

TEST_F(Lookup, EachKindOfSingletonTreatsASecondOneItsOwnWay) {
  const Ref<Local> local = Local::Instance();
  const Ref<Lasting> lasting = Lasting::Instance();
  // Unlike the other two kinds, this one is not made on demand: the lookup stays empty until
  // somebody adds the component.
  EXPECT_FALSE(Authored::Instance());
  const Ref<Authored> authored = Node::Create("First").Add<Authored>();

  const Ref<Node> second = Node::Create("Second");
  EXPECT_FALSE(second->Add<Local>().IsAlive());
  EXPECT_TRUE(second->Add<Authored>().IsAlive());
  // A second Lasting takes its whole node with it, while a second Local takes only itself. It
  // therefore has to be added last.
  second->Add<Lasting>();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Local::Instance(), local);
  EXPECT_EQ(&Lasting::Instance(), lasting);
  EXPECT_EQ(Authored::Instance(), authored.Get());

  local->DestroyNow();
  // IsNull has to be asked first, because Instance makes a new Local when there is none.
  EXPECT_TRUE(Local::IsNull());
  EXPECT_TRUE(Local::Instance().IsAlive());
}

TEST_F(Lookup, APoolReusesItsOldestLivingObjectFirstAndEachOnlyOnce) {
  Global<Types>().Add<ToastPool, SpareToastPool>();
  Node& spare = Spawn("components: {SpareToastPool: {template: UI/NotiPopUp}}");
  Node& holder = Spawn("components: {ToastPool: {template: UI/NotiPopUp}}");
  EXPECT_EQ(&SpareToastPool::Instance()->GetNode(), &spare);
  auto& pool = *ToastPool::Instance();
  const Ref<NotiPopUp> objects[] = {pool.Get(), pool.Get(), pool.Get()};
  for (const auto& object : objects) pool.Release(object);
  // Releasing twice must not queue the object twice, or the third Get below would hand out
  // objects[2] again while it is in use.
  pool.Release(objects[2]);
  EXPECT_EQ(holder.Children().size(), 3);
  EXPECT_FALSE(objects[1]->ActiveAndEnabled());
  // The oldest one dies while it waits in the pool, so the next Get has to pass over it and return
  // objects[1].
  objects[0]->GetNode().DestroyNow();

  Node& parent = Node::Create("Parent");
  EXPECT_EQ(pool.Get(&parent), objects[1].Get());
  EXPECT_TRUE(objects[1]->ActiveAndEnabled());
  EXPECT_EQ(pool.Get(&parent), objects[2].Get());
  const Ref<NotiPopUp> made = pool.Get(&parent);
  EXPECT_NE(made, objects[2].Get());
  EXPECT_NE(made, AssetAddressHelper::LoadInstance<NotiPopUp>().Get());
  EXPECT_EQ(parent.Children().size(), 3);
}

using LevelPools = GameTest;

TEST_F(LevelPools, EachIsFoundByItsOwnClass) {
  GoToLevel(Start(), 3);
  const std::vector<const Node*> nodes = {&PoolManagerInGame<HexEntity>::Instance()->GetNode(),
                                          &StackImpactPool::Instance()->GetNode(),
                                          &UnlockTilePool::Instance()->GetNode(),
                                          &HexaShapePool::Instance()->GetNode(),
                                          &CoinEffectPool::Instance()->GetNode(),
                                          &StarEffectPool::Instance()->GetNode(),
                                          &BlinkEffectPool::Instance()->GetNode()};
  // If one lookup returned another's pool, two addresses would coincide and the set would be
  // smaller than the list.
  EXPECT_EQ(std::set(nodes.begin(), nodes.end()).size(), nodes.size());
}

TEST_F(Lookup, AnAdapterServesExactlyItsPair) {
  AdapterHub::Add<LabelAdapter>();
  Label label;
  AdapterHub::Bind(label, Number());
  EXPECT_EQ(label.shown, 7);
  FancyLabel fancy;
  // The pair is matched by exact type: a FancyLabel is a Label, yet the adapter for Label does not
  // serve it.
  EXPECT_THROW(AdapterHub::Bind(fancy, Number()), std::logic_error);
  EXPECT_THROW(AdapterHub::Add<LabelAdapter>(), std::logic_error);
}

}  // namespace
}  // namespace zantrix
