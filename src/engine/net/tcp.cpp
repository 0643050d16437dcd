#include "engine/net/tcp.h"

// The fences in the library's reference counts are ones that ThreadSanitizer cannot model.
#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds LongestLinger{200};

std::string TextOf(const asio::error_code& error) { return error ? error.message() : std::string(); }

}  // namespace

// A host lookup takes as long as the name server likes, and none can be cut short. So each runs on a thread
// of its own that nobody waits for, and hands its answer to the socket thread through this, while that still
// runs.
class LookupMailbox {
 public:
  explicit LookupMailbox(asio::io_context& context) : _context(&context) {}

  template <class Handler>
  void Post(Handler handler) {
    const std::scoped_lock lock(_mutex);
    if (_context) asio::post(*_context, std::move(handler));
  }
  void Close() {
    const std::scoped_lock lock(_mutex);
    _context = nullptr;
  }

 private:
  std::mutex _mutex;
  asio::io_context* _context;
};

struct SocketThread::Parts {
  asio::io_context Context;
  asio::executor_work_guard<asio::io_context::executor_type> KeepRunning = asio::make_work_guard(Context);
  std::shared_ptr<LookupMailbox> Lookups = std::make_shared<LookupMailbox>(Context);
  std::thread Thread{[this] { Context.run(); }};
};

SocketThread::SocketThread() : _parts(std::make_unique<Parts>()) {}

SocketThread::~SocketThread() {
  _parts->Lookups->Close();
  _parts->KeepRunning.reset();
  _parts->Thread.join();
}

// Only the socket thread touches the socket. Pending operations keep the stream alive.
class TcpConnection::Stream : public std::enable_shared_from_this<Stream> {
 public:
  Stream(asio::io_context& context, Completion onSent)
      : _context(context), _socket(context), _linger(context), _onSent(std::move(onSent)) {}

  // A lookup that fails ends the attempt as a connect that fails does.
  void LookUpAndConnect(const std::shared_ptr<LookupMailbox>& lookups, const std::string& host, int port,
                        const Completion& onConnected) {
    std::thread([lookups, host, port, stream = weak_from_this(), onConnected] {
      asio::io_context own;
      asio::error_code error;
      const auto addresses =
          tcp::resolver(own).resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
      lookups->Post([stream, addresses, error, host, onConnected] {
        const std::shared_ptr<Stream> self = stream.lock();
        if (!self || self->_isClosing) return;
        if (error || addresses.empty())
          return onConnected(error ? TextOf(error) : "No address is known for " + host);
        self->_socket.async_connect(addresses.begin()->endpoint(),
                                    [self, onConnected](const asio::error_code& failure) {
                                      self->SetUp(!failure);
                                      onConnected(TextOf(failure));
                                    });
      });
    }).detach();
  }

  void Send(std::string message) {
    const std::scoped_lock lock(_mutex);
    if (!_isUp) throw std::runtime_error("The connection is not open");
    if (_waiting.size() == MostWaitingMessages) _waiting.pop_front();
    _waiting.push_back(std::move(message));
    if (!std::exchange(_isWriting, true))
      asio::post(_context, [self = shared_from_this()] { self->WriteNext(); });
  }

  void Close() {
    asio::post(_context, [self = shared_from_this()] {
      self->_isClosing = true;
      if (!self->IsWriting()) return self->ShutDown();
      self->_linger.expires_after(LongestLinger);
      self->_linger.async_wait([self](const asio::error_code&) { self->ShutDown(); });
    });
  }

 private:
  // One write at a time: two at once could interleave their bytes.
  void WriteNext() {
    if (!TakeNext()) {
      if (_isClosing) ShutDown();
      return;
    }
    asio::async_write(_socket, asio::buffer(_outgoing),
                      [self = shared_from_this()](const asio::error_code& error, size_t) {
                        if (error) self->SetUp(false);
                        self->_onSent(TextOf(error));
                        self->WriteNext();
                      });
  }

  bool TakeNext() {
    const std::scoped_lock lock(_mutex);
    _isWriting = _isUp && !_waiting.empty();
    if (!_isWriting) return false;
    _outgoing = std::move(_waiting.front());
    _waiting.pop_front();
    return true;
  }

  void ShutDown() {
    asio::error_code ignored;
    _linger.cancel();
    _socket.shutdown(tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
  }

  void SetUp(bool isUp) {
    const std::scoped_lock lock(_mutex);
    _isUp = isUp;
  }

  bool IsWriting() {
    const std::scoped_lock lock(_mutex);
    return _isWriting;
  }

  asio::io_context& _context;
  tcp::socket _socket;
  asio::steady_timer _linger;
  Completion _onSent;
  std::string _outgoing;
  bool _isClosing = false;

  // Guards the three below, which the sending thread shares.
  std::mutex _mutex;
  std::deque<std::string> _waiting;
  bool _isUp = false;
  bool _isWriting = false;
};

TcpConnection::TcpConnection(SocketThread& thread, const std::string& host, int port, Completion onConnected,
                             Completion onSent)
    : _stream(std::make_shared<Stream>(thread._parts->Context, std::move(onSent))) {
  _stream->LookUpAndConnect(thread._parts->Lookups, host, port, onConnected);
}

TcpConnection::~TcpConnection() { _stream->Close(); }

void TcpConnection::Send(std::string message) { _stream->Send(std::move(message)); }

}  // namespace engine
