/*
 * Takes a request from its checks through the backend to a single end, set by Complete or Fail;
 * once done, further calls and body bytes change nothing. Start turns down unfit requests before
 * Begin, so a backend is handed only web URLs with timeouts above zero. The fake client queues
 * what it is given and settles it in Poll from its answer table, on a clock that moves only when
 * advanced.
 */
#include "engine/net/Web.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/net/Links.h"

namespace eng {

bool WebRequest::AppendBody(std::string_view chunk) {
  if (done_) return false;
  // Compares with the room left, so the sum cannot overflow: with 6 of 8 bytes held, a chunk of 2
  // fits and one of 3 fails whole. This relies on maxBytes not being lowered below what is already
  // held.
  if (chunk.size() > maxBytes - body_.size()) {
    Fail("response larger than " + std::to_string(maxBytes) + " bytes");
    return false;
  }
  body_.append(chunk);
  return true;
}

void WebRequest::Complete(long responseCode) {
  if (done_) return;
  responseCode_ = responseCode;
  // Redirect codes such as 304 count as success. On an error status the body and code stay
  // readable.
  if (responseCode < 100 || responseCode >= 400) error_ = "HTTP " + std::to_string(responseCode);
  done_ = true;
}

void WebRequest::Fail(std::string error) {
  if (done_) return;
  error_ = error.empty() ? "failed" : std::move(error);
  done_ = true;
}

void WebClient::Start(const std::shared_ptr<WebRequest>& request) {
  if (request->started_) {
    Log::Warning("Web request started twice: " + request->url);
    return;
  }
  request->started_ = true;
  if (!IsWebUrl(request->url)) {
    request->Fail("not a web URL");
    return;
  }
  // Also false for NaN.
  if (!(request->timeoutSeconds > 0 && request->connectTimeoutSeconds > 0)) {
    request->Fail("timeout");
    return;
  }
  Begin(request);
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  Start(request);
  return request;
}

void FakeWebClient::Respond(const std::string& url, long code, std::string body, double delaySeconds) {
  Answer& answer = answers_[url];
  answer.code = code;
  answer.body = std::move(body);
  answer.error.clear();
  answer.delaySeconds = delaySeconds;
}

void FakeWebClient::FailWith(const std::string& url, std::string error, double delaySeconds) {
  Answer& answer = answers_[url];
  answer.body.clear();
  // Poll takes an empty error for a normal answer, so a failure must carry some text.
  answer.error = error.empty() ? "failed" : std::move(error);
  answer.delaySeconds = delaySeconds;
}

void FakeWebClient::Begin(std::shared_ptr<WebRequest> request) {
  requested_.push_back(request->url);
  pending_.push_back({std::move(request), now_});
}

void FakeWebClient::Poll() {
  std::vector<InFlight> waiting;
  for (auto& flight : pending_) {
    WebRequest& request = *flight.request;
    const double elapsed = now_ - flight.startedAt;
    const auto found = answers_.find(request.url);
    if (request.IsAborted()) {
      request.Fail("aborted");
    } else if (found == answers_.end()) {
      request.Fail("could not connect to " + request.url);
    } else if (found->second.delaySeconds > request.timeoutSeconds) {
      if (elapsed >= request.timeoutSeconds) {
        char text[64];
        std::snprintf(text, sizeof text, "timed out after %g s", request.timeoutSeconds);
        request.Fail(text);
      }
    } else if (elapsed >= found->second.delaySeconds) {
      if (!found->second.error.empty()) {
        request.Fail(found->second.error);
      } else if (request.AppendBody(found->second.body)) {
        request.Complete(found->second.code);
      }
    }
    if (!request.IsDone()) waiting.push_back(std::move(flight));
  }
  pending_ = std::move(waiting);
}

}  // namespace eng
