#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "core/logging/tessik_target.h"
#include "core/pooling/spawn_manager.h"
#include "data/user/user_manager.h"
#include "data/user/user_record_file.h"
#include "engine/application.h"
#include "engine/net/analytics_client.h"
#include "engine/platform/clock.h"
#include "engine/platform/temp_folder.h"
#include "log_viewer.h"
#include "scene/game_scene.h"
#include "support/game_run.h"
#include "support/log_capture.h"
#include "support/state_log.h"
#include "support/ui_action_log.h"
#include "support/virtual_display.h"
#include "support/waiting.h"
#include "ui/gui_manager.h"
#include "ui/menu/splash_view.h"
#include "ui/view_type.h"

namespace Core {
namespace {

using engine::LogKind;
using support::Eventually;
using support::StateLog;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

const auto StartUpStates =
    ElementsAre(Pair(GameState::Initialzing, GameState::Initialzing),
                Pair(GameState::Loading, GameState::Initialzing), Pair(GameState::Home, GameState::Loading));

TEST(StartUp, WalksInitialzingLoadingAndHomeWithoutAWindow) {
  support::GameRun game({}, {}, std::nullopt);
  ASSERT_TRUE(game.StepUntilEntered(GameState::Home));
  EXPECT_THAT(game.States(), StartUpStates);
  EXPECT_TRUE(game.Director().SpawnManager().IsReady());
  EXPECT_TRUE(game.Director().GUIManager().IsGUIReady());
  EXPECT_TRUE(game.Director().UserManager().UserLocalData().has_value());
}

TEST(StartUp, WalksInitialzingLoadingAndHomeInARealWindow) {
#if defined(__SANITIZE_ADDRESS__)
  // The graphics drivers never free what they allocate, which is no business of our leak check.
  __lsan_disable();
#endif
  const support::VirtualDisplay display(540, 960);
  // The display's settings, as the display would give them to a program of its own.
  for (const std::string& setting : display.Hosting({})) {
    const size_t equals = setting.find('=');
    if (equals != setting.npos)
      setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
  }
  // The playtest driver has no window, so this game is built as the game's own start builds it.
  const engine::TempFolder player;
  scene::GameOptions options;
  options.App.WritableFolder = player.Path();
  options.App.HasWindow = true;
  engine::Application application(options.App);
  const StateLog states;
  scene::BuildGame(options);
  for (int frame = 0;
       frame < 30 / engine::Application::FixedStep && GameDirector::Instance().GameState() != GameState::Home;
       ++frame)
    application.Step();
  ASSERT_THAT(StateLog::States(), StartUpStates);

  application.ShowFrame();
  const engine::PixelRect window = display.AwaitWindow("Pebbledrift");
  EXPECT_GT(window.Height, window.Width);
  // Something is drawn: the home page is no single colour.
  const engine::Bitmap screen = display.Capture(window);
  bool hasTwoColours = false;
  for (int y = 0; y < screen.Height() && !hasTwoColours; y += 8)
    for (int x = 0; x < screen.Width() && !hasTwoColours; x += 8)
      hasTwoColours = (screen.Row(y)[x] & 0xFFFFFF) != (screen.Row(0)[0] & 0xFFFFFF);
  EXPECT_TRUE(hasTwoColours);
}

// Game seconds from Loading to Home, for a player whose stored record has this level index.
double LoadingSeconds(std::optional<int> levelIndex) {
  std::optional<UserLocalData> record;
  if (levelIndex) record.emplace().LevelIndex = *levelIndex;
  support::GameRun game({}, {}, record);
  if (!game.StepUntilEntered(GameState::Loading)) return -1;
  const double loadingAt = engine::Clock::Time();
  if (!game.StepUntilEntered(GameState::Home)) return -1;
  return engine::Clock::Time() - loadingAt;
}

TEST(StartUp, WaitsHalfASecondLongerOnTheLoadingScreenBelowLevelIndexTen) {
  const double seasoned = LoadingSeconds(10);
  ASSERT_GE(seasoned, 0);
  EXPECT_LT(seasoned, 0.5);
  EXPECT_GE(LoadingSeconds(9), seasoned + 0.5);
  EXPECT_GE(LoadingSeconds(std::nullopt), seasoned + 0.5);
}

TEST(StartUp, EndsTheGameNamingAPooledTemplateThatCannotBeLoaded) {
  const support::LogCapture log;
  support::GameRun game({}, {}, std::nullopt);
  game.Director().SpawnManager()._poolPrefs.push_back({"Seaweed"});
  EXPECT_FALSE(game.StepUntilEntered(GameState::Home));
  EXPECT_EQ(engine::Application::ExitCode(), 1);
  EXPECT_THAT(log.Messages(LogKind::Error), Contains(HasSubstr("Seaweed")));
  EXPECT_THAT(game.States(), ElementsAre(Pair(GameState::Initialzing, GameState::Initialzing)));
}

TEST(StartUp, EndsTheGameNamingAViewTemplateThatCannotBeLoaded) {
  const support::LogCapture log;
  support::GameRun game({}, {}, std::nullopt);
  game.Director().GUIManager()._popupPrefabs.push_back({{"PopupOfNothing"}, ViewType::PopupShop});
  EXPECT_FALSE(game.StepUntilEntered(GameState::Home));
  EXPECT_EQ(engine::Application::ExitCode(), 1);
  EXPECT_THAT(log.Messages(LogKind::Error), Contains(HasSubstr("PopupOfNothing")));
}

TEST(StartUp, DropsTheSplashViewsHandlerWithAWarningAfterItIsGone) {
  support::GameRun game({}, {}, std::nullopt);
  ASSERT_TRUE(game.StepUntilEntered(GameState::Home));
  game.App().StepSeconds(3);
  ASSERT_EQ(engine::Scene::Root().FindBelow<SplashView>(), nullptr);

  const support::LogCapture log;
  GameDirector::SetState(GameState::Home);
  EXPECT_THAT(
      log.Messages(LogKind::Warning),
      Contains("SplashView destroyed but its GameStateEvent handler (SplashView.OnGameStateChange) is still "
               "registered, removing handler now.  The object should remove this handler itself to "
               "minimize leaks."));
  // The other subscribers still hear of it.
  EXPECT_EQ(game.States().back().first, GameState::Home);
}

// Frames from the Loading state to the start of the downloads, with the analytics service at that address.
int FramesBeforeTheDownloads(const std::string& analyticsUrl) {
  support::GameRun game({}, {.AnalyticsUrl = analyticsUrl});
  const support::UIActionLog& log = support::UIActionLog::Start();
  std::optional<int> loadingAt;
  for (int frame = 0; frame < 600; ++frame) {
    game.App().Step();
    if (!loadingAt && !game.States().empty() && game.States().back().first == GameState::Loading)
      loadingAt = frame;
    for (const std::string& query : log.Posted({UIAction::Loading}))
      if (loadingAt && query.find("Start Downloading") != std::string::npos) return frame - *loadingAt;
  }
  return -1;
}

// The SDKs are waited for at most three frames, and not at all once they are ready.
TEST(StartUp, WaitsThreeFramesAtMostForTheSdks) {
  EXPECT_EQ(FramesBeforeTheDownloads(""), 0);
  // Not a web address: the analytics service never starts.
  EXPECT_EQ(FramesBeforeTheDownloads("collector"), 3);
}

// The analytics events of that name, which a game without a collector keeps in its writable folder.
int Logged(const engine::TempFolder& folder, const std::string& name) {
  std::ifstream file(folder / engine::AnalyticsClient::FileName);
  int count = 0;
  for (std::string line; std::getline(file, line);) count += nlohmann::json::parse(line).at("name") == name;
  return count;
}

// A second director goes away without a trace: the services it would share stay subscribed once, and the
// analytics service is not started again.
TEST(StartUp, ASecondDirectorLeavesTheSharedServicesAsTheyWere) {
  const engine::TempFolder player;
  support::GameRun game(player.Path());
  ASSERT_TRUE(game.ReachHome());
  GameDirector& first = GameDirector::Instance();
  engine::Scene::Root().AddChild("SecondDirector").Add<GameDirector>();
  game.App().StepSeconds(1);
  EXPECT_EQ(engine::Scene::Root().FindNode("SecondDirector"), nullptr);
  EXPECT_EQ(&GameDirector::Instance(), &first);

  Post(UIAction::BackToHome);
  EXPECT_EQ(Logged(player, "back_to_home"), 1);
  EXPECT_EQ(Logged(player, "after_splash_screen"), 1);
}

TEST(StartUp, StreamsTheLogToTheViewerNamedOnTheCommandLineOnceTheRecordIsLoaded) {
  const LogViewer viewer;
  scene::GameOptions options;
  options.LogViewer = "127.0.0.1";
  support::GameRun game({}, options, std::nullopt);
  game.Director()._tessikPort = viewer.Port();
  game.App().Step();
  ASSERT_TRUE(game.StepUntilEntered(GameState::Home));
  EXPECT_EQ(game.Director().UserManager().UserLocalData()->TessikIP, "127.0.0.1");

  engine::Log::Warning("The tide is turning");
  EXPECT_TRUE(Eventually([&] {
    return !viewer.AllRecords().empty() &&
           viewer.AllRecords().back() == "<showMessage key='Warning'>The tide is turning</showMessage><EOF>";
  }));
  EXPECT_EQ(viewer.Streams().size(), 1u);
}

}  // namespace
}  // namespace Core
