// The browser's HTTP: emscripten's fetch, asynchronous; answers are handed on in Poll.
#include "platform/HttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <list>

namespace platform {

namespace {

// Send starts a fetch at once, and the browser carries it on between frames. Finished copies the
// answer into the Transfer, and the next Poll takes it from the list and calls `done`, so
// callbacks run only inside Poll.
class FetchClient final : public HttpClient {
 public:
  ~FetchClient() override {
    for (Transfer& t : transfers_)
      if (t.fetch) emscripten_fetch_close(t.fetch);
  }

  void Send(HttpRequest request, std::function<void(const HttpResponse&)> done) override {
    Transfer& t = transfers_.emplace_back();
    t.request = std::move(request);
    t.done = std::move(done);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // Copies at most one byte less than the field holds; attr_init has zeroed the struct, so the
    // name stays terminated.
    std::strncpy(attr.requestMethod, t.request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned>(t.request.timeoutMs);
    t.headerTexts = {"Content-Type", "application/json"};
    if (!t.request.bearer.empty()) {
      t.headerTexts.push_back("Authorization");
      t.headerTexts.push_back("Bearer " + t.request.bearer);
    }
    // Pointers are taken only once headerTexts is complete: another push_back could move the
    // strings and leave them dangling. Names and values alternate, and a null ends the list.
    for (const std::string& h : t.headerTexts) t.headers.push_back(h.c_str());
    t.headers.push_back(nullptr);
    attr.requestHeaders = t.headers.data();
    if (!t.request.body.empty()) {
      // The body is passed by pointer, so the Transfer keeps it until the fetch ends.
      attr.requestData = t.request.body.data();
      attr.requestDataSize = t.request.body.size();
    }
    attr.userData = &t;
    attr.onsuccess = &FetchClient::Finished;
    attr.onerror = &FetchClient::Finished;
    t.fetch = emscripten_fetch(&attr, t.request.url.c_str());
    if (!t.fetch) {
      t.response.error = "the browser made no request";
      t.finished = true;
    }
  }

  void Poll() override {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      if (!it->finished) {
        ++it;
        continue;
      }
      Transfer t = std::move(*it);
      it = transfers_.erase(it);
      if (t.done) t.done(t.response);
    }
  }

  size_t InFlight() const override { return transfers_.size(); }

 private:
  struct Transfer {
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;
    emscripten_fetch_t* fetch = nullptr;
    bool finished = false;
  };

  // Serves both outcomes, since the fetch reports a status such as 404 through onerror: that is
  // still an answer with a status and body. Only status 0 means that none came.
  static void Finished(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    t->response.status = fetch->status;
    if (fetch->data && fetch->numBytes > 0) t->response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    if (fetch->status == 0) t->response.error = "no answer";
    // Closing frees fetch->data, so the body is copied first; the null below keeps the destructor
    // from closing it again.
    emscripten_fetch_close(fetch);
    t->fetch = nullptr;
    t->finished = true;
  }

  // A list, because userData points at the element and must stay valid while other requests come
  // and go.
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<HttpClient> HttpClient::Make() { return std::make_unique<FetchClient>(); }

}  // namespace platform
