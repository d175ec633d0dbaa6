#include "standin/core/Loop.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <condition_variable>
#include <list>

#include "net/socket/stream/PackageSplitter.h"
#include "standin/core/Budget.h"

namespace standin {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kHeartBeatPeriod = 20s;
constexpr std::size_t kMostUnsentBytes = 16 << 20;
constexpr std::size_t kFirstBuffer = 4 << 10;
// Every client may hold its first buffer. What the buffers hold beyond it comes out of budgets that all clients share,
// and a client whose buffer would grow past what is left is cut: the others keep what they hold.
//
// Until a client has sent one message that its server took, its buffer grows to this much at most, out of a budget of
// its own for all such clients. A login's first message is far smaller.
constexpr std::size_t kMostUnprovenBytes = 64 << 10;
constexpr std::size_t kUnprovenBudget = 8 << 20;
// The largest message that a client sends is a list of its social friends: five thousand of them take 250 KB.
constexpr std::size_t kMostMessageBytes = 1 << 20;
constexpr std::size_t kBufferBudget = 16 << 20;
// How long an acceptor waits after a failed accept, as when the process has no descriptor left, before it tries again.
constexpr auto kAcceptPause = 100ms;

SharedBudget grownBytes(kBufferBudget);
SharedBudget unprovenBytes(kUnprovenBudget);

// Kept alive by its pending operations.
class TcpConnection final : public Connection, public std::enable_shared_from_this<TcpConnection> {
 public:
  explicit TcpConnection(tcp::socket socket) : socket_(std::move(socket)), heartBeat_(socket_.get_executor()) {
    received_.SetLargest(kMostUnprovenBytes);
  }

  void Start(const Loop::SessionFactory& makeSession) {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    session_ = makeSession(*this);
    Read();
    Beat();
  }

  void SendBytes(wire::ByteView message) override {
    NCLIB::CNcPackage package;
    if (closing_ || !package.Package(message.data(), static_cast<std::uint32_t>(message.size()))) return;
    wire::AppendBytes(queued_, package.Bytes());
    if (queued_.size() > kMostUnsentBytes) return Cut();
    if (writing_.empty()) Write();
  }

  void Close() override {
    closing_ = true;
    if (writing_.empty()) Cut();
  }

  void Cut() override {
    closing_ = true;
    if (!socket_.is_open()) return;
    asio::error_code ignored;
    socket_.close(ignored);
    heartBeat_.cancel();
    // The others may have what the buffer held at once. Its memory goes when no read is under way into it.
    grown_.Release();
    unproven_.Release();
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->session_->OnClosed(); });
  }

 private:
  void Read() {
    if (!socket_.is_open()) return received_.Clear();
    const auto space = received_.FreeSpace();
    if (space.empty() || !Budget()) {
      Cut();
      return received_.Clear();
    }
    socket_.async_read_some(asio::buffer(space.data(), space.size()),
                            [self = shared_from_this()](asio::error_code error, std::size_t count) {
                              if (error || !self->Deliver(count)) self->Cut();
                              self->Read();
                            });
  }

  bool Deliver(std::size_t count) {
    using Result = NCLIB::PackageSplitter::Result;
    received_.Received(count);
    for (NCLIB::CNcPackage package;;) {
      const Result result = received_.Next(package);
      if (result != Result::Package) return result == Result::NeedMore;
      if (package.Bytes().size() < MPMSG::kHeadSize) return false;
      if (closing_) continue;
      if (!session_->OnMessage(package.Bytes())) return false;
      heard_ = true;
      Prove();
    }
  }

  void Write() {
    writing_ = std::exchange(queued_, {});
    asio::async_write(socket_, asio::buffer(writing_),
                      [self = shared_from_this()](asio::error_code error, std::size_t) {
                        self->writing_.clear();
                        if (!error && !self->queued_.empty()) return self->Write();
                        if (error || self->closing_) self->Cut();
                      });
  }

  // A client speaks first and at once, so one that has not by the first beat is sending garbage.
  void Beat() {
    heartBeat_.expires_after(kHeartBeatPeriod);
    heartBeat_.async_wait([self = shared_from_this()](asio::error_code error) {
      if (error || !self->heard_ || self->closing_) return self->Cut();
      self->SendBytes({});
      self->Beat();
    });
  }

  // Counts what the buffer holds beyond the first against the budget of all clients and, while the client has not been
  // heard yet, against that of all such clients.
  bool Budget() {
    const std::size_t capacity = received_.Capacity();
    const std::size_t grown = capacity > kFirstBuffer ? capacity - kFirstBuffer : 0;
    return grown_.Hold(grown) && (heard_ || unproven_.Hold(grown));
  }

  void Prove() {
    unproven_.Release();
    received_.SetLargest(kMostMessageBytes);
  }

  tcp::socket socket_;
  asio::steady_timer heartBeat_;
  std::unique_ptr<Session> session_;
  NCLIB::PackageSplitter received_;
  wire::Bytes writing_;
  wire::Bytes queued_;
  bool heard_ = false;
  bool closing_ = false;
  BudgetShare grown_{grownBytes};
  BudgetShare unproven_{unprovenBytes};
};

struct Listener {
  Listener(asio::io_context& io, const tcp::endpoint& endpoint) : acceptor(io, endpoint), pause(io) {}

  tcp::acceptor acceptor;
  asio::steady_timer pause;
};

void Accept(Listener& listener, const Loop::SessionFactory& makeSession) {
  listener.acceptor.async_accept([&listener, makeSession](asio::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (!error) {
      std::make_shared<TcpConnection>(std::move(socket))->Start(makeSession);
      return Accept(listener, makeSession);
    }
    // The waiting connection stays queued, so trying again at once would only fail again, as fast as it can.
    listener.pause.expires_after(kAcceptPause);
    listener.pause.async_wait([&listener, makeSession](asio::error_code waited) {
      if (!waited) Accept(listener, makeSession);
    });
  });
}

}  // namespace

struct Loop::Impl {
  asio::io_context io;
  asio::signal_set signals{io, SIGTERM, SIGINT};
  std::list<Listener> listeners;

  std::mutex callMutex;
  std::condition_variable callEnded;
  bool stopped = false;

  void ReleaseCallers() {
    const std::scoped_lock lock(callMutex);
    stopped = true;
    callEnded.notify_all();
  }
};

Loop::Loop() : impl_(std::make_unique<Impl>()) {}

Loop::~Loop() = default;

std::uint16_t Loop::Listen(SessionFactory makeSession) {
  Listener& listener = impl_->listeners.emplace_back(impl_->io, tcp::endpoint(asio::ip::make_address(kLoopback), 0));
  Accept(listener, makeSession);
  return listener.acceptor.local_endpoint().port();
}

asio::io_context& Loop::Context() { return impl_->io; }

bool Loop::Call(const Action& action) {
  bool done = false;
  std::unique_lock lock(impl_->callMutex);
  asio::post(impl_->io, [&] {
    action();
    const std::scoped_lock held(impl_->callMutex);
    done = true;
    impl_->callEnded.notify_all();
  });
  impl_->callEnded.wait(lock, [&] { return done || impl_->stopped; });
  return done;
}

void Loop::Run() {
  impl_->signals.async_wait([this](asio::error_code, int) { Stop(); });
  // Also when an exception ends the run, or the threads that wait in Call could never be joined.
  const std::unique_ptr<Impl, void (*)(Impl*)> atEnd(impl_.get(), [](Impl* impl) { impl->ReleaseCallers(); });
  impl_->io.run();
}

void Loop::Stop() { impl_->io.stop(); }

}  // namespace standin
