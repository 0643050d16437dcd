/*
 * Runs the log sink against a LogViewer on a loopback port and compares the raw text that each
 * connection received. Connecting and sending happen in the background, so the tests poll with
 * Eventually instead of checking straight after Print. Together they fix the record format, what
 * is queued or dropped while there is no connection, and when SetIp opens a new one.
 */
#include "core/logging/tessik_target.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <optional>
#include <thread>

#include "log_viewer.h"
#include "support/core_log_capture.h"
#include "support/waiting.h"

namespace Core {
namespace {

using engine::LogKind;
using support::Eventually;
using testing::Each;
using testing::MatchesRegex;
using testing::SizeIs;

// The text goes in as it is, without escaping, because the sink sends markup and quotes unchanged.
std::string Record(const char* key, const std::string& text) {
  return "<showMessage key='" + std::string(key) + "'>" + text + "</showMessage><EOF>";
}

// A loopback port on which nobody listens.
int DeadPort() { return LogViewer().Port(); }

TEST(TessikTarget, SendsEachMessageAsOneAsciiRecordInOrder) {
  const LogViewer viewer;
  TessikTarget sink("127.0.0.1", viewer.Port());
  sink.Print({LogKind::Warning, "Low memory"});
  sink.Print({LogKind::Log, "Größe: <b>'7'</b>"});
  sink.Print({LogKind::Error, "Oops\nat Board.Move"});

  const std::string expected = Record("Warning", "Low memory") + Record("Log", "Gr??e: <b>'7'</b>") +
                               Record("Error", "Oops\nat Board.Move");
  // One stream holding all three records shows that a single connection carried them, in the order
  // printed.
  EXPECT_TRUE(Eventually([&] { return viewer.Streams() == std::vector{expected}; }));
  EXPECT_TRUE(sink.Connected());
}

TEST(TessikTarget, WithoutAnAddressDropsEveryMessageUntilItGetsOne) {
  const LogViewer viewer;
  TessikTarget sink("", viewer.Port());
  // With no address a message is discarded, not queued, so "kept" is the sole record further down.
  sink.Print({LogKind::Log, "dropped"});
  EXPECT_FALSE(sink.Connected());

  sink.SetIp("127.0.0.1");
  sink.Print({LogKind::Log, "kept"});
  EXPECT_TRUE(Eventually([&] { return viewer.AllRecords() == std::vector{Record("Log", "kept")}; }));

  sink.SetIp("");
  sink.Print({LogKind::Log, "dropped again"});
  EXPECT_TRUE(Eventually([&] { return viewer.Streams().size() == 1 && !sink.Connected(); }));
}

TEST(TessikTarget, KeepsMessagesWhileNobodyListensAndSendsThemOldestFirstOnceSetAgain) {
  // The viewer that held this port is already gone, so connecting is refused until another viewer
  // opens on the same number.
  const int port = DeadPort();
  const support::CoreLogCapture diagnostics;
  TessikTarget sink("127.0.0.1", port);
  for (const char* text : {"one", "two", "three"}) sink.Print({LogKind::Log, text});
  // The attempt is refused in the background.
  ASSERT_TRUE(Eventually([&] { return !diagnostics.Messages().empty(); }));
  EXPECT_FALSE(sink.Connected());

  const LogViewer viewer(port);
  // Printing queues "four" but starts no new attempt. The pause gives an unwanted retry the time
  // to show itself.
  sink.Print({LogKind::Log, "four"});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_THAT(viewer.Streams(), SizeIs(0)) << "it retried by itself";

  // Setting the same address again does reconnect when the link is down; on a live connection it
  // changes nothing.
  sink.SetIp("127.0.0.1");
  EXPECT_TRUE(Eventually([&] {
    return viewer.AllRecords() == std::vector{Record("Log", "one"), Record("Log", "two"),
                                              Record("Log", "three"), Record("Log", "four")};
  }));
}

TEST(TessikTarget, WhileDisconnectedKeepsOnlyTheNewestMessages) {
  const int port = DeadPort();
  TessikTarget sink("127.0.0.1", port);
  // Being 500 over the limit pushes out the oldest 500, numbers 0 to 499, so the first record to
  // arrive is "500".
  const int count = static_cast<int>(TessikTarget::MostQueuedMessages) + 500;
  for (int i = 0; i < count; ++i) sink.Print({LogKind::Log, std::to_string(i)});

  const LogViewer viewer(port);
  sink.SetIp("127.0.0.1");
  ASSERT_TRUE(Eventually([&] { return viewer.AllRecords().size() == TessikTarget::MostQueuedMessages; }));
  EXPECT_EQ(viewer.AllRecords().front(), Record("Log", "500"));
  EXPECT_EQ(viewer.AllRecords().back(), Record("Log", std::to_string(count - 1)));
}

TEST(TessikTarget, ReconnectsOnlyForAnotherAddress) {
  const LogViewer viewer;
  TessikTarget sink("127.0.0.1", viewer.Port());
  // The connection has to be up first, or setting the same address again would not be tried on a
  // live link.
  ASSERT_TRUE(Eventually([&] { return sink.Connected() && viewer.Streams().size() == 1; }));

  sink.SetIp("127.0.0.1");
  sink.Print({LogKind::Log, "same"});
  ASSERT_TRUE(Eventually([&] { return viewer.AllRecords().size() == 1; }));
  EXPECT_THAT(viewer.Streams(), SizeIs(1));

  // Addresses are compared as text: "localhost" leads to the same viewer, yet it opens a second
  // stream.
  sink.SetIp("localhost");
  EXPECT_EQ(sink.Ip(), "localhost");
  sink.Print({LogKind::Log, "other"});
  EXPECT_TRUE(Eventually([&] {
    return viewer.Streams() == std::vector{Record("Log", "same"), Record("Log", "other")};
  }));
}

TEST(TessikTarget, OutlivesAViewerThatHangsUpAndGoesOnOverANewConnection) {
  LogViewer viewer;
  TessikTarget sink("127.0.0.1", viewer.Port());
  sink.Print({LogKind::Log, "before"});
  ASSERT_TRUE(Eventually([&] { return viewer.AllRecords().size() == 1; }));

  viewer.HangUp();
  // The sink learns of the break from a failed write, and then reconnects with the messages it still holds.
  int sent = 0;
  // The condition prints on each poll because it takes a write to uncover the break, and the first
  // writes after a hang-up may still appear to succeed. Numbering the messages tells them apart,
  // and some of them may be lost.
  EXPECT_TRUE(Eventually([&] {
    sink.Print({LogKind::Log, "after " + std::to_string(++sent)});
    return viewer.Streams().size() == 2 && !viewer.Records(viewer.Streams()[1]).empty();
  }));
  // Gaps in the numbers are allowed here, but a record cut short by the break would not match.
  EXPECT_THAT(viewer.AllRecords(),
              Each(MatchesRegex("<showMessage key='Log'>(before|after [0-9]+)</showMessage><EOF>")));
  const std::string last = Record("Log", "after " + std::to_string(++sent));
  sink.Print({LogKind::Log, "after " + std::to_string(sent)});
  EXPECT_TRUE(Eventually([&] { return viewer.Streams()[1].ends_with(last); }));
}

TEST(TessikTarget, NeverWaitsForAViewerThatStopsReading) {
  LogViewer viewer;
  TessikTarget sink("127.0.0.1", viewer.Port());
  ASSERT_TRUE(Eventually([&] { return sink.Connected(); }));
  viewer.StopReading();

  // Far more than the socket's buffers hold.
  const std::string filler(1000, 'x');
  // About 1,000 bytes each makes some 20 MB in all.
  constexpr int Count = 20000;
  // Printing runs on a thread of its own so that the test can see whether it finishes while the
  // viewer reads nothing. The future is declared after the sink and the filler; its destructor
  // waits for the task, so both outlive it.
  auto printing = std::async(std::launch::async, [&] {
    for (int i = 0; i < Count; ++i) sink.Print({LogKind::Log, std::to_string(i) + ' ' + filler});
  });
  ASSERT_TRUE(
      Eventually([&] { return printing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));

  viewer.ResumeReading();
  const std::string last = Record("Log", std::to_string(Count - 1) + ' ' + filler);
  ASSERT_TRUE(
      Eventually([&] { return viewer.Streams().size() == 1 && viewer.Streams()[0].ends_with(last); }));
  // Old ones may have been dropped, but only whole: every record is one message, in the order printed.
  const std::vector<std::string> records = viewer.AllRecords();
  // Fewer records than were printed proves that the queue did overflow, which is the case under
  // test.
  EXPECT_LT(records.size(), static_cast<size_t>(Count));
  // Starting at -1 lets number 0 pass. Strictly rising numbers rule out both reordering and
  // duplicates.
  int previous = -1;
  for (const std::string& record : records) {
    int number = -1;
    ASSERT_EQ(std::sscanf(record.c_str(), "<showMessage key='Log'>%d ", &number), 1) << record.substr(0, 60);
    // Rebuilding the record from its number and comparing all of it catches a message that was cut
    // or mixed with another.
    ASSERT_EQ(record, Record("Log", std::to_string(number) + ' ' + filler));
    ASSERT_GT(number, previous);
    previous = number;
  }
}

// Holds every connection attempt: its one slot of pending connections is taken.
class BusyListener {
 public:
  // Port 0 lets the system pick a free port, which getsockname can report only after bind. It also
  // fills in the address that the fillers connect to.
  BusyListener() {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // On Linux a backlog of 0 still leaves room for one finished connection, and nothing here
    // calls accept to free it.
    listen(_listener, 0);
    socklen_t length = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    for (int& filler : _fillers) {
      // A blocking connect could hang here once the slot is taken.
      filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
  }
  ~BusyListener() {
    for (const int filler : _fillers) close(filler);
    close(_listener);
  }
  int Port() const { return _port; }

 private:
  int _listener;
  int _port;
  int _fillers[2];
};

TEST(TessikTarget, IgnoresTheLateAnswerOfAnAttemptItHasGivenUp) {
  // The optional lets the test destroy the listener halfway and hand its port to a real viewer.
  auto busy = std::make_optional<BusyListener>();
  const int port = busy->Port();
  TessikTarget sink("127.0.0.1", port);
  // Giving the pending attempt up closes it, and its answer comes after the sink went offline.
  sink.SetIp("");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  sink.Print({LogKind::Log, "while offline"});

  // The listener must go before the viewer is built, since both use the same port.
  busy.reset();
  const LogViewer viewer(port);
  sink.SetIp("127.0.0.1");
  sink.Print({LogKind::Log, "online"});
  // An exact match shows that the message printed offline was dropped and that the abandoned
  // attempt did not disturb the new connection.
  EXPECT_TRUE(Eventually([&] { return viewer.AllRecords() == std::vector{Record("Log", "online")}; }));
}

}  // namespace
}  // namespace Core
