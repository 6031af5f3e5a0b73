/*
 * Runs requests through one libcurl multi handle on a single thread. `Start` refuses what
 * `Objection` rejects and wraps the rest in a `Transfer`, which `Loop::Add` queues under the mutex
 * before waking the thread. The thread moves queued transfers to its own list, drives them, and
 * ends each by taking it off the list and calling its completion. `Close` sets a deadline under
 * the same mutex, which turns later requests away and lets the thread end once its list is empty.
 */
#include "platform/http_client.h"

#include <algorithm>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/network.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kProtocols = "http,https";
constexpr const char* kAborted = "The request was aborted";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnections = 32;
constexpr milliseconds kLongestSleep = std::chrono::minutes(1);

// The length is given because the NUL would otherwise end the set early. A value such as "a\r\nB:
// c" would add a header line of its own, and a NUL would cut the text short where libcurl reads it
// as a C string.
bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

/// Why a request may not be sent; empty when it may.
std::string_view Objection(const WebRequest& request, HttpClient::Reach reach) {
  if (request.url.find("://") == std::string::npos || BreaksLine(request.url)) return "The address is not absolute";
  if (reach == HttpClient::Reach::LoopbackOnly && !Network::IsLoopback(request.url)) {
    return "Only loopback addresses may be contacted";
  }
  const auto malformed = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
  if (BreaksLine(request.method) || std::ranges::any_of(request.headers, malformed)) return "A header is malformed";
  return {};
}

/// One request and its libcurl handle.
class Transfer {
 public:
  Transfer(WebRequest request, HttpClient::Completion completion, HttpClient::Reach reach)
      : request(std::move(request)), completion(std::move(completion)) {
    ConfigureRoute(reach);
    ConfigureMessage();
  }
  Transfer(const Transfer&) = delete;
  // The handle goes first, since libcurl does not copy the header list and refers to it until
  // cleanup.
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  CURL* Handle() const { return easy; }
  bool FinishesOnQuit() const { return request.finishOnQuit; }

  void Fail(std::string error) { completion({.error = std::move(error)}); }
  void Finish(CURLcode result) {
    // Tested before the result, because going over the limit also ends the transfer with a write
    // error, whose message would hide the reason.
    if (tooLong) return Fail(fmt::format("The reply is longer than {} bytes", request.maxBytes));
    // libcurl leaves the buffer empty when it has nothing more specific to say than the code.
    if (result != CURLE_OK) return Fail(*errorText ? errorText : curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{.status = static_cast<int>(status), .body = std::move(received)};
    // A reply with a failing status keeps its body beside the error, so the caller can still read
    // what the server said.
    if (!response.Ok()) response.error = fmt::format("HTTP status {}", status);
    completion(std::move(response));
  }

 private:
  void ConfigureRoute(HttpClient::Reach reach) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    // A redirect could lead off the machine.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{reach == HttpClient::Reach::Anywhere});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty proxy also overrides the proxy variables of the environment, which libcurl would
    // otherwise follow.
    if (Network::IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // This limits the whole transfer, redirects included, not the silence between bytes.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps libcurl from using signals for timeouts, which is not sound in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise aborting waits for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  }

  void ConfigureMessage() {
    // A POST with an empty body still comes here, so that libcurl sends a POST of length zero. The
    // explicit size lets a body hold NUL bytes. libcurl keeps only the pointer, so the body must
    // stay in `request` until the handle is gone.
    if (request.method == "POST" || !request.body.empty()) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
    }
    // Changes only the method's name: a PUT with a body is set up as a POST above and then
    // renamed.
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Without this libcurl would wait for the body that a HEAD reply announces but never carries.
    if (request.method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);

    for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
    // An empty value only removes the header that libcurl would make up.
    AddHeader("Content-Type:");
    // Otherwise libcurl may announce a larger body with "Expect: 100-continue" and hold it back
    // for the server's answer.
    AddHeader("Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // `received` never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, a piece of 10 fits and one of 11 ends the transfer.
    transfer.tooLong = count > transfer.request.maxBytes - transfer.received.size();
    if (transfer.tooLong) return CURL_WRITEFUNC_ERROR;
    transfer.received.append(bytes, count);
    return count;
  }

  const WebRequest request;
  const HttpClient::Completion completion;
  CURL* const easy = curl_easy_init();
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  std::string received;
  bool tooLong = false;
};

}  // namespace

/// The client's thread and the transfers that it drives.
class HttpClient::Loop {
 public:
  Loop() { curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections); }
  ~Loop() { curl_multi_cleanup(multi); }

  void Add(std::unique_ptr<Transfer> transfer) {
    std::unique_lock lock(mutex);
    if (deadline) {
      // The completion runs without the lock, so that it may call `Start` again without deadlock.
      lock.unlock();
      return transfer->Fail(kAborted);
    }
    waiting.push_back(std::move(transfer));
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    // Cuts the poll short, as the thread may be asleep for up to a minute.
    curl_multi_wakeup(multi);
  }

  void Close(milliseconds grace) {
    std::unique_lock lock(mutex);
    if (deadline) return;
    deadline = Clock::now() + grace;
    curl_multi_wakeup(multi);
    // Released before joining, since the thread needs the mutex in `Admit` to see the deadline.
    lock.unlock();
    if (thread.joinable()) thread.join();
  }

 private:
  using Transfers = std::list<std::unique_ptr<Transfer>>;

  static CURLM* CreateMulti() {
    // A function's static is initialised once even when clients are made on several threads, and
    // here before the first multi handle exists.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  void Run() {
    while (true) {
      const std::optional<Clock::time_point> closing = Admit();
      int running = 0;
      curl_multi_perform(multi, &running);
      FinishEnded();
      milliseconds sleep = kLongestSleep;
      if (closing) {
        // Rounded up, so that 0.4 ms left sleeps 1 ms instead of counting as expired. At zero or
        // less everything is aborted and the loop returns, so the poll below never gets a negative
        // timeout.
        sleep = std::chrono::ceil<milliseconds>(*closing - Clock::now());
        Abort(/*all=*/sleep.count() <= 0);
        if (active.empty()) return;
      }
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(sleep.count()), nullptr);
    }
  }

  /// Returns the deadline as of the same moment, so that no transfer can slip in unseen before it.
  std::optional<Clock::time_point> Admit() {
    const std::lock_guard lock(mutex);
    for (const auto& transfer : waiting) curl_multi_add_handle(multi, transfer->Handle());
    active.splice(active.end(), waiting);
    return deadline;
  }

  void FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      // Copied out first, because removing the handle from the multi invalidates the message.
      const CURLcode result = message->data.result;
      Remove(std::ranges::find(active, message->easy_handle, &Transfer::Handle))->Finish(result);
    }
  }

  void Abort(bool all) {
    for (auto next = active.begin(); next != active.end();) {
      // Steps on before `Remove` erases the node, which leaves other iterators of a list valid.
      const auto position = next++;
      if (all || !(*position)->FinishesOnQuit()) Remove(position)->Fail(kAborted);
    }
  }

  // Detaches the easy handle before the caller can destroy the transfer, as libcurl requires, and
  // hands over ownership so that the completion runs with the transfer already off the list.
  std::unique_ptr<Transfer> Remove(Transfers::iterator position) {
    std::unique_ptr<Transfer> transfer = std::move(*position);
    active.erase(position);
    curl_multi_remove_handle(multi, transfer->Handle());
    return transfer;
  }

  CURLM* const multi = CreateMulti();
  /// Only the thread touches these.
  Transfers active;

  std::mutex mutex;
  Transfers waiting;
  std::optional<Clock::time_point> deadline;
  std::thread thread;
};

HttpClient::HttpClient(Reach reach) : reach(reach), loop(std::make_unique<Loop>()) {}

// No grace: what still runs is aborted and the thread joined before `Loop` frees the multi handle.
// Does nothing after an earlier `Close`.
HttpClient::~HttpClient() { Close({}); }

void HttpClient::Start(WebRequest request, Completion completion) {
  if (const std::string_view objection = Objection(request, reach); !objection.empty()) {
    return completion({.error = std::string(objection)});
  }
  loop->Add(std::make_unique<Transfer>(std::move(request), std::move(completion), reach));
}

// Must not be called from a completion on the client's thread, which would wait for itself. The
// promise is shared because `std::function` needs a copyable callable.
WebResponse HttpClient::Send(WebRequest request) {
  const auto promise = std::make_shared<std::promise<WebResponse>>();
  std::future<WebResponse> response = promise->get_future();
  Start(std::move(request), [promise](WebResponse ended) { promise->set_value(std::move(ended)); });
  return response.get();
}

void HttpClient::Close(milliseconds grace) { loop->Close(grace); }

}  // namespace platform
