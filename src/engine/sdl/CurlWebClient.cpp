/*
 * Runs web requests as libcurl easy handles on one multi handle. Begin sets up a handle and adds
 * it; each Poll drops aborted requests, lets libcurl do what it can without waiting, then gives
 * the finished transfers to Finish, which reports the outcome to the request and frees the handle.
 * Body bytes reach the request through OnBody during that work. Transfers still open when the
 * client is destroyed are failed as aborted.
 */
#include "engine/sdl/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

#include "engine/base/Log.h"

namespace eng::sdl {

// libcurl keeps plain pointers to the request, the error buffer and this object, so a Transfer
// lives on the heap behind a unique_ptr: transfers_ may move its elements, but these addresses
// stay put until the handle is cleaned up.
struct CurlWebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* request = static_cast<WebRequest*>(user);
  const size_t bytes = size * count;
  if (request->IsAborted() || !request->AppendBody({data, bytes})) return 0;  // stops the transfer
  return bytes;
}

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

// A day: far past any request, and within a long for libcurl.
constexpr double kMaxTimeoutMs = 24.0 * 60 * 60 * 1000;

// libcurl's milliseconds for a timeout above zero: at least 1, since 0 would mean none.
long TimeoutMs(double seconds) { return static_cast<long>(std::clamp(std::ceil(seconds * 1000), 1.0, kMaxTimeoutMs)); }

}  // namespace

CurlWebClient::CurlWebClient() : userAgent_(std::string("Marigold/") + MARIGOLD_VERSION) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

CurlWebClient::~CurlWebClient() {
  for (auto& t : transfers_) {
    // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
    // last, which is the order libcurl asks for.
    curl_multi_remove_handle(Multi(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    t->request->Fail("aborted");
  }
  curl_multi_cleanup(Multi(multi_));
}

const char* CurlWebClient::RedirectProtocols(std::string_view url) {
  const std::string_view secure = "https:";
  const bool https = url.size() >= secure.size() &&
                     std::equal(secure.begin(), secure.end(), url.begin(),
                                [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  return https ? "https" : "http,https";
}

void CurlWebClient::Begin(std::shared_ptr<WebRequest> request) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->easy = curl_easy_init();
  if (!t->easy || !multi_) {
    t->request->Fail("cannot start a transfer");
    if (t->easy) curl_easy_cleanup(t->easy);
    return;
  }
  CURL* e = t->easy;
  WebRequest& r = *t->request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(r.url));
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which would reach the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, TimeoutMs(r.timeoutSeconds));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMs(r.connectTimeoutSeconds));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
  curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent_.c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t->request.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) {
    curl_easy_cleanup(e);
    t->request->Fail("cannot start a transfer");
    return;
  }
  transfers_.push_back(std::move(t));
}

void CurlWebClient::Finish(size_t index, int code) {
  Transfer& t = *transfers_[index];
  WebRequest& r = *t.request;
  if (r.IsAborted()) {
    r.Fail("aborted");
  } else if (code == CURLE_OK) {
    // CURLE_OK means only that a response came through: a 404 ends here too, and its status goes
    // to Complete.
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.Complete(status);
  } else if (code == CURLE_FILESIZE_EXCEEDED) {
    r.Fail("response larger than " + std::to_string(r.maxBytes) + " bytes");
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.Fail("timeout");
  } else {
    r.Fail(t.error[0] ? t.error : curl_easy_strerror(static_cast<CURLcode>(code)));
  }
  curl_multi_remove_handle(Multi(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CurlWebClient::Poll() {
  if (transfers_.empty()) return;
  // Goes backwards because Finish erases the entry, and the positions still to be visited then do
  // not shift. This also ends an aborted transfer that receives no data and so never reaches
  // OnBody.
  for (size_t i = transfers_.size(); i-- > 0;)
    if (transfers_[i]->request->IsAborted()) Finish(i, CURLE_ABORTED_BY_CALLBACK);
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    for (size_t i = 0; i < transfers_.size(); ++i)
      if (transfers_[i]->easy == msg->easy_handle) {
        // The result is read before Finish removes the handle, after which msg may no longer be
        // used. The list has changed as well, hence the break.
        Finish(i, msg->data.result);
        break;
      }
  }
}

}  // namespace eng::sdl
