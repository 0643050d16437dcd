/*
 * Sends messages of several kinds through the log and compares three outcomes: what a registered
 * callback hears, what lands on standard error and how far the error count grows. Hear appends to
 * the list `heard`, which outlives a single test, so it is emptied before it is compared. Both
 * tests create an Application before they touch the log.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>

#include "engine/application.h"

namespace engine {
namespace {

struct Entry {
  std::string Message, Trace;
  LogKind Kind;
  bool operator==(const Entry&) const = default;
};
std::vector<Entry> heard;

void Hear(const std::string& message, const std::string& trace, LogKind kind) {
  heard.push_back({message, trace, kind});
}

TEST(EngineLog, EveryKindReachesTheCallbacksAndWhatThePlayerMustActOnAlsoStandardError) {
  const Application app;
  heard.clear();
  Log::AddCallback(Hear);
  const struct {
    LogKind Kind;
    bool IsAlert;
    std::string Trace, OnStandardError;
    int Errors;
  } cases[] = {
      {LogKind::Log, false, "", "", 0},
      // A warning is for developers, unless it is an alert for the player.
      {LogKind::Warning, false, "", "", 0},
      {LogKind::Warning, true, "", "warning: text\n", 0},
      {LogKind::Error, false, "in a hook", "error: text (in a hook)\n", 1},
      {LogKind::Assert, false, "", "error: text\n", 1},
      {LogKind::Exception, false, "in drawing", "error: text (in drawing)\n", 1},
  };
  for (const auto& [kind, isAlert, trace, onStandardError, errors] : cases) {
    // The count runs on from case to case, so its growth is compared and not its value.
    const int before = Log::ErrorCount();
    heard.clear();
    testing::internal::CaptureStderr();
    if (isAlert)
      Log::Alert("text");
    else
      Log::Write(kind, "text", trace);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), onStandardError);
    EXPECT_THAT(heard, testing::ElementsAre(Entry{"text", trace, kind}));
    EXPECT_EQ(Log::ErrorCount() - before, errors);
  }
  Log::RemoveCallback(Hear);
}

TEST(EngineLog, ACallbackThatLogsOrThrowsHarmsNeitherItselfNorTheOthers) {
  const Application app;
  heard.clear();
  // Logging from inside a callback could call that callback again without end. `heard` holding
  // nothing but "quiet" shows that neither the echo nor the report of the exception goes to the
  // callbacks, and that the throw does not keep the message from Hear, which was added later.
  Log::AddCallback([](const std::string& message, const std::string&, LogKind) {
    Log::Info("echo of " + message);
    throw std::runtime_error("loud");
  });
  Log::AddCallback(Hear);
  testing::internal::CaptureStderr();
  Log::Info("quiet");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("error: loud (in a log callback)"));
  EXPECT_THAT(heard, testing::ElementsAre(Entry{"quiet", "", LogKind::Log}));
}

}  // namespace
}  // namespace engine
