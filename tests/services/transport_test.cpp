// The downloads' transport on its own: one request per URL, a cache for the run, seven in flight, retries.
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/scene/routines.h"
#include "services/download_file_util.h"
#include "support/waiting.h"
#include "support/web_server.h"

namespace services_test {
namespace {

using Core::DownloadFileUtil;
using Core::ExtraInfoDownload;
using support::Manner;
using support::Reply;
using testing::ElementsAre;

// IsCalled tells a callback that was handed null from one that never came. The body is copied
// during the callback, and RetryTime stays -1 when there is no result.
struct Answer {
  bool IsCalled = false;
  const ExtraInfoDownload* Info = nullptr;
  std::string Body;
  int RetryTime = -1;
};

struct Transport : testing::Test {
  // Starts a download, and answers whether its wait ended in the same frame.
  bool Ask(const std::string& path, Answer& answer, int timeout = 5, int retries = 2) {
    // Shared with the routine, which may still be waiting after this function has returned. The
    // answer is captured by reference, so the caller must keep it alive until the callback.
    const auto isWaitOver = std::make_shared<bool>(false);
    Core::DownloadCallback callback = [&answer](const ExtraInfoDownload* info) {
      answer = {true, info, info ? info->www->Body : "", info ? info->retryTime : -1};
    };
    engine::Routines::Start(DownloadFileUtil::Instance(),
                            Wait(Server.Url(path), std::move(callback), timeout, retries, isWaitOver));
    // Read straight after Start, so it is true only if the routine ran to its end without having
    // to wait for a frame.
    return *isWaitOver;
  }
  // The parameters are taken by value because a coroutine keeps its own copies across suspensions,
  // while references could outlive what they refer to.
  static engine::Routine Wait(std::string url, Core::DownloadCallback callback, int timeout, int retries,
                              std::shared_ptr<bool> isOver) {
    co_await DownloadFileUtil::Instance().OnDownloadFile(std::move(url), std::move(callback), timeout,
                                                         retries);
    *isOver = true;
  }
  bool StepUntil(const std::function<bool()>& condition) { return support::StepUntil(App, condition); }
  std::size_t RequestsFor(const std::string& path) const {
    return static_cast<std::size_t>(std::ranges::count(Server.Requests(), path));
  }

  engine::Application App;
  support::WebServer Server;
};

// The answer is held so that the second request surely comes while the first is in flight. The
// third comes after the answer, and the count of 1 at the end shows that neither of them reached
// the server.
TEST_F(Transport, AsksForAURLOnceAndAnswersEveryAskerFromTheRunsCache) {
  Server.Serve("/file", Reply{.Body = "bytes", .Manner = Manner::Held});
  Answer first, second, later;
  Ask("/file", first);
  EXPECT_TRUE(Ask("/file", second)) << "a second asker's wait ends at once";
  Server.Release();
  ASSERT_TRUE(StepUntil([&] { return first.IsCalled && second.IsCalled; }));
  EXPECT_EQ(first.Info, second.Info) << "both are handed the same result";
  EXPECT_EQ(second.Body, "bytes");
  EXPECT_EQ(first.RetryTime, 0);

  Ask("/file", later);
  ASSERT_TRUE(StepUntil([&] { return later.IsCalled; }));
  EXPECT_EQ(later.Body, "bytes");
  EXPECT_EQ(RequestsFor("/file"), 1);
}

// The two retries that Ask passes by default come on top of the first try, which makes three
// requests.
TEST_F(Transport, ARequestThatAlwaysFailsIsTriedThreeTimesThenAnsweredWithNothing) {
  Server.Serve("/broken", Reply{.Status = 500});
  Answer answer;
  Ask("/broken", answer);
  ASSERT_TRUE(StepUntil([&] { return answer.IsCalled; }));
  EXPECT_EQ(answer.Info, nullptr);
  EXPECT_EQ(RequestsFor("/broken"), 3);
}

// RetryTime counts retries and not tries: two 503 answers, then success on the third request, give
// 2, the last retry allowed.
TEST_F(Transport, ARetryThatSucceedsAnswersWithItsNumber) {
  Server.Serve("/flaky", {Reply{.Status = 503}, Reply{.Status = 503}, Reply{.Body = "at last"}});
  Answer answer;
  Ask("/flaky", answer);
  ASSERT_TRUE(StepUntil([&] { return answer.IsCalled; }));
  EXPECT_EQ(answer.Body, "at last");
  EXPECT_EQ(answer.RetryTime, 2);
}

TEST_F(Transport, AnEighthRequestWaitsForOneOfTheSevenInFlight) {
  for (int i = 0; i < 8; ++i)
    Server.Serve("/held" + std::to_string(i), Reply{.Body = "x", .Manner = Manner::Held});
  // Sized before the loop, since each callback keeps a reference to its element and growing the
  // vector would move them.
  std::vector<Answer> answers(8);
  for (int i = 0; i < 8; ++i) Ask("/held" + std::to_string(i), answers[i]);
  ASSERT_TRUE(StepUntil([&] { return Server.Requests().size() >= 7; }));
  // An eighth request would reach the server on loopback within moments: it has a real second to show.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  // Ends as soon as an eighth request shows or when the second is over, and the count below tells
  // which it was.
  ASSERT_TRUE(
      StepUntil([&] { return Server.Requests().size() > 7 || std::chrono::steady_clock::now() > until; }));
  EXPECT_EQ(Server.Requests().size(), 7);
  EXPECT_EQ(RequestsFor("/held7"), 0);
  // Once the held answers go out, places come free and the request that waited, the last one asked
  // for, is sent.
  Server.Release();
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(answers, &Answer::IsCalled); }));
  EXPECT_EQ(RequestsFor("/held7"), 1);
}

TEST_F(Transport, ANegativeTimeOutIsOneSecond) {
  Server.Serve("/silent", Reply{.Manner = Manner::Held});
  Answer answer;
  const auto start = std::chrono::steady_clock::now();
  // No retries, so that just one time-out passes. The upper bound of three seconds also rules out
  // -5 being taken as 5.
  Ask("/silent", answer, -5, 0);
  ASSERT_TRUE(StepUntil([&] { return answer.IsCalled; }));
  EXPECT_EQ(answer.Info, nullptr);
  // The client itself refuses a negative time-out at once, so only a wait of about a second shows the clamp.
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(900));
  EXPECT_LT(waited, std::chrono::seconds(3));
}

// The exception surfaces at the co_await, so it has to be caught inside a routine. The text goes
// into a shared string, which stays empty if nothing is thrown.
engine::Routine AskForNothing(std::shared_ptr<std::string> refusal) {
  try {
    co_await DownloadFileUtil::Instance().OnDownloadFile("", nullptr, 5, 2);
  } catch (const std::invalid_argument& failure) {
    *refusal = failure.what();
  }
}

TEST_F(Transport, AnEmptyURLIsRefusedInTheCallersRoutine) {
  const auto refusal = std::make_shared<std::string>();
  engine::Routines::Start(DownloadFileUtil::Instance(), AskForNothing(refusal));
  App.Step();
  EXPECT_EQ(*refusal, "url is null or empty url: ");
  EXPECT_THAT(Server.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace services_test
