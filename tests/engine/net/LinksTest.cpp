/*
 * Checks which links may be opened and what happens to the rest. A table drives the rule itself,
 * then a recording backend shows which links get through, and a log capture shows how refusals and
 * failures are reported.
 */
#include "engine/net/Links.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

TEST(Links, OnlyWellFormedWebAndMailLinksAreAllowed) {
  // Schemes match in any letter case, and a web link needs two slashes and a host. Spaces, control
  // characters, backslashes, user names and bad ports are refused wherever the table has them. The
  // explicit length 19 keeps the zero byte in its string, which would otherwise end at 18
  // characters. The last case is 18 characters over the limit.
  const struct {
    std::string url;
    bool allowed;
  } cases[] = {
      {"https://example.com", true},
      {"http://example.com/path?q=1&r=a%20b#frag", true},
      {"HTTPS://ok.example", true},
      {"HtTp://games.example:8080/list", true},
      {"https://example.com?x", true},
      {"https://[::1]:8443/", true},
      {"https://bücher.example/", true},
      {"mailto:someone@example.com", true},
      {"MAILTO:a@b.example?subject=Hi%20there", true},
      {"javascript:alert(1)", false},
      {"JavaScript://example.com/%0Aalert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com/file", false},
      {"data:text/html,<script>", false},
      {"market://details?id=x", false},
      {"about:blank", false},
      {"http:evil", false},
      {"http:/evil.example", false},
      {"https://", false},
      {"https:///path", false},
      {"https://?q", false},
      {" https://x.example", false},
      {"https://x.example ", false},
      {"https://exa mple.com", false},
      {"https://x.example/\n", false},
      {"https://x.example/\t", false},
      {std::string("https://x.example/\0", 19), false},
      {"https://x.example/\x7f", false},
      {"https://x.example/\xc2\x85", false},
      {"https://x.example\\@evil.example", false},
      {"https://user@evil.example", false},
      {"https://good.example:99999", false},
      {"https://good.example:", false},
      {"https://good.example:8o", false},
      {"https://[zz]/", false},
      {"https://.example", false},
      {"https://%65vil.example", false},
      {"mailto:", false},
      {":https://x.example", false},
      {"1http://x.example", false},
      {"", false},
      {"https://x.example/" + std::string(eng::kMaxLinkLength, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::IsAllowedLink(c.url), c.allowed) << c.url;
  // The web check is narrower: a mail link is allowed to open but is not a web address.
  EXPECT_FALSE(eng::IsWebUrl("mailto:someone@example.com"));
  EXPECT_TRUE(eng::IsWebUrl("HTTPS://ok.example"));
}

TEST(Links, RefusedLinksNeverReachTheBackend) {
  auto recorder = std::make_unique<eng::RecordingLinkOpener>();
  // Links takes ownership of the recorder, so the pointer is fetched before the move and stays
  // valid only as long as links does.
  auto* opened = recorder.get();
  eng::Links links(std::move(recorder));
  eng::LogCapture log;

  EXPECT_TRUE(links.Open("https://games.example/marigold"));
  EXPECT_TRUE(links.Open("mailto:support@games.example"));
  EXPECT_FALSE(links.Open("file:///home/user/.ssh/id_rsa"));
  EXPECT_FALSE(links.Open("https://x.example/\nInjected line"));

  EXPECT_EQ(opened->opened,
            (std::vector<std::string>{"https://games.example/marigold", "mailto:support@games.example"}));
  EXPECT_TRUE(log.Contains("Refused to open link: file:///home/user/.ssh/id_rsa"));
  // The line break is logged as \x0a, so a refused link cannot start a log line of its own.
  EXPECT_TRUE(log.Contains("Refused to open link: https://x.example/\\x0aInjected line"));
  // Only the two refusals are logged; successful opens add nothing.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Links, BackendFailureIsReported) {
  auto recorder = std::make_unique<eng::RecordingLinkOpener>();
  // Set before the move, so that the backend reports failure for a link that passes the check.
  recorder->result = false;
  eng::Links links(std::move(recorder));
  eng::LogCapture log;
  EXPECT_FALSE(links.Open("https://games.example"));
  EXPECT_TRUE(log.Contains("Could not open link: https://games.example"));

  // Without a backend, opening returns false even for an allowed link.
  eng::Links none(nullptr);
  EXPECT_FALSE(none.Open("https://games.example"));
}

}  // namespace
