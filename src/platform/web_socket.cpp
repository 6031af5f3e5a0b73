/*
 * Runs WebSocket connections on one background thread and hands their results back through a queue
 * that the owner polls. The public calls post an action to that thread, where a connection
 * resolves, connects and shakes hands, and then keeps a read loop going beside a queue of writes.
 * The connection's state needs no lock because only that thread touches it; `happenings` is the
 * exception and has the mutex. Pending handlers share ownership of the connection, so it can
 * outlive its `WebSocket` while it closes.
 */
#include "platform/web_socket.h"

#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using Error = beast::error_code;

/// For opening, and for closing.
constexpr auto kTimeout = 20s;
constexpr auto kQuitGrace = 250ms;
constexpr std::size_t kLargestMessage = 32 << 20;
/// A peer that leaves this much unread is as good as gone.
constexpr std::size_t kLargestBacklog = 32 << 20;

}  // namespace

struct SocketThread::Loop {
  asio::io_context context;
  // Without this guard `run` would return at once, since no work exists before the first socket
  // posts some.
  asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
  // Declared last, so that it is destroyed first: its destructor waits for the thread, which still
  // uses the context.
  std::future<void> running = std::async(std::launch::async, [this] { context.run(); });
};

SocketThread::SocketThread() : loop(std::make_unique<Loop>()) {}

SocketThread::~SocketThread() {
  // Lets `run` return by itself once the last handler is done, which gives closing sockets the
  // grace period to finish.
  loop->work.reset();
  if (loop->running.wait_for(kQuitGrace) == std::future_status::ready) return;
  // A name lookup cannot be interrupted, and the context's destructor waits for it. Another thread does that waiting.
  loop->context.stop();
  std::thread([abandoned = std::move(loop)] {}).detach();
}

/// Lives on the socket thread, but for `Post` and `TakeHappenings`.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(asio::io_context& context)
      : context(context), resolver(context), stream(context), deadline(context) {}

  template <class Action>
  void Post(Action action) {
    asio::post(context, [self = shared_from_this(), action = std::move(action)]() mutable { action(*self); });
  }

  std::vector<Happening> TakeHappenings() {
    const std::scoped_lock lock(mutex);
    // The swap under the lock leaves an empty list behind, so each happening is handed out once.
    return std::exchange(happenings, {});
  }

  void Open(const std::string& host, const std::string& port, std::string path) {
    authority = host + ":" + port;
    target = std::move(path);
    StartDeadline();
    resolver.async_resolve(host, port, Then(&Connection::Connect));
  }

  void Send(std::string text) {
    // Text is dropped unless the connection is open; it is not kept until the handshake is done.
    if (stage != Stage::Open) return;
    backlog += text.size();
    if (backlog > kLargestBacklog) return End("the peer has stopped reading");
    outgoing.push_back(std::move(text));
    // A stream takes one write at a time. A size of 1 means that none is under way; otherwise
    // `Written` gets to this text in its turn.
    if (outgoing.size() == 1) WriteNext();
  }

  // Runs twice in an orderly close: first for the owner, then as the handler of `async_close`,
  // when the stage is no longer `Open` and the connection ends. While still opening, it ends at
  // once.
  void Close() {
    if (stage != Stage::Open) return End("closed");
    stage = Stage::Closing;
    StartDeadline();
    // With texts still queued a write is under way, and `Written` comes to the close after the
    // last of them.
    if (outgoing.empty()) WriteNext();
  }

 private:
  enum class Stage { Opening, Open, Closing, Ended };

  /// A completion handler that keeps the connection alive, ends it on an error, and otherwise goes on with `next`.
  template <class... Results>
  std::function<void(Error, Results...)> Then(void (Connection::*next)(Results...)) {
    return [self = shared_from_this(), next](Error error, Results... results) {
      // `End` sets the stage to `Ended`, so the check below also stops handlers that succeed after
      // the connection has ended.
      if (error) self->End(error.message());
      if (self->stage != Stage::Ended) ((*self).*next)(std::move(results)...);
    };
  }

  void StartDeadline() {
    // Setting a new expiry cancels an earlier wait, whose handler then gets an error and does
    // nothing.
    deadline.expires_after(kTimeout);
    deadline.async_wait([self = shared_from_this()](Error cancelled) {
      if (!cancelled) self->End("timed out");
    });
  }

  void Connect(asio::ip::tcp::resolver::results_type endpoints) {
    asio::async_connect(stream.next_layer(), endpoints, Then(&Connection::Handshake));
  }

  void Handshake(asio::ip::tcp::endpoint) {
    Error ignored;
    stream.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
    stream.read_message_max(kLargestMessage);
    stream.async_handshake(authority, target, Then(&Connection::Opened));
  }

  void Opened() {
    stage = Stage::Open;
    deadline.cancel();
    stream.async_read(incoming, Then(&Connection::Received));
  }

  void Received(std::size_t size) {
    // Binary messages are read and discarded without a report.
    if (stream.got_text()) Report({Happening::Kind::Text, beast::buffers_to_string(incoming.data())});
    incoming.consume(size);
    stream.async_read(incoming, Then(&Connection::Received));
  }

  void WriteNext() {
    // The write refers to the string's own memory, so the text stays at the front until `Written`
    // removes it. Adding to the back of a deque does not move it.
    if (!outgoing.empty()) return stream.async_write(asio::buffer(outgoing.front()), Then(&Connection::Written));
    if (stage == Stage::Closing) stream.async_close(websocket::close_code::normal, Then(&Connection::Close));
  }

  void Written(std::size_t) {
    backlog -= outgoing.front().size();
    outgoing.pop_front();
    WriteNext();
  }

  void End(std::string why) {
    // Closing the socket makes pending operations fail, and their handlers come here again. Only
    // the first call reports, so `Closed` appears once.
    if (std::exchange(stage, Stage::Ended) == Stage::Ended) return;
    resolver.cancel();
    deadline.cancel();
    Error ignored;
    stream.next_layer().close(ignored);
    Report({Happening::Kind::Closed, std::move(why)});
  }

  void Report(Happening happening) {
    const std::scoped_lock lock(mutex);
    happenings.push_back(std::move(happening));
  }

  asio::io_context& context;
  asio::ip::tcp::resolver resolver;
  // The `false` leaves out support for compressed messages.
  websocket::stream<asio::ip::tcp::socket, false> stream;
  asio::steady_timer deadline;
  std::string authority;
  std::string target;
  Stage stage = Stage::Opening;
  beast::flat_buffer incoming;
  std::deque<std::string> outgoing;
  std::size_t backlog = 0;

  std::mutex mutex;
  std::vector<Happening> happenings;
};

WebSocket::WebSocket(SocketThread& thread, std::string host, int port, std::string target)
    : connection(std::make_shared<Connection>(thread.loop->context)) {
  // Captures copies, because the constructor returns before the action runs.
  connection->Post([=](Connection& self) { self.Open(host, std::to_string(port), target); });
}

WebSocket::~WebSocket() {
  connection->Post([](Connection& self) { self.Close(); });
}

void WebSocket::Send(std::string text) {
  connection->Post([text = std::move(text)](Connection& self) mutable { self.Send(std::move(text)); });
}

std::vector<WebSocket::Happening> WebSocket::Poll() { return connection->TakeHappenings(); }

}  // namespace platform
