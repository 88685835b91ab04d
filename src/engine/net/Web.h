#pragma once
// Asynchronous web requests for text and bytes, polled on the main thread.
// The caller keeps a WebRequest handle and checks IsDone() on later frames;
// the client backend fills it in during Poll().

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr std::size_t kDefaultMaxResponseBytes = 8 * 1024 * 1024;

class WebRequest {
 public:
  explicit WebRequest(std::string url_) : url(std::move(url_)) {}

  // Set before the request is started. A timeout is always a limit: one that
  // is not above zero ends the request at once with "timeout", never "none".
  std::string url;
  std::size_t maxBytes = kDefaultMaxResponseBytes;
  double timeoutSeconds = 30;
  double connectTimeoutSeconds = 10;

  bool IsDone() const { return done_; }
  // Done without an error: an HTTP status below 400 and the whole body within maxBytes.
  bool Succeeded() const { return done_ && error_.empty(); }
  // Empty unless the request failed; an HTTP error status reads "HTTP 404".
  const std::string& Error() const { return error_; }
  long ResponseCode() const { return responseCode_; }
  const std::string& Bytes() const { return body_; }
  std::string_view Text() const { return body_; }

  // Asks the backend to stop; the request then ends with the error "aborted".
  void Abort() { aborted_ = true; }
  bool IsAborted() const { return aborted_; }
  bool IsStarted() const { return started_; }

  // For backends. Adds received bytes; past maxBytes the request fails and
  // this returns false, so the transfer should stop.
  bool AppendBody(std::string_view chunk);
  void Complete(long responseCode);
  void Fail(std::string error);

 private:
  friend class WebClient;

  std::string body_;
  std::string error_;
  long responseCode_ = 0;
  bool done_ = false;
  bool aborted_ = false;
  bool started_ = false;
};

// A backend that carries requests out. Only http and https URLs are sent.
class WebClient {
 public:
  virtual ~WebClient() = default;

  // Starts `request`; it ends during a later Poll(). A URL that is not a web
  // URL, a timeout that is not above zero, or a request started before,
  // fails at once.
  void Start(const std::shared_ptr<WebRequest>& request);
  // Starts a GET with the default caps and timeouts.
  std::shared_ptr<WebRequest> Get(std::string url);
  // Moves transfers on; called once per frame on the main thread.
  virtual void Poll() = 0;

 protected:
  virtual void Begin(std::shared_ptr<WebRequest> request) = 0;
};

// Answers from a table filled by the test, on its own clock: an answer comes
// at the first Poll() after its delay has passed; a delay longer than the
// request's timeout ends in a timeout instead.
class FakeWebClient final : public WebClient {
 public:
  // The answer to every later request for `url`.
  void Respond(const std::string& url, long code, std::string body, double delaySeconds = 0);
  void FailWith(const std::string& url, std::string error, double delaySeconds = 0);
  void Advance(double seconds) { now_ += seconds; }
  void Poll() override;

  const std::vector<std::string>& Requested() const { return requested_; }
  std::size_t Pending() const { return pending_.size(); }

 protected:
  void Begin(std::shared_ptr<WebRequest> request) override;

 private:
  struct Answer {
    long code = 200;
    std::string body;
    std::string error;
    double delaySeconds = 0;
  };
  struct InFlight {
    std::shared_ptr<WebRequest> request;
    double startedAt;
  };

  std::map<std::string, Answer> answers_;
  std::vector<InFlight> pending_;
  std::vector<std::string> requested_;
  double now_ = 0;
};

}  // namespace eng
