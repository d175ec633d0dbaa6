// The services that a desktop really has.
#include "framework/platform/DesktopDevice.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "framework/base/Deployment.h"
#include "framework/config/WebApi.h"
#include "framework/platform/DeviceReplies.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWifi = 1;

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

std::string IpAddress() {
  ifaddrs* list = nullptr;
  char text[INET_ADDRSTRLEN] = "127.0.0.1";
  if (getifaddrs(&list) != 0) return text;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
    break;
  }
  freeifaddrs(list);
  return text;
}

// A relative path would be taken from wherever the game was started.
bool IsAbsolute(const std::string& path) { return path.starts_with('/'); }

// The browser gets none of the game's blocked signals, and stays off the console's input and output.
bool SpawnBrowser(std::string url, pid_t& process) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  char program[] = "xdg-open";
  char* const arguments[] = {program, url.data(), nullptr};
  const bool spawned = posix_spawnp(&process, program, &files, &attributes, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  return spawned;
}

}  // namespace

std::string DesktopDevice::Tell(Fact fact) {
  switch (fact) {
    case Fact::Channel:
      return Deployment::Text("app.channel", "desktop");
    case Fact::IpAddress:
      return IpAddress();
    case Fact::OsVersion:
      return std::string("Linux ") + System().release;
    case Fact::Model:
      return std::string("PC ") + System().machine;
    case Fact::LaunchUrl:
      return options_.launchUrl.empty() ? Deployment::Text("app.url") : options_.launchUrl;
    case Fact::Country:
      return Deployment::Text("device.country", "us");
    case Fact::ExternalStorage:
      return engine::Files::Get().WritablePath();
    // No hardware number leaves the machine: the game makes up an identity instead.
    case Fact::Mac:
    case Fact::WifiMac:
    case Fact::Imei:
      break;
  }
  return {};
}

float DesktopDevice::AppVersion() { return std::strtof(Deployment::Text("app.version", "3.98").c_str(), nullptr); }

int DesktopDevice::NetworkType() { return Deployment::Number("device.network", kWifi); }

int DesktopDevice::DeviceClass() { return Deployment::Number("device.class"); }

bool DesktopDevice::CreateFolder(const std::string& path) {
  // Within the player's folder, which is the owner's alone.
  return IsAbsolute(path) && engine::CreatePrivateFolders(path);
}

void DesktopDevice::Delete(const std::string& path) {
  std::error_code error;
  if (IsAbsolute(path)) fs::remove_all(path, error);
  if (error) engine::LogWarning("cannot delete {}: {}", path, error.message());
}

void DesktopDevice::OpenUrl(const std::string& url) {
  // Some addresses come from a server, and the opener would also run files and other programs' schemes.
  if (!url.starts_with("https://") && !url.starts_with("http://"))
    return engine::LogWarning("not a web address: {}", url);
  engine::LogInfo("browser: {}", url);
  if (!options_.mayOpenBrowser) return;
  pid_t process = 0;
  if (!SpawnBrowser(url, process)) return engine::LogWarning("cannot start xdg-open");
  std::thread([process] { waitpid(process, nullptr, 0); }).detach();
}

void DesktopDevice::OpenRating() { OpenUrl(webapi::PageAddress("page.rating", "pages/rating")); }

void DesktopDevice::OpenFeedback(std::uint64_t userId) {
  OpenUrl(fmt::format("{}?uid={}", webapi::PageAddress("page.feedback", "pages/feedback"), userId));
}

void DesktopDevice::CloseWebView() { DeviceReplies::Get().webView.Answer(""); }

void DesktopDevice::Exit() { engine::Director::Get().End(); }
