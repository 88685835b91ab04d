/*
 * Pins down how a web request starts, ends and reports, with prepared answers in place of a
 * network. A test sets up the answers first, then hands over requests with Get or Start; Advance
 * moves the fake clock and Poll delivers what has come due. A request ends once, with success or
 * with an error text, and later input does not change that ending. Requests refused at the start
 * do not appear among the requested addresses.
 */
#include "engine/net/Web.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"

namespace {

TEST(FakeWebClient, AnswersOnALaterPoll) {
  eng::FakeWebClient web;
  // The length is given because the bytes hold a NUL: without the 7 the string would stop after
  // the first four, and the test would no longer show that binary bodies survive.
  const std::string binary("\x89PNG\0\x01\xff", 7);
  web.Respond("https://games.example/games.txt", 200, R"({"games":[]})");
  web.Respond("https://games.example/icon.png", 200, binary);

  auto text = web.Get("https://games.example/games.txt");
  auto bytes = web.Get("https://games.example/icon.png");
  EXPECT_FALSE(text->IsDone());
  EXPECT_EQ(web.Pending(), 2u);

  web.Poll();
  ASSERT_TRUE(text->Succeeded()) << text->Error();
  EXPECT_EQ(text->ResponseCode(), 200);
  EXPECT_EQ(text->Text(), R"({"games":[]})");
  ASSERT_TRUE(bytes->Succeeded());
  EXPECT_EQ(bytes->Bytes(), binary);
  EXPECT_EQ(web.Pending(), 0u);
  EXPECT_EQ(web.Requested(),
            (std::vector<std::string>{"https://games.example/games.txt", "https://games.example/icon.png"}));
}

TEST(FakeWebClient, DelaysAndTimeoutsFollowItsClock) {
  eng::FakeWebClient web;
  web.Respond("https://slow.example/", 200, "late", 2.0);
  web.Respond("https://stuck.example/", 200, "never", 100.0);
  auto slow = web.Get("https://slow.example/");
  auto stuck = std::make_shared<eng::WebRequest>("https://stuck.example/");
  // Shorter than the 100 s the answer takes, so the timeout comes first.
  stuck->timeoutSeconds = 5;
  web.Start(stuck);

  // The clock reads 1.9 s here, just short of the 2 s delay; the next 0.1 s reaches it.
  web.Advance(1.9);
  web.Poll();
  EXPECT_FALSE(slow->IsDone());
  web.Advance(0.1);
  web.Poll();
  ASSERT_TRUE(slow->Succeeded());
  EXPECT_EQ(slow->Text(), "late");

  // Now at 4.9 s since the start. The last step makes 5.0 s, and reaching the timeout is enough to
  // end the request.
  web.Advance(2.9);
  web.Poll();
  EXPECT_FALSE(stuck->IsDone());
  web.Advance(0.1);
  web.Poll();
  ASSERT_TRUE(stuck->IsDone());
  EXPECT_EQ(stuck->Error(), "timed out after 5 s");
  EXPECT_TRUE(stuck->Bytes().empty());
}

TEST(FakeWebClient, FailuresEndTheRequestWithAReason) {
  eng::FakeWebClient web;
  web.Respond("https://a.example/missing", 404, "not here");
  web.FailWith("https://a.example/down", "connection refused");
  web.Respond("https://a.example/big", 200, std::string(1001, 'x'));
  web.Respond("https://a.example/fits", 200, std::string(1000, 'x'));
  web.Respond("https://a.example/cancelled", 200, "body");

  auto missing = web.Get("https://a.example/missing");
  auto down = web.Get("https://a.example/down");
  // No answer was prepared for this address, which counts as a failed connection.
  auto unknown = web.Get("https://a.example/unknown");
  auto cancelled = web.Get("https://a.example/cancelled");
  auto big = std::make_shared<eng::WebRequest>("https://a.example/big");
  auto fits = std::make_shared<eng::WebRequest>("https://a.example/fits");
  // The limit is inclusive: a body of 1000 bytes passes and one of 1001 fails.
  big->maxBytes = fits->maxBytes = 1000;
  web.Start(big);
  web.Start(fits);
  // Aborted before the poll, so the prepared 200 comes too late to turn it into a success.
  cancelled->Abort();
  web.Poll();

  EXPECT_EQ(missing->Error(), "HTTP 404");
  EXPECT_EQ(missing->ResponseCode(), 404);
  // An HTTP error still keeps its code and body for the caller to read.
  EXPECT_EQ(missing->Text(), "not here");
  EXPECT_EQ(down->Error(), "connection refused");
  EXPECT_EQ(unknown->Error(), "could not connect to https://a.example/unknown");
  EXPECT_EQ(cancelled->Error(), "aborted");
  EXPECT_EQ(big->Error(), "response larger than 1000 bytes");
  EXPECT_TRUE(fits->Succeeded());
  for (const auto& request : {missing, down, unknown, cancelled, big}) {
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
  }
}

TEST(WebClient, OnlyWebUrlsAreSent) {
  eng::FakeWebClient web;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "https://"}) {
    auto request = web.Get(url);
    // Done without a Poll: the address is refused inside Get. The last one has a web scheme but no
    // host.
    EXPECT_TRUE(request->IsDone()) << url;
    EXPECT_EQ(request->Error(), "not a web URL") << url;
  }
  EXPECT_TRUE(web.Requested().empty());
}

TEST(WebClient, ATimeoutNotAboveZeroEndsTheRequestAtOnce) {
  eng::FakeWebClient web;
  web.Respond("https://a.example/", 200, "never waited for");
  // NaN compares false with everything, so a plain "<= 0" check would let it through. The last two
  // cases show that the connect timeout is checked as well, even when the overall one is fine.
  const struct { double timeout, connect; } cases[] = {{0, 10}, {-1, 10}, {std::nan(""), 10}, {30, 0}, {30, -0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeout << " " << c.connect);
    auto request = std::make_shared<eng::WebRequest>("https://a.example/");
    request->timeoutSeconds = c.timeout;
    request->connectTimeoutSeconds = c.connect;
    web.Start(request);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "timeout");
  }
  EXPECT_TRUE(web.Requested().empty());
}

TEST(WebClient, ARequestStartsOnce) {
  eng::FakeWebClient web;
  web.Respond("https://a.example/", 200, "once");
  auto request = web.Get("https://a.example/");
  eng::LogCapture log;
  web.Start(request);
  web.Poll();
  // The second Start is logged and dropped, so the address is requested once and the first start
  // still gets its answer.
  EXPECT_EQ(web.Requested().size(), 1u);
  EXPECT_EQ(request->Text(), "once");
  EXPECT_TRUE(log.Contains("started twice"));
}

TEST(WebRequest, FirstEndingWins) {
  eng::WebRequest request("https://a.example/");
  request.maxBytes = 4;
  EXPECT_TRUE(request.AppendBody("ab"));
  EXPECT_TRUE(request.AppendBody("cd"));
  // "ab" and "cd" fill the 4 bytes exactly; one more byte is refused and ends the request, so
  // Complete(200) below changes neither the outcome nor the code, which stays 0.
  EXPECT_FALSE(request.AppendBody("e"));
  EXPECT_EQ(request.Error(), "response larger than 4 bytes");
  request.Complete(200);
  EXPECT_FALSE(request.Succeeded());
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_FALSE(request.AppendBody("x"));
  EXPECT_EQ(request.Bytes(), "abcd");
}

}  // namespace
