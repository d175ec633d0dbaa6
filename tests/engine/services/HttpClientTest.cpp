/*
 * Checks how the client reports good, failed, stalled and untrusted exchanges, using a local
 * listener that answers with the request's method followed by its body. Fetch makes a blocking
 * call of the asynchronous Send: it keeps the engine running until the callback, which must come
 * on the sending thread, has stored the reply. The listener holds /stall until the fixture goes,
 * so a test can keep one request open.
 */
#include <future>
#include <thread>

#include "engine/services/HttpClient.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/web/WebListener.h"

namespace engine {
namespace {

class HttpClientTest : public test::EngineTest {
 protected:
  HttpClientTest() { client_.Options().caFile = listener_.CaFile(); }
  // The body runs before the members are destroyed, so a handler held on /stall is let go before
  // the client and then the listener come down.
  ~HttpClientTest() override { release_.set_value(); }

  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> reply;
    client_.Send(std::move(request), [&, main = std::this_thread::get_id()](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      reply = response;
    });
    EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
    return reply.value_or(HttpResponse());
  }
  HttpResponse Get(const std::string& url) { return Fetch({.url = url}); }

  std::promise<void> release_;
  test::WebListener listener_{[released = release_.get_future().share()](const test::WebRequest& request) {
    if (request.path == "/stall") released.wait();
    return test::WebReply{request.method + request.body, request.path == "/missing" ? 404 : 200};
  }};
  HttpClient client_;
};

TEST_F(HttpClientTest, CarriesBinaryBodiesWhileAnotherRequestStalls) {
  client_.Send({.url = listener_.Url("stall")}, [](const HttpResponse&) {});
  const std::string bytes("pic=\0\xFF\r\n&", 9);
  const HttpResponse reply = Fetch({HttpRequest::Method::Post, listener_.Url("echo"), bytes});
  EXPECT_TRUE(reply.succeeded);
  EXPECT_EQ(reply.body, "POST" + bytes);
  EXPECT_EQ(client_.PendingCount(), 1);
}

TEST_F(HttpClientTest, FailsOnAnErrorStatusAnotherSchemeAndATimeOut) {
  const HttpResponse missing = Get(listener_.Url("missing"));
  EXPECT_FALSE(missing.succeeded);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(Get("file://" + listener_.CaFile()).body, "");
  client_.Options().readTimeout = std::chrono::seconds(1);
  EXPECT_FALSE(Get(listener_.Url("stall")).succeeded);
}

TEST_F(HttpClientTest, TellsNothingToAServerItCannotTrust) {
  const std::string port = listener_.Host().substr(listener_.Host().find(':'));
  EXPECT_FALSE(Get("https://localhost" + port + "/wrong-name").succeeded);
  client_.Options().caFile.clear();
  EXPECT_FALSE(Get(listener_.Url("unknown-authority")).succeeded);
  // Both connections fail before a request is sent, so not even the paths reach the listener.
  EXPECT_TRUE(listener_.Requests().empty());
}

}  // namespace
}  // namespace engine
