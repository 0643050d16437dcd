/*
 * Checks how SpawnManager loads templates, instantiates them and finds sprites, and how the
 * TweenUtil presets run. Loading is asynchronous, so Finish awaits each task in a routine on a
 * scene node and steps the application until a result or an exception arrives. The sprite tests
 * put atlases straight into the spawner's fields and then ask for names. The tween tests move game
 * time by set amounts and read the animated value.
 */
#include <gmock/gmock.h>

#include "core/effects/tween_util.h"
#include "core_scene.h"
#include "engine/canvas/group.h"
#include "engine/render/atlas.h"

namespace Core {
namespace {

using testing::ThrowsMessage;

// Runs routines for the test.
struct Waiter : engine::Component {};

class Assets : public CoreScene {
 protected:
  // Runs after the CoreScene constructor, when the spawner is already ready. Placement values
  // differ from the defaults, so a lost one shows.
  Assets() {
    engine::Templates::Register("Shell", [](engine::Node& root) {
      root.SetLocalPosition({1, 2}).SetScale(0.5f).SetRotation(30);
      root.Add<CollectItemFx>();
    });
  }

  // Runs `task` to its end, and answers its result, or throws what it threw.
  template <class T>
  Handle<T> Finish(Task<Handle<T>> task) {
    // Two levels of emptiness: no optional means that the task is still running, while an optional
    // with a null handle means that it ended and found nothing.
    std::optional<Handle<T>> result;
    std::exception_ptr failure;
    engine::Scene::Root().AddChild("Waiter").Add<Waiter>().StartRoutine(
        Await(std::move(task), result, failure));
    // Ten frames are the limit. A task that needs more leaves both variables empty, and value()
    // below throws, so a stuck load fails the test instead of hanging it.
    for (int frame = 0; frame < 10 && !result && !failure; ++frame) _app.Step();
    if (failure) std::rethrow_exception(failure);
    return result.value();
  }

 private:
  template <class T>
  static Routine Await(Task<Handle<T>> task, std::optional<Handle<T>>& result, std::exception_ptr& failure) {
    // An exception has to be carried out of the routine by hand, so that Finish can throw it again
    // on the test's own stack, where ThrowsMessage sees it.
    try {
      result = co_await task;
    } catch (...) {
      failure = std::current_exception();
    }
  }
};

TEST_F(Assets, InstantiatesUnderTheParentWithTheTemplatesLocalPlacement) {
  // The parent's position and scale are far from the template's, so an instance that took over
  // world values would fail the checks below.
  engine::Node& parent = engine::Scene::Root().AddChild("Parent").SetWorldPosition({5, 5}).SetScale(2);
  const Handle<CollectItemFx> fx =
      Finish(SpawnManager::InstantiateAsync<CollectItemFx>(CoreAssetRef{"Shell"}, parent));
  ASSERT_TRUE(fx);
  EXPECT_EQ(fx->Node().Parent(), &parent);
  EXPECT_EQ(fx->Node().LocalPosition(), engine::Vec2(1, 2));
  EXPECT_EQ(fx->Node().Scale(), engine::Vec2(0.5f));
  EXPECT_FLOAT_EQ(fx->Node().Rotation(), 30);
}

TEST_F(Assets, PutsOffScreenInstancesUnderTheOffScreenNodeWhateverTheParent) {
  engine::Node& parent = engine::Scene::Root().AddChild("Parent");
  // A parent is passed only to show that it is not used: the node ends up below the spawner's own
  // container, left of the origin.
  const Handle<engine::Node> node =
      Finish(SpawnManager::InstantiateOffScreenAsync<engine::Node>(CoreAssetRef{"Shell"}, parent));
  ASSERT_TRUE(node);
  const Handle<engine::Node> offScreen = SpawnManager::OffScreenContainer();
  EXPECT_EQ(node->Parent(), offScreen.Get());
  EXPECT_EQ(offScreen->Name(), "OffScreenContainer");
  EXPECT_EQ(offScreen->WorldPosition(), engine::Vec2(-10, 0));
}

TEST_F(Assets, LoadsATemplateWithoutMakingAnInstance) {
  // Counted before Finish adds its waiter, so an instance of Shell would raise the difference to
  // at least 2.
  const int nodes = engine::Scene::CountNodes();
  const Handle<CollectItemFx> fx = Finish(SpawnManager::LoadAssetAsync<CollectItemFx>(CoreAssetRef{"Shell"}));
  ASSERT_TRUE(fx);
  // The waiter is the one new node in the scene.
  EXPECT_EQ(engine::Scene::CountNodes(), nodes + 1);
}

TEST_F(Assets, YieldsNothingForARootWithoutTheComponentAndFailsForWhatCannotBeLoaded) {
  // Shell loads, but its root holds a CollectItemFx and no Group. That is a null handle and not an
  // exception.
  EXPECT_FALSE(Finish(SpawnManager::LoadAssetAsync<engine::Group>(CoreAssetRef{"Shell"})));
  EXPECT_THAT([this] { Finish(SpawnManager::LoadAssetAsync<CollectItemFx>(CoreAssetRef{"Nothing"})); },
              ThrowsMessage<std::runtime_error>("Cannot load CoreAssetRef: Nothing"));
  // With no reference there is no key to report, so the message names the requested type instead.
  EXPECT_THAT([this] { Finish(SpawnManager::InstantiateAsync<CollectItemFx>(std::nullopt, {})); },
              ThrowsMessage<std::runtime_error>("Cannot load null CoreAssetRef: Core::CollectItemFx"));
}

TEST_F(Assets, StillYieldsWhenTheCallerHasCancelled) {
  std::stop_source cancelling;
  Task<Handle<CollectItemFx>> loading = GameDirector::Instance().AssetHandler().LoadAssetAsync<CollectItemFx>(
      cancelling.get_token(), {"Shell"});
  // The stop comes after the load was asked for and before anything awaits it, and the handle must
  // still arrive.
  cancelling.request_stop();
  EXPECT_TRUE(Finish(std::move(loading)));
}

// The shipped atlases hold, among others, crate-1 to crate-3, rock, wreck-1 to wreck-6 and status-water-1
// to 3.
TEST_F(Assets, FindsSpritesByValueFallingBackToLowerValuesAndThenTheBareName) {
  _spawner->_obStacleAtlas = &engine::Atlas::Load("Obstacles");
  _spawner->_statusAtlas = &engine::Atlas::Load("Status");
  const auto name = [](const Sprite* sprite) { return sprite ? sprite->Name : "none"; };
  // The name is matched in lower case and the value counts down: crate-5 and crate-4 do not exist,
  // so crate-3 is found.
  EXPECT_EQ(name(_spawner->GetObstacleSprite("Crate", 5)), "crate-3");
  EXPECT_EQ(name(_spawner->GetObstacleSprite("Crate", 2)), "crate-2");
  // No numbered rock exists, so the search ends at the bare name; a value of 0 gets there too.
  EXPECT_EQ(name(_spawner->GetObstacleSprite("Rock", 3)), "rock");
  EXPECT_EQ(name(_spawner->GetObstacleSprite("Rock", 0)), "rock");
  // Eleven tries, from wreck-20 down to wreck-10.
  EXPECT_EQ(name(_spawner->GetObstacleSprite("Wreck", 20)), "none");
  // The last value that still succeeds: the eleven tries from 16 end exactly at 6.
  EXPECT_EQ(name(_spawner->GetObstacleSprite("Wreck", 16)), "wreck-6");
  EXPECT_EQ(name(_spawner->GetDebuffFxSprite(CellAbility::Water, 2)), "status-water-2");
  EXPECT_EQ(name(_spawner->GetDebuffFxSprite(CellAbility::Water, 9)), "status-water-3");
  // A missing atlas yields no sprite rather than an error.
  EXPECT_EQ(name(SpawnManager::GetSpriteBasedOnValue("Crate", 1, nullptr, "", 10)), "none");
}

TEST_F(Assets, FindsDataSpritesByTheirAtlasNameAndExactSpriteName) {
  _spawner->_atlasForData = {&engine::Atlas::Load("Ground"), &engine::Atlas::Load("DataAtlas_1")};
  _spawner->SetupDataAtlas();
  const auto name = [](const Sprite* sprite) { return sprite ? sprite->Name : "none"; };
  EXPECT_EQ(name(SpawnManager::GetSpriteFromDataAtlas("DataAtlas_1", "skill-swap")), "skill-swap");
  // This lookup is exact, so a difference in case is enough to miss.
  EXPECT_EQ(name(SpawnManager::GetSpriteFromDataAtlas("DataAtlas_1", "Skill-Swap")), "none");
  EXPECT_EQ(name(SpawnManager::GetSpriteFromDataAtlas("Nowhere", "skill-swap")), "none");
  // The lookup by value is the lenient one: Sand becomes sand, and 7 falls to 3.
  EXPECT_EQ(name(SpawnManager::GetSpriteFromDataAtlasBasedOnValue("Ground", "Sand", 7)), "sand-3");

  // Setting up again replaces the earlier index, so an atlas that is no longer listed cannot be
  // found.
  _spawner->_atlasForData = {};
  _spawner->SetupDataAtlas();
  EXPECT_EQ(name(SpawnManager::GetSpriteFromDataAtlas("Ground", "sand-1")), "none");
}

using TweenPresets = CoreScene;

TEST_F(TweenPresets, FlashASpriteWithoutStackingASecondTween) {
  auto& sprite = engine::Scene::Root().AddChild("Piece").Add<engine::SpriteView>();
  EXPECT_TRUE(TweenUtil::Obj2DFlashing(sprite).IsAlive());
  sprite.Node().SetActive(false);
  // The running flash is kept and an empty tween comes back, yet the call still wakes the node
  // that was put to sleep above.
  EXPECT_FALSE(TweenUtil::Obj2DFlashing(sprite));
  EXPECT_TRUE(sprite.Node().IsActive());
  // Two game steps of 0.25 s to a quarter, then back to the start at once.
  _app.StepSeconds(0.25);
  // Halfway through the fade from 1 to 0.25: (1 + 0.25) / 2 = 0.625.
  EXPECT_NEAR(sprite.Tint.A, 0.625f, 0.02f);
  _app.StepSeconds(0.3);
  // At 0.55 s the second round is 0.05 s old, and a steady fade stands at 1 - 0.75 * 0.1 = 0.925.
  // A flash that faded back in would still be near a quarter.
  EXPECT_GT(sprite.Tint.A, 0.9f);
}

TEST_F(TweenPresets, SqueezeASelectedCellTwiceAndLeaveItSmaller) {
  engine::Node& marker = engine::Scene::Root().AddChild("Marker");
  const Tween squeeze = TweenUtil::SelectedCellAnim(marker);
  // As with the flash, a second call while the first tween runs gives an empty one.
  EXPECT_FALSE(TweenUtil::SelectedCellAnim(marker));
  _app.StepSeconds(0.2);
  EXPECT_TRUE(squeeze.IsAlive());
  _app.StepSeconds(0.1);
  EXPECT_FALSE(squeeze.IsAlive());
  // The marker rests at 0.9 and does not return to 1.
  EXPECT_FLOAT_EQ(marker.Scale().x, 0.9f);
}

TEST_F(TweenPresets, GlowAGroupToFullAndBackWithoutEnd) {
  engine::Node& card = engine::Scene::Root().AddChild("Card");
  auto& group = card.Add<engine::Group>();
  group.Alpha = 0;
  // The glow has to switch the card on by itself.
  card.SetActive(false);
  const Tween glow = TweenUtil::UIGlowing(group);
  EXPECT_TRUE(card.IsActive());
  EXPECT_FALSE(TweenUtil::UIGlowing(group));
  _app.StepSeconds(0.5);
  EXPECT_NEAR(group.Alpha, 1, 0.05f);
  _app.StepSeconds(0.5);
  EXPECT_NEAR(group.Alpha, 0, 0.05f);
  // Ten more rounds of one second, to show that the loop has no last one.
  _app.StepSeconds(10);
  EXPECT_TRUE(glow.IsPlaying());
}

}  // namespace
}  // namespace Core
