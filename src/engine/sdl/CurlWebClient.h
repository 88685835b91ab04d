#pragma once
// Carries web requests out with libcurl's multi interface, without threads:
// Poll() moves every transfer on a little and must be called once per frame
// on the main thread. TLS peers and host names are verified, only http and
// https are spoken, at most three redirects are followed and never from https
// to http, and each request's timeouts and size cap apply.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Web.h"

namespace eng::sdl {

class CurlWebClient final : public WebClient {
 public:
  static constexpr long kMaxRedirects = 3;

  // The protocols a redirect from `url` may go to: an https request stays on https.
  static const char* RedirectProtocols(std::string_view url);

  CurlWebClient();
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  void Poll() override;
  size_t Pending() const { return transfers_.size(); }

 protected:
  void Begin(std::shared_ptr<WebRequest> request) override;

 private:
  struct Transfer;
  void Finish(size_t index, int curlCode);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::string userAgent_;
};

}  // namespace eng::sdl
