/*
 * Sets up one curl handle for one request and gathers its reply. The constructor applies every
 * setting, after which the owner drives the handle, curl passes the incoming bytes to Receive, and
 * Finish turns the outcome into a response for the completion. Curl keeps pointers to this object,
 * its body and its header list, so all three must outlive the transfer.
 */
#include "engine/services/HttpTransfer.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxReplyBytes = 256 << 20;

// No proxy can reach this machine's own servers.
std::string HostsWithoutProxy() {
  const char* chosen = std::getenv("no_proxy");
  if (chosen && std::string_view(chosen) == "*") return chosen;
  return std::string("localhost,127.0.0.1,::1,") + (chosen ? chosen : "");
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, const HttpOptions& options, Completion completion)
    : request_(std::move(request)), completion_(std::move(completion)) {
  SetAddress();
  SetOptions(options);
  if (request_.method == HttpRequest::Method::Post) SetBody();
  // Curl must not use signals for its timeouts, as the transfer runs on a worker thread.
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
}

HttpTransfer::~HttpTransfer() {
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

void HttpTransfer::SetAddress() {
  curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(handle_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A secure request is never redirected into the clear.
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
}

void HttpTransfer::SetBody() {
  // The explicit size lets the body hold zero bytes. Curl does not copy the body, which is why the
  // request is kept as a member.
  curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

void HttpTransfer::SetOptions(const HttpOptions& options) {
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeout.count()));
  // Gives up when less than one byte a second arrives over the whole read timeout. A slow but
  // steady reply may take as long as it needs.
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.readTimeout.count()));
  if (options.caFile.empty()) return;
  curl_easy_setopt(handle_, CURLOPT_CAINFO, options.caFile.c_str());
  // Without this, certificates in the system's folder could be accepted besides those in the file.
  curl_easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  std::string& body = static_cast<HttpTransfer*>(transfer)->response_.body;
  // Any return value other than the count makes curl end the transfer with a write error, so a
  // reply above 256 MiB fails.
  if (body.size() + count > kMaxReplyBytes) return 0;
  body.append(bytes, count);
  return count;
}

// Runs once, since it moves the response out. Status 204 succeeds, as 204 / 100 is 2, while 404
// gives the error "status 404". A reply cut off midway keeps its status but fails with curl's own
// message.
void HttpTransfer::Finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  response_.succeeded = result == CURLE_OK && status / 100 == 2;
  if (!response_.succeeded) {
    response_.error = result == CURLE_OK ? "status " + std::to_string(status) : curl_easy_strerror(result);
  }
  completion_(std::move(response_));
}

}  // namespace engine
