/*
 * Checks which addresses the device agrees to open, what it records about them and how it starts a
 * browser. The first tests switch launching off and look at the answer and the event log. The
 * BrowserTest cases put a script called xdg-open at the front of PATH; it writes its argument to a
 * file, which can be compared with the address once the process has been collected.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/EventLog.h"
#include "engine/device/Device.h"
#include "tests/engine/device/ScopedEnv.h"
#include "tests/engine/storage/ScratchDir.h"
#include "tests/support/TestOs.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// Lets a test pass acceptable addresses without a browser being opened for them.
DeviceConfig headless() {
  DeviceConfig config;
  config.launchLinks = false;
  return config;
}

TEST(OpenLink, AcceptsOnlyWebAndStoreAddresses) {
  const struct {
    std::string url;
    bool accepted;
  } cases[] = {
      {"http://example.com", true},
      {"https://play.example.com/store/apps/details?id=a.b&hl=es#top", true},
      {"HTTPS://x.y", true},
      {"Http://x.y/", true},
      {"http://user@x.y:8080/p", true},
      {"http://[::1]/", true},
      {"https://x.y/caf\xc3\xa9", true},
      {"file:///etc/passwd", false},
      {"javascript:x", false},
      {"ftp://x.y/", false},
      {"http:/x.y", false},
      {"xhttp://x.y", false},
      {"", false},
      {"http://", false},
      {"https://", false},
      {"http:///path", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {"http://[]/", false},
      {"https://a.b/c d", false},
      {"http://x.y/\n", false},
      {"http://x.y/\ta", false},
      {std::string("http://x.y/\0a", 13), false},
      {"http://x.y/\x7f", false},
      {" http://x.y/", false},
      // The phones' stores take their own addresses, handed on unchanged.
      {"market://details?id=com.example.game", true},
      {"itms-apps://itunes.apple.com/app/id123456789", true},
      {"itms-appss://apps.apple.com/app/id123456789", true},
      {"MARKET://details?id=a", true},
      {"market:", false},
      {"market://details?id=a b", false},
      {"market://details?id=a\n", false},
      {"marketplace://x", false},
      {"itms://x", false},
  };
  EventLog log;
  Device device(headless(), &log, nullptr);
  for (const auto& c : cases) EXPECT_EQ(device.openLink(c.url), c.accepted) << '"' << c.url << '"';

  // Every call is recorded, refused or not, with the address as given.
  ASSERT_EQ(log.events().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(log.events()[i]["kind"], "link");
    EXPECT_EQ(log.events()[i]["url"], cases[i].url);
  }
}

TEST(OpenLink, AnAddressThatIsNotUtf8IsRecordedAsDumpableText) {
  EventLog log;
  Device device(headless(), &log, nullptr);
  EXPECT_TRUE(device.openLink("http://x.y/\xff\xfe"));
  ASSERT_EQ(log.events().size(), 1u);
  // The JSON library's dump() throws on invalid UTF-8 by default, and 0xff and 0xfe never occur in
  // UTF-8. The recorded text therefore has to differ from the address, and only its readable start
  // is compared.
  EXPECT_NO_THROW((void)log.events()[0].dump());
  EXPECT_EQ(log.events()[0]["url"].get<std::string>().rfind("http://x.y/", 0), 0u);
}

// A stand-in browser on PATH writes the argument it was given to a file.
class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path script = scratch_.path() / "xdg-open";
    // Quoting "$1" under '%s' writes the first argument byte for byte without a newline, so an
    // address split into several arguments would leave only its first part in the file. The
    // temporary stream closes at the end of this statement, before anything can run the script.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$TS_LINK_OUT\"\n";
    fs::permissions(script, fs::perms::owner_all);
    // The scratch directory comes first, so its script is found before an installed xdg-open.
    env_.set("PATH", (scratch_.path().string() + ":/usr/bin:/bin").c_str());
    env_.set("TS_LINK_OUT", out().c_str());
  }

  fs::path out() const { return scratch_.path() / "opened"; }

  // True once no child of this process is left, running or ended, after the
  // device had its chance to collect the ended ones (WNOWAIT only looks).
  bool noChildLeft(Device& device) {
    // Gives up after 500 rounds of 10 ms, about five seconds.
    for (int i = 0; i < 500; ++i) {
      // A refused address gives the device its turn to collect ended children without starting
      // another one.
      device.openLink("javascript:x");
      siginfo_t info{};
      if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  test::ScratchDir scratch_;
  // Declared after scratch_ and so destroyed first: PATH is put back before the scratch directory
  // object goes.
  test::ScopedEnv env_;
};

TEST_F(BrowserTest, StartsTheBrowserWithTheAddressAsOneArgumentAndCollectsIt) {
  // Shell syntax in the address stays text: no shell sees it.
  const std::string url = "https://x.y/?a='1'&b=$(touch${IFS}pwned);c=`id`|d";
  Device device({}, nullptr, &test::testOs());
  ASSERT_TRUE(device.openLink(url));
  // This wait has to come before the read: once the child is gone, the script has finished
  // writing.
  ASSERT_TRUE(noChildLeft(device)) << "the browser process was not collected";

  std::ifstream in(out());
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), url);
  // In a shell ${IFS} expands to blanks, so running the text would create a file "pwned". It could
  // land in either directory, so both are checked.
  EXPECT_FALSE(fs::exists(scratch_.path() / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(BrowserTest, RefusedAddressesStartNothing) {
  Device device({}, nullptr, &test::testOs());
  EXPECT_FALSE(device.openLink("file:///etc/passwd"));
  EXPECT_TRUE(noChildLeft(device));
  EXPECT_FALSE(fs::exists(out()));
}

// A desktop has no store: the link is recorded, and logged, but starts nothing.
TEST_F(BrowserTest, TheDesktopHandsNoStoreLinkToTheBrowser) {
  EventLog log;
  Device device({}, &log, &test::testOs());
  EXPECT_FALSE(device.openLink("market://details?id=com.example.game"));
  EXPECT_FALSE(device.openLink("itms-apps://itunes.apple.com/app/id1"));
  EXPECT_TRUE(noChildLeft(device));
  EXPECT_FALSE(fs::exists(out()));
  // Only a lower bound, since noChildLeft() puts its own refused links in the same log, after
  // these two.
  ASSERT_GE(log.events().size(), 2u);
  EXPECT_EQ(log.events()[0]["url"], "market://details?id=com.example.game");
}

TEST_F(BrowserTest, NoBrowserOnTheSystemIsAFailure) {
  // The script still exists one level up, but PATH no longer names its directory.
  env_.set("PATH", (scratch_.path() / "empty").c_str());
  Device device({}, nullptr, &test::testOs());
  EXPECT_FALSE(device.openLink("https://x.y/"));
}

}  // namespace
}  // namespace ts
