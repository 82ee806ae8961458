// The desktop's HTTP: libcurl's multi interface, moved on without waiting in each Poll.
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <list>

namespace platform {

namespace {

// Send puts a transfer into the list and hands its handle to the multi handle; no data moves until
// Poll. Poll lets libcurl do what it can without blocking, marks the transfers that ended, then
// takes them out of the list and calls their callbacks. Nothing advances or is delivered unless
// Poll is called regularly.
class CurlClient final : public HttpClient {
 public:
  CurlClient() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    multi_ = curl_multi_init();
  }
  ~CurlClient() override {
    // Easy handles leave the multi handle before they are freed, and the multi handle goes last.
    // Callbacks of requests still in flight are not called.
    for (Transfer& t : transfers_) {
      curl_multi_remove_handle(multi_, t.easy);
      curl_easy_cleanup(t.easy);
      curl_slist_free_all(t.headers);
    }
    curl_multi_cleanup(multi_);
  }

  void Send(HttpRequest request, std::function<void(const HttpResponse&)> done) override {
    Transfer& t = transfers_.emplace_back();
    t.request = std::move(request);
    t.done = std::move(done);
    t.easy = curl_easy_init();
    // The failure is only noted here and reaches `done` through the next Poll, so a caller never
    // gets its callback from inside Send.
    if (!t.easy || !multi_) {
      t.response.error = "no HTTP transfer could be made";
      t.finished = true;
      return;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.timeoutMs));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.request.timeoutMs));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Only the service's own schemes: a redirect never takes the secret elsewhere.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlClient::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (!t.request.body.empty() || t.request.method != "GET") {
      // libcurl keeps this pointer rather than a copy, so the body must stay unchanged in the
      // Transfer until the transfer ends. The size is given separately, so a zero byte does not
      // cut the body short.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.c_str());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t.request.body.size()));
      t.headers = curl_slist_append(t.headers, "Content-Type: application/json");
    }
    if (!t.request.bearer.empty())
      t.headers = curl_slist_append(t.headers, ("Authorization: Bearer " + t.request.bearer).c_str());
    // The list is not copied either; it is freed only after the easy handle is.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    curl_multi_add_handle(multi_, e);
  }

  void Poll() override {
    int running = 0;
    if (multi_) curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      if (!t) continue;
      // CURLE_OK means that an answer came, not that it was a good one: a 404 arrives here as a
      // status, with `error` left alone.
      if (msg->data.result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        t->response.status = static_cast<int>(status);
      } else {
        t->response.error = curl_easy_strerror(msg->data.result);
      }
      t->finished = true;
    }
    // Delivered after the loop: a callback may send the next request.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      if (!it->finished) {
        ++it;
        continue;
      }
      Transfer t = std::move(*it);
      // Taken out before the callback runs, so InFlight no longer counts this request, and a Send
      // from the callback leaves `it` valid because list iterators survive insertion.
      it = transfers_.erase(it);
      if (t.easy) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
      }
      curl_slist_free_all(t.headers);
      if (t.done) t.done(t.response);
    }
  }

  size_t InFlight() const override { return transfers_.size(); }

 private:
  struct Transfer {
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool finished = false;
  };
  static constexpr size_t kMaxBody = 1 << 20;  // a board or a run log, never more

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // A body of exactly 1048576 bytes still passes; one byte more makes the count returned differ
    // from the count offered, which libcurl treats as a write error.
    if (t->response.body.size() + n > kMaxBody) return 0;  // ends the transfer with an error
    t->response.body.append(data, n);
    return n;
  }

  CURLM* multi_ = nullptr;
  std::list<Transfer> transfers_;  // stable addresses: libcurl holds pointers to them
};

}  // namespace

std::unique_ptr<HttpClient> HttpClient::Make() { return std::make_unique<CurlClient>(); }

}  // namespace platform
