#include "core/logging/async_socket_client.h"

#include "core/logging/core_logger.h"

namespace Core::inline FrameworkHelper {
namespace {

std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  ascii.reserve(utf8.size());
  bool isInCharacter = false;
  for (const unsigned char byte : utf8) {
    const bool continuesCharacter = isInCharacter && (byte & 0xC0) == 0x80;
    isInCharacter = byte >= 0x80;
    if (!continuesCharacter) ascii += isInCharacter ? '?' : static_cast<char>(byte);
  }
  return ascii;
}

}  // namespace

void OneWaySignal::Set() {
  const std::scoped_lock lock(_mutex);
  _isSet = true;
}

bool OneWaySignal::IsSet() {
  const std::scoped_lock lock(_mutex);
  return _isSet;
}

void AsyncSocketClient::Connect(std::function<void()> onConnected) {
  const auto connectCallback = [&context = _context, connected = _connected,
                                onConnected = std::move(onConnected)](const std::string& failure) {
    if (failure.empty()) {
      *connected = true;
      // First, because the thread that waits for it holds the lock that `onConnected` needs.
      context.connectDone.Set();
    } else {
      CoreLogger::Log(failure);
    }
    onConnected();
  };
  const auto sendCallback = [&context = _context](const std::string& failure) {
    if (failure.empty()) {
      context.sendDone.Set();
    } else {
      CoreLogger::Log(failure);
    }
  };

  try {
    // Nothing waits for the answer: the lookup and the connect may take as long as the network likes, and the
    // caller is the game's frame. Messages wait in the sink's queue meanwhile.
    _client.emplace(_context.Thread, _ip, _port, connectCallback, sendCallback);
  } catch (const std::exception& failure) {
    CoreLogger::Log(failure.what());
  }
}

void AsyncSocketClient::Send(std::string_view data) { Require(_client, "a connection").Send(ToAscii(data)); }

}  // namespace Core::inline FrameworkHelper
