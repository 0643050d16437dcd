/*
 * Queues log messages and sends them over one TCP connection at a time, as records that
 * TessikRecord formats. Print flushes the queue at once when connected; otherwise the messages
 * wait until OnSocketConnected flushes them from the socket thread. SetOffline empties the queue,
 * and later messages are ignored until Reconnect clears the flag. The lock is recursive because
 * these methods call one another while holding it.
 */
#include "core/logging/tessik_target.h"

#include <fmt/format.h>

#include <utility>

namespace Core::inline FrameworkHelper {
namespace {

const char* KeyOf(LogKind kind) {
  switch (kind) {
    case LogKind::Log: return "Log";
    case LogKind::Warning: return "Warning";
    // Kinds other than Log and Warning all share this key.
    default: return "Error";
  }
}

}  // namespace

std::string TessikRecord(const LogMessage& log) {
  return fmt::format("<showMessage key='{0}'>{1}</showMessage><EOF>", KeyOf(log.Type), log.Message);
}

TessikTarget::TessikTarget(std::string ip, int port) : _ip(std::move(ip)), _port(port) { Reconnect(); }

std::string TessikTarget::Ip() const {
  const std::scoped_lock lock(_mutex);
  return _ip;
}

void TessikTarget::SetIp(const std::string& ip) {
  const std::scoped_lock lock(_mutex);
  if (ip == _ip && !_offline && Connected()) return;
  _ip = ip;
  Reconnect();
}

bool TessikTarget::Connected() const {
  const std::scoped_lock lock(_mutex);
  return _client && _client->Connected();
}

void TessikTarget::Print(const LogMessage& message) {
  if (_offline) return;
  const std::scoped_lock lock(_mutex);
  // Checked again because SetOffline may have emptied the queue while this thread waited for the
  // lock.
  if (_offline) return;
  if (_queuedMessages.size() == MostQueuedMessages) _queuedMessages.pop_front();
  _queuedMessages.push_back(message);
  FlushQueuedMessages();
}

void TessikTarget::Reconnect() {
  const std::scoped_lock lock(_mutex);
  // Cleared first, or Connect would return early while an older attempt is still pending.
  _connecting = false;
  _offline = false;
  Connect();
}

void TessikTarget::CloseConnection() {
  const std::scoped_lock lock(_mutex);
  ++_clientNumber;
  if (const auto client = std::move(_client)) client->Close();
}

void TessikTarget::Connect() {
  if (_ip.empty() || _port == 0) return SetOffline();
  if (std::exchange(_connecting, true)) return;
  try {
    CloseConnection();
    _client = std::make_unique<AsyncSocketClient>(_sockets, _ip, _port);
    _client->Connect([this, clientNumber = _clientNumber] { OnSocketConnected(clientNumber); });
  } catch (const std::exception&) {
    SetOffline();
  }
}

void TessikTarget::OnSocketConnected(unsigned clientNumber) {
  const std::scoped_lock lock(_mutex);
  // The first client carries number 1. If SetIp replaces it, the number becomes 2, and a late
  // completion with 1 must not touch the new attempt.
  if (clientNumber != _clientNumber) return;
  _connecting = false;
  _offline = false;
  try {
    FlushQueuedMessages();
  } catch (const std::exception&) {
    SetOffline();
  }
}

void TessikTarget::FlushQueuedMessages() {
  if (_connecting || !Connected()) return;
  try {
    for (const LogMessage& message : _queuedMessages) Send(message);
    _queuedMessages.clear();
  } catch (const std::exception&) {
    // The queue stays whole, and goes out over the new connection.
    Reconnect();
  }
}

void TessikTarget::SetOffline() {
  _connecting = false;
  _offline = true;
  _queuedMessages.clear();
  CloseConnection();
}

}  // namespace Core::inline FrameworkHelper
