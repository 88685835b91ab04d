/*
 * Checks which links are handed to the launcher. The opener takes the launcher as a function, so
 * these tests pass in one that records the address or fails, and no browser is started. Refused
 * links must return false, launch nothing and leave a log line.
 */
#include "engine/sdl/SdlLinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace eng::sdl {
namespace {

struct OpenerFixture {
  std::vector<std::string> launched;
  // The lambda holds this fixture's address, so a copied or moved fixture would still record into
  // the old one.
  SdlLinkOpener opener{[this](const std::string& url) {
    launched.push_back(url);
    return true;
  }};
};

class LinkOpenerRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(LinkOpenerRefuses, NeverLaunchesAndLogs) {
  OpenerFixture f;
  // Has to exist before Open is called to catch the line it logs.
  LogCapture log;
  EXPECT_FALSE(f.opener.Open(GetParam()));
  EXPECT_TRUE(f.launched.empty());
  EXPECT_TRUE(log.Contains("Refused to open a link"));
}

INSTANTIATE_TEST_SUITE_P(Schemes, LinkOpenerRefuses,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x",
                                           "steam://run/10", "smb://server/share", "data:text/html,hi",
                                           "/usr/bin/xterm", "example.org", "", "https://exa mple.org/",
                                           "http://user@example.org/", "mailto:", "https:/\\example.org"));

TEST(LinkOpener, LaunchesWebAndMailLinksAsGiven) {
  OpenerFixture f;
  const std::vector<std::string> links{"https://example.org/a?b=1", "http://example.org", "HTTPS://Example.org/",
                                       "mailto:someone@example.org"};
  for (const std::string& url : links) EXPECT_TRUE(f.opener.Open(url)) << url;
  // Comparing the whole list checks order and spelling: the upper-case HTTPS link is accepted and
  // passed on unchanged.
  EXPECT_EQ(f.launched, links);
}

TEST(LinkOpener, PassesOnTheLaunchersFailure) {
  SdlLinkOpener opener([](const std::string&) { return false; });
  EXPECT_FALSE(opener.Open("https://example.org/"));
}

}  // namespace
}  // namespace eng::sdl
