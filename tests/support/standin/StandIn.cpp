/*
 * Drives the servers' process as a strict dialogue by lines: one command out, one answer back.
 * Start waits for the ready line, after which Setting, LoginPort and Web can work from client.ini.
 * Control carries the requests, and CreateAccount, Books, Journal, Cut and Inject each format a
 * command for it and convert the JSON answer. An answer is matched to its command by order alone,
 * so calls must not overlap.
 */
#include "tests/support/standin/StandIn.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <json/reader.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "framework/base/Deployment.h"
#include "framework/base/Md5.h"
#include "framework/codec/Base64.h"
#include "tests/support/Memory.h"

namespace test {
namespace {

// libcurl takes a return value other than the number of bytes it passed as a write error and ends
// the transfer. The unnamed parameter, the element size, is always 1, so count alone is that
// number.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  return count;
}

}  // namespace

std::string JournalLine(std::string_view server, MPMSG::MsgId id) {
  return fmt::format("{} {}", server, static_cast<std::uint32_t>(id));
}

StandIn::~StandIn() { Stop(); }

void StandIn::Start() {
  process_.emplace(std::vector<std::string>{ProgramPath("pelmora-standin"), "--data", Folder(), "--controls"});
  // Output that ends before any line is an empty optional, which also differs from "ready".
  if (process_->ReadLine() != "ready") throw std::runtime_error("the stand-in did not start: " + process_->Log());
}

void StandIn::Stop() {
  // The reset below empties process_, so a test may call Stop itself and the destructor then does
  // nothing.
  if (!process_) return;
  process_->Signal(SIGTERM);
  // The destructor comes through here, where a throw would end the program; EXPECT_EQ records the
  // failure and goes on to the reset.
  EXPECT_EQ(process_->Wait(), 0) << process_->Log();
  process_.reset();
}

void StandIn::Deploy() const {
  if (const auto fault = Deployment::LoadFile(ClientConfig())) throw std::runtime_error(*fault);
}

std::string StandIn::Setting(std::string_view key) const {
  const std::string start = fmt::format("{} = ", key);
  std::ifstream file(ClientConfig());
  for (std::string line; std::getline(file, line);) {
    // Matches the whole key from the start of the line, so "web.ca" does not pick up "web.cache =
    // x". The file is read afresh at each call, which is how the ports of a restarted process are
    // found.
    if (line.starts_with(start)) return line.substr(start.size());
  }
  throw std::runtime_error("client.ini lacks " + start);
}

std::uint16_t StandIn::LoginPort() const {
  const std::string address = Setting("login.hosts");
  return static_cast<std::uint16_t>(std::stoi(address.substr(address.find(':') + 1)));
}

Json::Value StandIn::Control(std::string_view command) {
  std::string line(command);
  // A command is one line. A preset written over several lines would otherwise be taken as several
  // commands, and each later answer would be read for the wrong one.
  std::ranges::replace(line, '\n', ' ');
  process_->WriteLine(line);
  const std::string answer = process_->ReadLine().value_or("the stand-in has ended");
  if (!answer.starts_with("ok")) throw std::runtime_error(fmt::format("{}: {}\n{}", line, answer, process_->Log()));
  Json::Value value;
  // A bare "ok" leaves the value null. From "ok 7" the first two characters are dropped and the
  // JSON reader skips the space, giving 7.
  if (answer != "ok") std::istringstream(answer.substr(2)) >> value;
  return value;
}

StandIn::Account StandIn::CreateAccount(std::string_view name, std::string_view preset) {
  const std::string digest = Md5Hex(kPassword);
  const MPMSG::UserId id = Control(fmt::format("create {} {}", name, digest)).asUInt64();
  Books(id, preset);
  return {id, std::string(name), digest};
}

Json::Value StandIn::Books(MPMSG::UserId user, std::string_view change) {
  return Control(fmt::format("account {} {}", user, change));
}

std::vector<std::string> StandIn::Journal() {
  std::vector<std::string> lines;
  for (const Json::Value& line : Control("journal")) lines.push_back(line.asString());
  return lines;
}

bool StandIn::HasHad(std::string_view line, Mark since) {
  const std::vector<std::string> journal = Journal();
  // A journal shorter than the mark was begun anew, so all of it counts: with a mark of 12 and 5
  // lines now, the search starts at 0. With 12 lines it starts at the end and finds nothing.
  const std::size_t from = since.lines <= journal.size() ? since.lines : 0;
  return std::find(journal.begin() + static_cast<std::ptrdiff_t>(from), journal.end(), line) != journal.end();
}

int StandIn::Cut(MPMSG::UserId user, std::string_view server) {
  return Control(fmt::format("cut {} {}", user, server)).asInt();
}

int StandIn::Inject(MPMSG::UserId user, std::string_view server, wire::ByteView message) {
  // The raw bytes could hold a newline, which Control would turn into a space; Base64 carries them
  // through a line of text unchanged.
  return Control(fmt::format("send {} {} {}", user, server, codec::EncodeBase64(wire::AsText(message)))).asInt();
}

double StandIn::Mebibytes(std::string_view figure) const {
  const double mebibytes = StatusMebibytes(ProcessId(), figure);
  if (mebibytes < 0) throw std::runtime_error(fmt::format("no {} of the stand-in's process", figure));
  return mebibytes;
}

StandIn::WebAnswer StandIn::Web(std::string_view path, const std::optional<std::string>& form) const {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  WebAnswer answer;
  // libcurl copies string options such as this one, so the temporary may go at the end of the
  // statement.
  curl_easy_setopt(curl.get(), CURLOPT_URL, fmt::format("https://{}/{}", Setting("web.host"), path).c_str());
  curl_easy_setopt(curl.get(), CURLOPT_CAINFO, Setting("web.ca").c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
  // Without this libcurl resolves "/../" and "/./" itself, and the server would not see such a
  // path as the test wrote it.
  curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
  if (form) {
    // With the size given, a zero byte inside the form does not end it. The form's bytes are not
    // copied, unlike the strings above, so they must last until the transfer is over.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(form->size()));
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, form->data());
  }
  // Only a failed transfer throws; a reply such as 404 is returned with its status and body.
  if (const CURLcode fault = curl_easy_perform(curl.get())) throw std::runtime_error(curl_easy_strerror(fault));
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
  curl_off_t sent = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
  answer.sent = sent;
  return answer;
}

}  // namespace test
