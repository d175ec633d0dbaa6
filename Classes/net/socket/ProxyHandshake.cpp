#include "net/socket/ProxyHandshake.h"

#include <strings.h>

#include <string>

#include "framework/codec/Base64.h"
#include "net/socket/CNcSocket.h"

namespace NCLIB {
namespace {

using namespace std::string_literals;

constexpr std::size_t kLongestHttpLogin = 768;
constexpr std::size_t kLongestHttpReply = 2047;
constexpr std::size_t kLongestSocksText = 255;

// SOCKS 5 is RFC 1928, its login RFC 1929.
constexpr char kSocksVersion = 5;
constexpr char kSocksNoLogin = 0;
constexpr char kSocksUserAndPassword = 2;
constexpr char kSocksSuccess = 0;
constexpr char kSocksNamedAddress = 3;
constexpr char kSocksIPv6Address = 4;

struct ProxyLine {
  CNcSocket& socket;
  const Deadline& deadline;

  bool Write(const std::string& bytes) const {
    const int size = static_cast<int>(bytes.size());
    return socket.SendTimeout(bytes.data(), size, deadline.Left()) == size;
  }

  // Exactly `size` bytes, or none.
  std::string Read(int size) const {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    return socket.ReceiveTimeout(bytes.data(), size, deadline.Left(), true) == size ? bytes : "";
  }

  std::string Ask(const std::string& bytes, int replySize) const { return Write(bytes) ? Read(replySize) : ""; }
};

bool StartsWithAnyCase(const std::string& text, std::string_view start) {
  return strncasecmp(text.c_str(), start.data(), start.size()) == 0;
}

std::string ReadHttpHead(const ProxyLine& line) {
  std::string head;
  while (!head.ends_with("\r\n\r\n") && !head.ends_with("\n\n")) {
    const std::string byte = line.Read(1);
    if (byte.empty() || head.size() == kLongestHttpReply) return "";
    head += byte;
  }
  return head;
}

bool OpenHttpTunnel(CNcSocket& socket, const TunnelRequest& request, const Deadline& deadline) {
  const std::string login = std::string(request.user) + ":" + std::string(request.password);
  if (login.size() >= kLongestHttpLogin || request.host.find_first_of("\r\n ") != std::string_view::npos) return false;
  std::string text = "CONNECT " + std::string(request.host) + ":" + std::to_string(request.port) + " HTTP/1.0\r\n";
  if (request.HasLogin()) text += "Proxy-Authorization: Basic " + codec::EncodeBase64(login) + "\r\n";
  const ProxyLine line{socket, deadline};
  const std::string reply = line.Write(text + "\r\n") ? ReadHttpHead(line) : "";
  return StartsWithAnyCase(reply, "HTTP/1.0 200") || StartsWithAnyCase(reply, "HTTP/1.1 200");
}

std::string Counted(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }

bool LogInToSocks(const ProxyLine& line, const TunnelRequest& request) {
  const std::string choice = line.Ask(request.HasLogin() ? "\5\2\0\2"s : "\5\1\0"s, 2);
  if (choice.empty() || choice[0] != kSocksVersion) return false;
  if (choice[1] != kSocksUserAndPassword) return choice[1] == kSocksNoLogin;
  const std::string verdict = line.Ask("\1" + Counted(request.user) + Counted(request.password), 2);
  return !verdict.empty() && verdict[1] == kSocksSuccess;
}

// What follows the first five bytes of the reply: the rest of the bound address, and its port.
int RestOfSocksReply(const std::string& head) {
  if (head[3] == kSocksNamedAddress) return static_cast<unsigned char>(head[4]) + 2;
  return (head[3] == kSocksIPv6Address ? 16 : 4) - 1 + 2;
}

bool OpenSocksTunnel(CNcSocket& socket, const TunnelRequest& request, const Deadline& deadline) {
  for (const std::string_view text : {request.host, request.user, request.password}) {
    if (text.size() > kLongestSocksText) return false;
  }
  const ProxyLine line{socket, deadline};
  if (!LogInToSocks(line, request)) return false;
  const std::string port{static_cast<char>(request.port >> 8), static_cast<char>(request.port)};
  const std::string head = line.Ask("\5\1\0\3"s + Counted(request.host) + port, 5);
  if (head.empty() || head[0] != kSocksVersion || head[1] != kSocksSuccess) return false;
  return !line.Read(RestOfSocksReply(head)).empty();
}

}  // namespace

ProxyHandshake FindProxyHandshake(const char* type) {
  if (!type) return nullptr;
  if (strcasecmp(type, "HTTP") == 0 || strcasecmp(type, "HTTPS") == 0) return OpenHttpTunnel;
  return strcasecmp(type, "SOCKS5") == 0 ? OpenSocksTunnel : nullptr;
}

}  // namespace NCLIB
