/*
 * Runs CurlWebClient against small real HTTP servers on the loopback, each serving one connection
 * from its own thread. A test builds an answer, starts a request at the server's Url and calls
 * Poll until the request is done, then checks its status, body and error. The server must outlive
 * the polling, and its destructor joins the thread. The cases centre on limits: body size, number
 * of redirects, and which protocols a request or redirect may use.
 */
#include "engine/sdl/CurlWebClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace eng::sdl {
namespace {

// A one-connection HTTP server on the loopback: reads the request, sends a canned answer.
class OneShotServer {
 public:
  // Binding with port 0 lets the system pick a free port, which getsockname then reads back for
  // Url. Listening starts before the thread does, so a client can connect as soon as the
  // constructor returns, even if accept has not been reached yet.
  explicit OneShotServer(std::string answer) : answer_(std::move(answer)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 1);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buffer[4096];
      std::string request;
      // The request counts as complete at the blank line that ends its headers, which may arrive
      // split over several reads. A request body is not waited for.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = read(c, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      // A write may take only part of the data, so the loop goes on from where the last one
      // stopped.
      for (size_t sent = 0; sent < answer_.size();) {
        const ssize_t n = write(c, answer_.data() + sent, answer_.size() - sent);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      close(c);
    });
  }
  ~OneShotServer() {
    // On Linux, shutdown wakes a thread blocked in accept, which close alone does not do. Without
    // it, join would hang for a server that no client reached, such as the last one in a redirect
    // chain that was cut short.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  std::string answer_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// Each entry in `headers` must bring its own trailing CRLF, since the blank line that ends the
// header block follows directly.
std::string Answer(const std::string& status, const std::string& body, const std::string& headers = "") {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
         headers + "\r\n" + body;
}

// Polls as a frame loop would until the request ends (or a generous limit passes).
void PollUntilDone(CurlWebClient& client, const WebRequest& request) {
  // On timeout the loop simply returns with the request unfinished, so callers have to check the
  // outcome themselves.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.IsDone() && std::chrono::steady_clock::now() < give_up) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(CurlWebClient, FetchesABodyOverThePolledTransfer) {
  OneShotServer server(Answer("200 OK", "hello marigold"));
  CurlWebClient client;
  auto request = client.Get(server.Url("/news.txt"));
  EXPECT_FALSE(request->IsDone());
  PollUntilDone(client, *request);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "hello marigold");
  EXPECT_EQ(client.Pending(), 0u);
}

TEST(CurlWebClient, AnHttpErrorStatusFails) {
  OneShotServer server(Answer("404 Not Found", "nothing here"));
  CurlWebClient client;
  auto request = client.Get(server.Url());
  PollUntilDone(client, *request);
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), "HTTP 404");
}

TEST(CurlWebClient, ABodyOverTheCapFailsAnnouncedOrNot) {
  const std::string big(5000, 'x');
  for (bool announced : {true, false}) {
    // With Content-Length the 5000 bytes are known from the headers. Without it the body ends when
    // the connection closes, so the cap can only be noticed by counting bytes as they arrive.
    OneShotServer server(announced ? Answer("200 OK", big) : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
    CurlWebClient client;
    auto request = std::make_shared<WebRequest>(server.Url());
    // Built by hand instead of through Get, so that the cap is in place before the transfer
    // starts.
    request->maxBytes = 1000;
    client.Start(request);
    PollUntilDone(client, *request);
    EXPECT_FALSE(request->Succeeded()) << announced;
    EXPECT_NE(request->Error().find("larger than 1000"), std::string::npos) << request->Error();
    EXPECT_LE(request->Bytes().size(), 1000u);
  }
}

TEST(CurlWebClient, RedirectsOnlyToWebUrls) {
  OneShotServer server(Answer("302 Found", "", "Location: file:///etc/passwd\r\n"));
  CurlWebClient client;
  auto request = client.Get(server.Url());
  PollUntilDone(client, *request);
  EXPECT_FALSE(request->Succeeded());
  EXPECT_TRUE(request->Bytes().empty());
}

TEST(CurlWebClient, FollowsAtMostThreeRedirects) {
  for (int hops : {3, 4}) {
    SCOPED_TRACE(hops);
    // Built from the end: each server sends the client on to the one before it.
    std::vector<std::unique_ptr<OneShotServer>> servers;
    servers.push_back(std::make_unique<OneShotServer>(Answer("200 OK", "arrived")));
    // The new server's answer is built from servers.back() before push_back appends it, so it
    // points at the previous one. With 3 hops there are 4 servers and the client starts at the
    // last. The servers are held by pointer because the class can be neither copied nor moved.
    for (int i = 0; i < hops; ++i)
      servers.push_back(
          std::make_unique<OneShotServer>(Answer("302 Found", "", "Location: " + servers.back()->Url() + "\r\n")));
    CurlWebClient client;
    auto request = client.Get(servers.back()->Url());
    PollUntilDone(client, *request);
    // Separates a refused redirect from a timeout, which would also leave Succeeded false.
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Succeeded(), hops <= 3) << request->Error();
    EXPECT_EQ(request->Text(), hops <= 3 ? "arrived" : "");
  }
}

TEST(CurlWebClient, RedirectsFromHttpsStayOnHttps) {
  EXPECT_STREQ(CurlWebClient::RedirectProtocols("https://news.example/feed"), "https");
  // URL schemes ignore case, so an upper-case HTTPS must not fall into the looser http rule.
  EXPECT_STREQ(CurlWebClient::RedirectProtocols("HTTPS://news.example/feed"), "https");
  EXPECT_STREQ(CurlWebClient::RedirectProtocols("http://news.example/feed"), "http,https");
}

TEST(CurlWebClient, AnAbortedRequestEndsAtTheNextPoll) {
  OneShotServer server(Answer("200 OK", "late"));
  CurlWebClient client;
  auto request = client.Get(server.Url());
  request->Abort();
  // One poll has to be enough, whether or not the server has answered by then.
  client.Poll();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "aborted");
  EXPECT_EQ(client.Pending(), 0u);
}

TEST(CurlWebClient, NonWebUrlsNeverStart) {
  CurlWebClient client;
  auto request = client.Get("file:///etc/passwd");
  // The request is already finished when Get returns, with no Poll in between, and is not counted
  // as pending.
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(client.Pending(), 0u);
}

}  // namespace
}  // namespace eng::sdl
