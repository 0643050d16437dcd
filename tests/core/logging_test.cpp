/*
 * Follows a message from the engine's log callback through GameDirector::HandleLog to the targets
 * registered with CoreLogger. Each test registers KeepingTarget objects, sends messages and then
 * compares what the targets have kept. The fixture holds the one list of names to which its
 * targets add themselves, which shows the order of the calls.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "engine/application.h"
#include "support/log_capture.h"

namespace Core {
namespace {

using engine::LogKind;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what it is handed, with the address of each message, to tell one object from a copy.
struct KeepingTarget : ILogTarget {
  explicit KeepingTarget(std::vector<std::string>* order, std::string name)
      : Order(order), Name(std::move(name)) {}
  void Print(const LogMessage& message) override {
    Order->push_back(Name);
    Kinds.push_back(message.Type);
    Texts.push_back(message.Message);
    Addresses.push_back(&message);
  }

  // Not owned. Several targets write to the same list, so that their calls fall into one sequence.
  std::vector<std::string>* Order;
  std::string Name;
  std::vector<LogKind> Kinds;
  std::vector<std::string> Texts;
  // For comparing only: a message need not exist any more once Print has returned.
  std::vector<const LogMessage*> Addresses;
};

class Logging : public testing::Test {
 protected:
  engine::Application _app;
  std::vector<std::string> _order;
};

TEST_F(Logging, HandsEveryTargetTheSameMessageInRegistrationOrder) {
  const auto first = std::make_shared<KeepingTarget>(&_order, "first");
  const auto second = std::make_shared<KeepingTarget>(&_order, "second");
  CoreLogger::AddTarget(first);
  CoreLogger::AddTarget(second);

  GameDirector::HandleLog("Low memory", "at Pool.Get", LogKind::Warning);
  EXPECT_THAT(_order, ElementsAre("first", "second"));
  // Equal addresses mean that both targets were given one object by reference and not a copy each.
  EXPECT_EQ(first->Addresses, second->Addresses);
}

TEST_F(Logging, GivesErrorsAssertionsAndExceptionsTheirTraceAndTheRestTheirTextAlone) {
  const auto target = std::make_shared<KeepingTarget>(&_order, "target");
  CoreLogger::AddTarget(target);
  // Assertions and exceptions arrive as errors. For these three kinds the trace follows the text
  // after a line break, and the break stays even when the trace is empty: "X\n". Warnings and
  // plain messages lose their trace.
  const struct {
    LogKind Kind;
    const char* Trace;
    LogKind Sent;
    const char* Text;
  } cases[] = {
      {LogKind::Error, "at Board.Move", LogKind::Error, "X\nat Board.Move"},
      {LogKind::Assert, "at Cell.Get", LogKind::Error, "X\nat Cell.Get"},
      {LogKind::Exception, "", LogKind::Error, "X\n"},
      {LogKind::Warning, "at Pool.Get", LogKind::Warning, "X"},
      {LogKind::Log, "at Pool.Get", LogKind::Log, "X"},
  };
  for (const auto& c : cases) GameDirector::HandleLog("X", c.Trace, c.Kind);
  // Stops the test on a wrong count, because the loop below indexes the kept lists by case.
  ASSERT_EQ(target->Texts.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(target->Kinds[i], cases[i].Sent) << i;
    EXPECT_EQ(target->Texts[i], cases[i].Text) << i;
  }
}

TEST_F(Logging, TheGamesOwnDiagnosticsGoNowhere) {
  const support::LogCapture log;
  const auto target = std::make_shared<KeepingTarget>(&_order, "target");
  CoreLogger::AddTarget(target);
  // With this callback in place, anything that CoreLogger wrote to the engine's log would come
  // back to the target, so the empty list rules out that way too.
  engine::Log::AddCallback(GameDirector::HandleLog);

  CoreLogger::Log("a");
  CoreLogger::LogInfo("b");
  CoreLogger::LogWarning("c");
  CoreLogger::LogError("d");
  EXPECT_THAT(target->Texts, IsEmpty());
  for (const LogKind kind : {LogKind::Log, LogKind::Warning, LogKind::Error})
    EXPECT_THAT(log.Messages(kind), IsEmpty());

  // While the engine's own messages reach the target.
  engine::Log::Warning("e");
  EXPECT_THAT(target->Texts, ElementsAre("e"));
  // The callback is a static function that does not go away with the test, so it is taken out by
  // hand.
  engine::Log::RemoveCallback(GameDirector::HandleLog);
}

}  // namespace
}  // namespace Core
