/*
 * Checks which object a singleton class answers with and what the director publishes when its
 * state is set. Tide and Current stand for the two kinds of singleton, and their tests add,
 * destroy and look up nodes in a live scene. The director's test reads the states back from a
 * StateLog.
 */
#include <gmock/gmock.h>

#include "core/game_director.h"
#include "core/singleton.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "support/state_log.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Each struct hands itself to the base template, so each has an instance of its own.
struct Tide : PersistentSingleton<Tide> {};
struct Current : Singleton<Current> {};

TEST(Singletons, APersistentOneKeepsTheFirstAndAPlainOneTakesTheLast) {
  engine::Application application;
  Tide& first = engine::Scene::Root().AddChild("First").Add<Tide>();
  engine::Node& secondNode = engine::Scene::Root().AddChild("Second");
  secondNode.Add<Tide>();
  // The surplus Tide is removed together with its whole node, which is gone after this step.
  application.Step();
  EXPECT_EQ(&Tide::Instance(), &first);
  EXPECT_EQ(engine::Scene::Root().FindNode("Second"), nullptr);

  engine::Scene::Root().AddChild("One").Add<Current>();
  Current& last = engine::Scene::Root().AddChild("Two").Add<Current>();
  EXPECT_EQ(&Current::Instance(), &last);
}

TEST(Singletons, AreMadeOnFirstUseWhenTheSceneHasNone) {
  const engine::Application application;
  Tide& made = Tide::Instance();
  EXPECT_EQ(made.Node().Parent(), &engine::Scene::Root());
  EXPECT_EQ(&Tide::Instance(), &made);
  // Destroy only marks the node; DestroyDoomed carries it out without running a frame.
  made.Node().Destroy();
  engine::Scene::DestroyDoomed();
  // Once it is gone, the next use makes another, which is the one in the scene.
  EXPECT_THAT(engine::Scene::Root().FindAllBelow<Tide>(), testing::IsEmpty());
  // Compared with what the scene holds and not with made, which refers to a destroyed object by
  // now.
  Tide* again = &Tide::Instance();
  EXPECT_THAT(engine::Scene::Root().FindAllBelow<Tide>(), ElementsAre(again));
}

TEST(GameDirector, PublishesEveryStateItIsSetToAlsoWhenItStaysTheSame) {
  const engine::Application application;
  const support::StateLog states;
  EXPECT_EQ(&GameDirector::Events(), &GameDirector::Events());
  GameDirector::SetState(GameState::Home);
  GameDirector::SetState(GameState::Home);
  GameDirector::SetState(GameState::Playing);
  // Each pair is the new state and the one before it, so the repeated Home appears as Home after
  // Home.
  EXPECT_THAT(support::StateLog::States(),
              ElementsAre(Pair(GameState::Home, GameState::Initialzing),
                          Pair(GameState::Home, GameState::Home), Pair(GameState::Playing, GameState::Home)));
  EXPECT_EQ(GameDirector::Instance().GameState(), GameState::Playing);
  EXPECT_EQ(GameDirector::Instance().PreviousState(), GameState::Home);
}

}  // namespace
}  // namespace Core
