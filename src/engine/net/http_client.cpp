/*
 * Runs curl transfers on one background thread, which the first Send starts. A job passes under
 * the mutex from _incoming to _running, which belongs to the worker thread, and Finish passes its
 * response to a completion wrapped for the main thread. _unfinished counts jobs from Send to
 * Finish, and WaitUntilIdle waits for it to reach 0. Closing drops the remaining jobs without an
 * answer.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/net/http_transfer.h"
#include "engine/scene/handle.h"
#include "engine/scene/main_thread.h"

namespace engine {

// The thread that drives the transfers. Name lookups and TLS handshakes take many milliseconds inside curl,
// which is why the frame loop does not poll it.
class HttpClient::Worker : public Object {
 public:
  Worker() {
    // A static local, so curl's global set-up runs once in the process, however many workers there
    // are.
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = startUp == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi) throw std::runtime_error("The HTTP client cannot start");
    // Started last, because Run uses _multi at once.
    _thread = std::thread([this] { Run(); });
  }

  ~Worker() override {
    {
      const std::lock_guard lock(_mutex);
      _isClosing = true;
    }
    // Without this the thread could sleep in its poll for up to a minute before it saw the flag.
    // The join must come before the cleanup, since Run still uses _multi.
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
  }

  void Send(HttpRequest request, Completion done) {
    // Building the job in a list of its own keeps that work outside the lock. The splice then
    // moves the node, so the transfer, which cannot be copied, keeps its address.
    std::list<Job> job;
    job.emplace_back(std::move(request));
    if (done) job.back().Answer = OnMainThread(std::move(done));
    {
      const std::lock_guard lock(_mutex);
      _incoming.splice(_incoming.end(), job);
      ++_unfinished;
    }
    curl_multi_wakeup(_multi);
  }

  void WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    _finished.wait_for(lock, limit, [this] { return _unfinished == 0; });
  }

 private:
  struct Job {
    explicit Job(HttpRequest request) : Transfer(std::move(request)) {}

    HttpTransfer Transfer;
    Completion Answer;
  };
  using Jobs = std::list<Job>;

  Completion OnMainThread(Completion done) {
    // The worker thread calls this function, which only posts the answer. The handle is tested on
    // the main thread just before `done` runs, so a completion is dropped once the worker is gone.
    return [done = std::move(done), worker = Handle(this),
            ticket = Continuation()](HttpResponse answer) mutable {
      ticket.Post([done = std::move(done), worker, answer = std::move(answer)]() mutable {
        if (worker) done(std::move(answer));
      });
    };
  }

  void Run() {
    constexpr int LongestSleepMilliseconds = 60'000;
    while (StartIncoming()) {
      int stillRunning = 0;
      curl_multi_perform(_multi, &stillRunning);
      FinishEnded();
      curl_multi_poll(_multi, nullptr, 0, LongestSleepMilliseconds, nullptr);
    }
    // A handle must leave the multi handle before the job's destructor frees it.
    for (Job& job : _running) curl_multi_remove_handle(_multi, job.Transfer.Easy());
    _running.clear();
  }

  // Answers false when the client closes.
  bool StartIncoming() {
    Jobs incoming;
    {
      const std::lock_guard lock(_mutex);
      if (_isClosing) return false;
      incoming.swap(_incoming);
    }
    while (!incoming.empty()) {
      const auto job = incoming.begin();
      // The job joins _running before it is prepared, because Finish erases from that list even
      // when the start fails. The splice keeps the iterator valid.
      _running.splice(_running.end(), incoming, job);
      CURLcode result = job->Transfer.Prepare();
      if (result == CURLE_OK && curl_multi_add_handle(_multi, job->Transfer.Easy()) != CURLM_OK)
        result = CURLE_FAILED_INIT;
      if (result != CURLE_OK) Finish(job, result);
    }
    return true;
  }

  void FinishEnded() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Removing the handle invalidates the message.
      const CURLcode result = message->data.result;
      CURL* easy = message->easy_handle;
      curl_multi_remove_handle(_multi, easy);
      Finish(std::ranges::find(_running, easy, [](const Job& job) { return job.Transfer.Easy(); }), result);
    }
  }

  void Finish(Jobs::iterator job, CURLcode result) {
    // The answer is posted before the count falls, so being idle means that answers are posted,
    // not that completions have run.
    if (job->Answer) job->Answer(job->Transfer.TakeResponse(result));
    _running.erase(job);
    const std::lock_guard lock(_mutex);
    --_unfinished;
    _finished.notify_all();
  }

  CURLM* _multi = nullptr;
  Jobs _running;  // The worker thread's own.

  std::mutex _mutex;  // Guards the next three.
  Jobs _incoming;
  int _unfinished = 0;
  bool _isClosing = false;
  std::condition_variable _finished;
  std::thread _thread;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Completion done) {
  if (!_worker) _worker = std::make_unique<Worker>();
  _worker->Send(std::move(request), std::move(done));
}

void HttpClient::WaitUntilIdle(std::chrono::milliseconds limit) {
  // Without a worker nothing was ever sent, so there is nothing to wait for.
  if (_worker) _worker->WaitUntilIdle(limit);
}

}  // namespace engine
