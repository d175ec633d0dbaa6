/*
 * Sends web requests from the main thread and runs them on one worker thread through a curl multi
 * handle. A callback stays on the main thread under a number, and only that number travels with
 * the transfer. When the transfer ends, the worker posts the reply to the main thread, where the
 * number finds the callback again. The mutex guards just the queue of transfers that wait to be
 * started.
 */
#include "engine/services/HttpClient.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/OutsideWork.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/HttpTransfer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Lets the last statistics of a run get out.
constexpr auto kClosingGrace = std::chrono::milliseconds(500);
constexpr int kIdlePollMs = 1000;
constexpr int kClosingPollMs = 20;

}  // namespace

class HttpClient::Worker {
 public:
  Worker() {
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
  }

  // The thread is joined first, so nothing else touches the map or the multi handle below.
  // Transfers that did not end in time leave the multi handle before they free their own.
  ~Worker() {
    closing_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
    running_.clear();
    curl_multi_cleanup(multi_);
  }

  void Add(std::unique_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
  }

 private:
  void Run() {
    while (!closing_) Step(kIdlePollMs);
    StartWaiting();
    const auto deadline = Clock::now() + kClosingGrace;
    while (!running_.empty() && Clock::now() < deadline) Step(kClosingPollMs);
  }

  void Step(int pollMs) {
    StartWaiting();
    int active = 0;
    curl_multi_perform(multi_, &active);
    FinishCompleted();
    // An Add that comes after StartWaiting wakes this poll, so its request does not wait out the
    // full second.
    curl_multi_poll(multi_, nullptr, 0, pollMs, nullptr);
  }

  void StartWaiting() {
    const std::scoped_lock lock(mutex_);
    for (auto& transfer : std::exchange(waiting_, {})) {
      CURL* handle = transfer->Handle();
      if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
        running_.emplace(handle, std::move(transfer));
      } else {
        transfer->Finish(CURLE_FAILED_INIT);
      }
    }
  }

  void FinishCompleted() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      // The extracted node keeps the transfer alive until its handle is removed. The result is
      // read before that, since the removal makes the message invalid.
      const auto entry = running_.extract(message->easy_handle);
      if (!closing_) entry.mapped()->Finish(message->data.result);
      curl_multi_remove_handle(multi_, entry.key());
    }
  }

  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<HttpTransfer>> waiting_;
  std::map<CURL*, std::unique_ptr<HttpTransfer>> running_;  // The worker's alone.
  std::atomic<bool> closing_ = false;
  std::thread thread_;
};

HttpClient& HttpClient::Get() {
  static HttpClient client;
  return client;
}

// Done here, so that the TLS library's clean-up at exit comes after the shared client's.
HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() = default;

// The worker goes first, with its closing grace. Replacing the map then lets the old one die, so
// replies already posted find no callback.
void HttpClient::Close() {
  worker_.reset();
  callbacks_ = std::make_shared<Callbacks>();
}

void HttpClient::Send(HttpRequest request, Callback callback) {
  const std::uint64_t id = ++lastId_;
  callbacks_->emplace(id, [awaited = OutsideWork(), callback = std::move(callback)](auto& reply) { callback(reply); });
  auto completion = [id, weak = std::weak_ptr(callbacks_)](HttpResponse response) {
    PostToMainThread([id, weak, response = std::move(response)] {
      // The entry leaves the map before its callback runs, so it no longer counts as pending, and
      // the callback may itself call Send or Close.
      if (const auto callbacks = weak.lock()) callbacks->extract(id).mapped()(response);
    });
  };
  if (!worker_) worker_ = std::make_unique<Worker>();
  worker_->Add(std::make_unique<HttpTransfer>(std::move(request), options_, std::move(completion)));
}

}  // namespace engine
