#include "engine/net/http_transfer.h"

#include "engine/net/web_address.h"

namespace engine {

HttpTransfer::~HttpTransfer() {
  curl_easy_cleanup(_easy);
  curl_slist_free_all(_headers);
}

CURLcode HttpTransfer::Prepare() {
  constexpr const char* WebProtocols = "http,https";
  constexpr long MostRedirects = 5;

  // Left to itself, curl would guess a protocol for an address without one.
  if (!IsWebAddress(_request.Url)) return CURLE_UNSUPPORTED_PROTOCOL;
  _easy = curl_easy_init();
  if (!_easy) return CURLE_FAILED_INIT;

  CURLcode result = CURLE_OK;
  const auto set = [&](CURLoption option, auto value) {
    if (result == CURLE_OK) result = curl_easy_setopt(_easy, option, value);
  };
  set(CURLOPT_URL, _request.Url.c_str());
  set(CURLOPT_PROTOCOLS_STR, WebProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, MostRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT, static_cast<long>(_request.TimeoutSeconds));
  set(CURLOPT_NOSIGNAL, 1L);
  // A name lookup that hangs must hold up neither the time-out nor the end of the program.
  set(CURLOPT_QUICK_EXIT, 1L);
  // The size limit applies to the decompressed bytes.
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBytes);
  set(CURLOPT_WRITEDATA, this);
  // To a proxy, a loopback address would mean the proxy's own machine.
  if (IsLoopbackAddress(_request.Url)) set(CURLOPT_PROXY, "");

  if (_request.JsonBody) {
    _headers = curl_slist_append(_headers, "Content-Type: application/json");
    set(CURLOPT_HTTPHEADER, _headers);
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.JsonBody->size()));
    set(CURLOPT_POSTFIELDS, _request.JsonBody->data());
    // Otherwise a redirect would turn it into a GET, which succeeds without delivering anything.
    set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
  }
  return result;
}

std::size_t HttpTransfer::OnBytes(char* bytes, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  const std::size_t length = size * count;
  transfer._isTooLong = transfer._body.size() + length > transfer._request.MaxResponseBytes;
  if (transfer._isTooLong) return CURL_WRITEFUNC_ERROR;
  transfer._body.append(bytes, length);
  return length;
}

HttpResponse HttpTransfer::TakeResponse(CURLcode result) {
  if (_isTooLong) return {.IsNetworkError = true, .Error = "The response is too long"};
  if (result != CURLE_OK) return {.IsNetworkError = true, .Error = curl_easy_strerror(result)};

  long status = 0;
  curl_off_t retryAfter = 0;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(_easy, CURLINFO_RETRY_AFTER, &retryAfter);
  HttpResponse response{.Status = static_cast<int>(status), .RetryAfterSeconds = retryAfter};
  response.IsHttpError = status < 200 || status > 299;
  if (response.IsHttpError)
    response.Error = "HTTP status " + std::to_string(status);
  else
    response.Body = std::move(_body);
  return response;
}

}  // namespace engine
