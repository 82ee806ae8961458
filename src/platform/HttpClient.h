#pragma once
// HTTP requests that never hold a frame: Send queues a request and returns at once; Poll (once a
// frame) moves the transfers on and calls each `done` on the game thread, in a later frame than
// the Send. The desktop side runs on libcurl's multi interface, the browser's on emscripten's
// fetch (platform/desktop/HttpClient.cpp, platform/web/HttpClient.cpp).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct HttpResponse {
  int status = 0;      // the HTTP status; 0 when no answer came (no network, a timeout)
  std::string body;
  std::string error;   // why there was no answer
};

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PUT, PATCH
  std::string url;
  std::string body;            // sent as application/json when not empty
  std::string bearer;          // Authorization: Bearer ..., when not empty
  int timeoutMs = 5000;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void Send(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
  virtual void Poll() = 0;
  // Requests sent whose answer has not been delivered yet.
  virtual size_t InFlight() const = 0;

  // The platform's client.
  static std::unique_ptr<HttpClient> Make();
};

}  // namespace platform
