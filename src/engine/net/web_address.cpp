/*
 * Parses a URL with libcurl and judges it by one part, the scheme or the host. A URL that does not
 * parse yields an empty part, which matches nothing, so both questions answer false.
 */
#include "engine/net/web_address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

// Empty when the URL is malformed.
std::string PartOf(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // c_str() ends at the first NUL, so without this check only the text before it would be judged.
  if (!parsed || url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
    return {};
  }
  std::string answer = text;
  curl_free(text);
  return answer;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  const std::string scheme = PartOf(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool IsLoopbackAddress(const std::string& url) {
  const std::string host = PartOf(url, CURLUPART_HOST);
  in_addr address{};
  // The top byte alone decides, so the whole IPv4 loopback block counts.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace engine
