#include "core/logging/async_socket_client.h"

#include "core/logging/core_logger.h"

namespace Core::inline FrameworkHelper {
namespace {

constexpr std::chrono::milliseconds LongestConnectWait{1000};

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
  _changed.notify_all();
}

void OneWaySignal::Wait(std::chrono::milliseconds longest) {
  std::unique_lock lock(_mutex);
  _changed.wait_for(lock, longest, [this] { return _isSet; });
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
    _client.emplace(_context.Thread, _ip, _port, connectCallback, sendCallback);
    _context.connectDone.Wait(LongestConnectWait);
  } catch (const std::exception& failure) {
    CoreLogger::Log(failure.what());
  }
}

void AsyncSocketClient::Send(std::string_view data) { Require(_client, "a connection").Send(ToAscii(data)); }

}  // namespace Core::inline FrameworkHelper
