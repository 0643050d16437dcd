// One request as curl sees it, with the limits that every request of the engine keeps. Internal to
// HttpClient.
#pragma once

#include <curl/curl.h>

#include "engine/net/http_client.h"

namespace engine {

class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request) : _request(std::move(request)) {}
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  // Makes the curl handle. Unless this answers CURLE_OK, the transfer must not be started.
  CURLcode Prepare();
  CURL* Easy() const { return _easy; }
  HttpResponse TakeResponse(CURLcode result);

 private:
  static std::size_t OnBytes(char* bytes, std::size_t size, std::size_t count, void* self);

  HttpRequest _request;
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
  std::string _body;
  bool _isTooLong = false;
};

}  // namespace engine
