#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/OutsideWork.h"
#include "engine/render/Image.h"

namespace engine {

// Decodes picture files on a thread of its own, in the order asked. Destroying it drops the answers still due.
class PictureLoader {
 public:
  // Called on the main thread, with nothing when the file is missing or corrupt.
  using Receiver = std::function<void(std::optional<Image>)>;

  PictureLoader();
  ~PictureLoader();

  void Load(std::string file, Receiver receive);

 private:
  struct Request {
    Receiver receive;
    OutsideWork awaited;
  };

  void Work();
  std::optional<std::string> WaitForFile();

  // Main thread only, so that what a receiver captured never meets the worker.
  std::shared_ptr<std::deque<Request>> requests_ = std::make_shared<std::deque<Request>>();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> files_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
