/*
 * Runs an httplib server on its own thread and answers from lists of replies that the test sets by
 * path. Each request is first recorded and matched to a reply under the mutex, then sent without
 * it, in the manner that the reply asks for. The test's calls take the same mutex, so replies can
 * be changed and requests read while the server runs.
 */
#include "support/web_server.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace support {

using namespace std::chrono_literals;

struct WebServer::Parts {
  Parts(std::unique_ptr<httplib::Server> server, const std::string& scheme) : Server(std::move(server)) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      Send(Receive(request), response);
    };
    // One request per connection, so an idle client does not keep a pool thread busy.
    Server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // A held, slow or endless reply occupies its thread for as long as it lasts; with ten threads,
    // other requests are still answered meanwhile.
    Server->new_task_queue = [] { return new httplib::ThreadPool(10); };
    // Binding comes before the thread starts, so the address is complete before anyone can ask for
    // it.
    Address = scheme + "://127.0.0.1:" + std::to_string(Server->bind_to_any_port("127.0.0.1"));
    Listener = std::thread([this] { Server->listen_after_bind(); });
    while (!Server->is_running()) std::this_thread::yield();
  }

  ~Parts() {
    // This has to come first: a handler still waiting on a held reply would otherwise never
    // return, and the join would wait for it for ever.
    IsReleased = true;
    Server->stop();
    Listener.join();
  }

  Reply Receive(const httplib::Request& request) {
    const std::lock_guard lock(Mutex);
    Requests.push_back(request.path);
    if (request.method == "POST") Bodies.push_back(request.body);
    std::vector<Reply>& replies = Replies[request.path];
    if (replies.empty()) return {.Status = 404};
    Reply reply = replies.front();
    // The last reply is never removed. With replies A and B, three requests get A, B and B.
    if (replies.size() > 1) replies.erase(replies.begin());
    return reply;
  }

  void Send(const Reply& reply, httplib::Response& response) const {
    constexpr char Type[] = "application/octet-stream";
    while (reply.Manner == Manner::Held && !IsReleased) std::this_thread::sleep_for(1ms);
    response.status = reply.Status;
    for (const auto& [name, value] : reply.Headers) response.set_header(name, value);

    if (reply.Manner == Manner::Endless) {
      // Each call writes another 64 KiB of spaces and never signals an end, so the body stops only
      // when a write fails or the server stops.
      response.set_chunked_content_provider(Type, [block = std::string(1 << 16, ' ')](size_t, auto& sink) {
        return sink.write(block.data(), block.size());
      });
    } else if (reply.Manner == Manner::Slow || reply.Manner == Manner::CutOff) {
      // The reply is captured by copy, because httplib calls the provider after this method has
      // returned.
      response.set_content_provider(reply.Body.size(), Type, [reply](size_t offset, size_t, auto& sink) {
        // For a body of 10 bytes the first call sends 5. The next comes with offset 5 and answers
        // false, which makes httplib give up the connection with the promised length unmet.
        if (reply.Manner == Manner::CutOff)
          return offset == 0 && sink.write(reply.Body.data(), reply.Body.size() / 2);
        std::this_thread::sleep_for(100ms);
        return sink.write(&reply.Body[offset], 1);
      });
    } else {
      response.set_content(reply.Body, Type);
    }
  }

  std::unique_ptr<httplib::Server> Server;
  std::string Address;
  std::thread Listener;
  std::atomic<bool> IsReleased = false;

  std::mutex Mutex;  // Guards the rest.
  std::map<std::string, std::vector<Reply>> Replies;
  std::vector<std::string> Requests;
  std::vector<std::string> Bodies;
};

WebServer::WebServer() : _parts(std::make_unique<Parts>(std::make_unique<httplib::Server>(), "http")) {}

WebServer::WebServer(const std::string& certificate, const std::string& key)
    : _parts(std::make_unique<Parts>(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()),
                                     "https")) {}

// Defined here, where Parts is a complete type, as the unique_ptr needs in order to delete it.
WebServer::~WebServer() = default;

// Free ports are handed out far above this one, so no other test's server can be on it.
std::string WebServer::DeadUrl() { return "http://127.0.0.1:1"; }

std::string WebServer::Url(const std::string& path) const { return _parts->Address + path; }

void WebServer::Serve(const std::string& path, std::vector<Reply> replies) {
  const std::lock_guard lock(_parts->Mutex);
  // Replaces whatever was left of an earlier list for this path; the recorded requests stay.
  _parts->Replies[path] = std::move(replies);
}

void WebServer::Release() { _parts->IsReleased = true; }

std::vector<std::string> WebServer::Requests() const {
  const std::lock_guard lock(_parts->Mutex);
  return _parts->Requests;
}

std::vector<std::string> WebServer::PostedBodies() const {
  const std::lock_guard lock(_parts->Mutex);
  return _parts->Bodies;
}

}  // namespace support
