#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds resources by name along an ordered list of folders, and knows the one folder the program may write to.
// Nothing is cached, so a file that appears in an earlier folder wins at once. Safe on any thread.
class Files {
 public:
  enum class Order { First, Last };

  static Files& Get();

  // The packaged resource tree. It becomes the only search path.
  void SetResourceRoot(std::string_view folder);
  // Absolute, ending in "/".
  std::string ResourceRoot() const;

  // Creates the folder. False when that fails.
  bool SetWritablePath(std::string_view folder);
  // Absolute, ending in "/". Empty until it is set.
  std::string WritablePath() const;

  // A relative folder lies under the resource root. One that is already listed moves to its new place.
  void AddSearchPath(std::string_view folder, Order order = Order::Last);
  std::vector<std::string> SearchPaths() const;

  // The full path of the first regular file of that name, or an empty text. An absolute name stands for itself.
  std::string Find(std::string_view name) const;
  bool Exists(std::string_view name) const { return !Find(name).empty(); }
  // The file's bytes, or nothing when it is missing or unreadable.
  std::optional<std::string> Read(std::string_view name) const;

  // The name of `file` in the folder of `neighbour`: ("a/b.plist", "c.png") gives "a/c.png".
  static std::string Beside(std::string_view neighbour, std::string_view file);

 private:
  mutable std::mutex mutex_;
  std::string resourceRoot_;
  std::string writablePath_;
  std::vector<std::string> searchPaths_;
};

}  // namespace engine
