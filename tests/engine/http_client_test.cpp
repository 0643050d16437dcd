/*
 * Exchanges requests with a small web server on this machine and checks what reaches the caller.
 * Requests run in the background, and their answers arrive on the main thread while the
 * application is stepped, so each wait here steps it.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/net/web_address.h"
#include "engine/platform/temp_folder.h"
#include "support/waiting.h"
#include "support/web_server.h"

namespace engine {
namespace {

using support::Manner;
using support::Reply;
using support::StepUntil;
using support::WebServer;

Reply RedirectTo(const std::string& url) { return {.Status = 302, .Headers = {{"Location", url}}}; }

struct Http : testing::Test {
  // Turns the callback into a return value by stepping the application until the answer is there.
  // The callback must run on the thread that sent the request. If none comes in time, value()
  // throws and the test fails.
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Client.Send(std::move(request), [&, caller = std::this_thread::get_id()](HttpResponse response) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      answer = std::move(response);
    });
    EXPECT_TRUE(StepUntil(App, [&] { return answer.has_value(); }));
    return answer.value();
  }

  // Destroyed from the last to the first, so the client ends its requests while the application
  // and the server still exist.
  WebServer Server;
  Application App;
  HttpClient Client;
};

TEST_F(Http, GetsAndPostsThroughRedirects) {
  // The length is given because the text holds a zero byte; without it the string would end after
  // "pebble", 6 bytes and not 8.
  const std::string bytes("pebble\0\xff", 8);
  Server.Serve("/new", Reply{bytes});
  Server.Serve("/old", RedirectTo("/new"));

  const HttpResponse response = Fetch({Server.Url("/old")});
  EXPECT_EQ(response.Error, "");
  EXPECT_EQ(response.Body, bytes);
  EXPECT_EQ(Fetch({.Url = Server.Url("/old"), .JsonBody = "[1]"}).Status, 200);
  // The body arrives at both addresses: the redirected request is still a POST and is not turned
  // into a GET.
  EXPECT_THAT(Server.PostedBodies(), testing::ElementsAre("[1]", "[1]"));
}

TEST_F(Http, AnErrorStatusIsNoNetworkError) {
  Server.Serve("/", Reply{"sorry", 503});
  const HttpResponse response = Fetch({Server.Url("/")});
  EXPECT_TRUE(response.IsHttpError);
  EXPECT_FALSE(response.IsNetworkError);
  EXPECT_THAT(response.Error, testing::HasSubstr("503"));
}

TEST_F(Http, BrokenAndForbiddenExchangesAreNetworkErrors) {
  const std::string body(100, 'x');
  Server.Serve("/fine", Reply{body});
  Server.Serve("/silent", Reply{body, 200, Manner::Held});
  Server.Serve("/slow", Reply{body, 200, Manner::Slow});
  Server.Serve("/cut", Reply{body, 200, Manner::CutOff});
  Server.Serve("/endless", Reply{body, 200, Manner::Endless});
  Server.Serve("/circle", RedirectTo("/circle"));
  // The limit on protocols must hold for the target of a redirect as well as for the address first
  // asked for.
  Server.Serve("/to-ftp", RedirectTo("ftp://127.0.0.1:1/"));

  const struct {
    std::string Url, Error;
    int TimeoutSeconds = 0;
  } cases[] = {
      {WebServer::DeadUrl(), "connect"},
      {Server.Url("/silent"), "Timeout", 1},
      {Server.Url("/slow"), "Timeout", 1},
      {Server.Url("/cut"), "partial"},
      {Server.Url("/endless"), "too long"},
      {Server.Url("/circle"), "redirects"},
      {Server.Url("/to-ftp"), "Unsupported protocol"},
      {"file:///etc/passwd", "Unsupported protocol"},
      {Server.Url("/fine").substr(std::size("http://") - 1), "Unsupported protocol"},
  };
  for (const auto& [url, error, timeout] : cases) {
    const HttpResponse response = Fetch({url, timeout});
    EXPECT_TRUE(response.IsNetworkError) << url;
    EXPECT_THAT(response.Error, testing::HasSubstr(error)) << url;
    // Bytes that arrived before the failure are not handed on, so a caller cannot take a part for
    // the whole.
    EXPECT_EQ(response.Body, "") << url;
  }
}

TEST_F(Http, AnUnknownCertificateIsRefused) {
  const TempFolder folder;
  // The certificate names the right address but is signed only by itself, so the missing authority
  // is the one ground left for refusing it.
  const std::string command = "cd '" + folder.Path() +
                              "' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1"
                              " -addext subjectAltName=IP:127.0.0.1 -keyout key -out certificate 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  WebServer impostor(folder / "certificate", folder / "key");
  impostor.Serve("/", Reply{"trust me"});

  EXPECT_THAT(Fetch({impostor.Url("/")}).Error, testing::HasSubstr("certificate"));
  // The refusal comes during the handshake, before any request has been sent.
  EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST_F(Http, AHangingRequestHoldsUpNeitherFramesNorOtherRequestsNorTheEnd) {
  Server.Serve("/silent", Reply{.Manner = Manner::Held});
  Server.Serve("/fine", Reply{"fine"});
  {
    HttpClient doomed;
    // The same silent address for both clients: one is destroyed with its request open, the other
    // has to go on working with its own still hanging.
    for (HttpClient* client : {&doomed, &Client})
      client->Send({Server.Url("/silent")}, [](const HttpResponse&) { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil(App, [&] { return Server.Requests().size() == 2; }));
    EXPECT_FALSE(App.IsAtRest());
    // Its answer is already on the way to the main thread when the client goes.
    doomed.Send({WebServer::DeadUrl()}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The silent request never ends, so this wait runs out after 50 milliseconds, time enough for
    // the refused connection to be reported.
    doomed.WaitUntilIdle(std::chrono::milliseconds(50));
  }
  // Stepping the application here would also deliver the answers of the client that is gone, and
  // their callbacks would fail the test.
  EXPECT_EQ(Fetch({Server.Url("/fine")}).Body, "fine");
}

TEST(WebAddress, LoopbackIsToldFromLookAlikes) {
  for (const char* url : {"http://localhost/a", "https://127.0.0.2:8080", "http://[::1]/"})
    EXPECT_TRUE(IsLoopbackAddress(url)) << url;
  // One host name merely begins like a loopback address, and in another localhost is the user name
  // before the "@", so comparing the start of the text is not enough.
  for (const char* url : {"http://127.0.0.1.example/", "http://localhost@example.org/", ""})
    EXPECT_FALSE(IsLoopbackAddress(url)) << url;
}

}  // namespace
}  // namespace engine
