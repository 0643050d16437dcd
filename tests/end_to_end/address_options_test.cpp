// The options that give a service's address, read as the services read an address.
#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "scene/game_options.h"
#include "support/child_process.h"

namespace {

using support::ChildProcess;

// Both tests run every case with each of these options.
constexpr const char* AddressOptions[] = {"--analytics-url", "--config-url"};

TEST(AddressOptions, AnAddressThatNoServiceCouldUseIsRefusedInOneLine) {
  // Among these are a missing host, an unclosed bracket, a port above 65535, a blank, a line
  // break, another scheme, no scheme and an empty text.
  const char* unusable[] = {"http://",
                            "http://[::1",
                            "http://127.0.0.1:99999/values",
                            "http://a b/",
                            "http://a/\r\nX:",
                            "ftp://127.0.0.1/values",
                            "127.0.0.1:8080/",
                            ""};
  for (const char* option : AddressOptions) {
    for (const char* address : unusable) {
      SCOPED_TRACE(testing::Message() << option << " " << testing::PrintToString(address));
      ChildProcess game({PEBBLEDRIFT_GAME, option, address});
      EXPECT_NE(game.Wait(), 0);
      // The expression must match the whole output and allows a line break only at its end, so a
      // second line would fail it.
      EXPECT_THAT(game.Errors(), testing::MatchesRegex(std::string("pebbledrift: [^\n]*") + option +
                                                       "[^\n]*http or https address[^\n]*\n"));
    }
  }
}

TEST(AddressOptions, AWellFormedAddressIsTakenAsItStands) {
  for (const char* option : AddressOptions) {
    for (const std::string address :
         {"HTTP://127.0.0.1:8080/values", "https://[::1]:8443/", "http://localhost/"}) {
      SCOPED_TRACE(testing::Message() << option << " " << address);
      // Parses within the test, so no game starts and the stored value can be compared. Parser and
      // options are new for each address, so nothing carries over from the one before.
      CLI::App parser;
      scene::GameOptions options;
      scene::DeclareOptions(parser, options);
      const char* argv[] = {"pebbledrift", option, address.c_str()};
      EXPECT_NO_THROW(parser.parse(3, argv));
      // The capitals in HTTP must survive too, as the text is compared exactly.
      EXPECT_EQ(std::string(option) == "--config-url" ? options.ConfigUrl : options.AnalyticsUrl, address);
    }
  }
}

}  // namespace
