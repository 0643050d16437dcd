// A real HTTP server on a free loopback port, which can also misbehave in the ways that real ones do.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// Tests of a server step the game until it has answered.
#include "support/waiting.h"

namespace support {

enum class Manner {
  Plain,
  // Says nothing until Release.
  Held,
  // Sends the body a byte at a time, ten a second.
  Slow,
  // Promises the whole body, and hangs up after half of it.
  CutOff,
  Endless,
};

struct Reply {
  std::string Body;
  int Status = 200;
  support::Manner Manner = support::Manner::Plain;
  std::map<std::string, std::string> Headers;
};

class WebServer {
 public:
  WebServer();
  // Speaks HTTPS, with the certificate and the key in these files.
  WebServer(const std::string& certificate, const std::string& key);
  ~WebServer();

  // An address on which nobody listens.
  static std::string DeadUrl();
  std::string Url(const std::string& path = "") const;

  // Answers GET and POST on `path` with these replies in turn, and the last one from then on. Any other
  // path is answered with 404.
  void Serve(const std::string& path, std::vector<Reply> replies);
  void Serve(const std::string& path, Reply reply) { Serve(path, std::vector{std::move(reply)}); }
  // Lets all Held replies go, now and later.
  void Release();

  // The paths asked for so far, in order.
  std::vector<std::string> Requests() const;
  std::vector<std::string> PostedBodies() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace support
