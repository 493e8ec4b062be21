/*
 * Runs the desktop HTTP client against a loopback server and local files and checks what each
 * request delivers. A request returns an id at once; its outcome comes later from poll() as one
 * AsyncEvent with that id, and a decoded picture goes to a sink as an SDL surface before its
 * event. The server's replies are chosen by path in answer(), so a test picks the behaviour it
 * needs through the address, such as /bytes/1000 or /hop/3. The helpers settle() and only() wait
 * for the transfers before polling, while pollNow() polls straight away. Files and pictures are
 * made once for the suite, but each test has its own server and sink records.
 */
#include "platform/desktop/CurlHttp.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "engine/EventLog.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/TestPictures.h"

namespace ts {
namespace {

// Low byte first, the order BMP and GIF use. For example 30000 is 0x7530 and becomes the bytes 30
// 75.
std::string le16(int v) { return {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
std::string le32(int v) { return le16(v & 0xFFFF) + le16(v >> 16 & 0xFFFF); }

// A BMP file and info header claiming 30000 x 30000 at 24 bits, no pixels.
std::string hugeBmpHeader() {
  // The 54 is where the pixels would start: 14 bytes of file header plus 40 of info header, which
  // is exactly where this string ends. Decoding it as claimed would take 30000 x 30000 x 3 bytes,
  // about 2.7 GB.
  return "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(30000) + le32(30000) + le16(1) + le16(24) + le32(0) +
         le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0);
}

// A GIF whose logical screen is 1 x 1 and whose one frame claims 30000 x 30000.
std::string gifWithHugeFrame() {
  // The explicit lengths matter: built from a plain literal, the string would stop at its first
  // zero byte.
  std::string g = "GIF89a" + le16(1) + le16(1) + std::string("\x80\x00\x00", 3) + std::string(6, '\0');
  g += "\x2C" + le16(0) + le16(0) + le16(30000) + le16(30000) + std::string(1, '\0');
  g += std::string("\x02\x02\x44\x01\x00\x3B", 6);
  return g;
}

// A well-formed 1 x 1 GIF.
std::string smallGif() {
  // Differs from the GIF above in its colour bytes and its 1 x 1 frame, so its size gives no
  // reason to refuse it.
  std::string g =
      "GIF89a" + le16(1) + le16(1) + std::string("\x80\x00\x00", 3) + std::string("\xFF\x00\x00\x00\x00\x00", 6);
  g += "\x2C" + le16(0) + le16(0) + le16(1) + le16(1) + std::string(1, '\0');
  g += std::string("\x02\x02\x44\x01\x00\x3B", 6);
  return g;
}

namespace fs = std::filesystem;
using test::LoopbackServer;
using test::makePicture;
using test::PictureFormat;
using test::Rgb;
using Reply = LoopbackServer::Reply;

constexpr int kWaitMs = 10000;  // generous: the suite also runs under the sanitizers
constexpr const char* kFeed = "<moreGames><game>Twinsight</game></moreGames>";
// The side limit set by pictureLimits(). The edge picture has sides of exactly 64 and is accepted;
// the wide and tall ones reach 65 and are not.
constexpr int kSideLimit = 64;

// What the sink saw, copied out because the surface is freed before the sink returns.
struct SinkCall {
  int id = 0;
  int width = 0, height = 0;
  uint32_t format = 0;
  Rgb topLeft{}, bottomRight{};
  bool notifiedBefore = false;  // the notification was already out when the sink ran
};

// Needs four bytes per pixel. Rows are stepped by pitch, which may be larger than the width times
// four.
Rgb pixelAt(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};  // RGBA32 keeps the bytes in that order
}

// The tolerance applies to each channel and is inclusive; 0 asks for the exact colour.
bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("no_proxy", "*", 1);  // loopback only, whatever the machine's proxy
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = new fs::path(fs::temp_directory_path() / ("ts-http-test-" + std::to_string(getpid())));
    fs::create_directories(*dir_);
    writeFile("secret.txt", "kept on this device");
    // One file exactly at the body cap and one a single byte over it, to test both sides of the
    // limit.
    writeFile("exact.bin", std::string(kCap, 'f'));
    writeFile("over.bin", std::string(kCap + 1, 'f'));

    pictures_ = new std::map<std::string, std::string>{
        {"small.png", makePicture(32, 16, PictureFormat::Png)},
        {"small.bmp", makePicture(32, 16, PictureFormat::Bmp)},
        {"small.jpg", makePicture(32, 16, PictureFormat::Jpeg)},
        {"edge.png", makePicture(kSideLimit, kSideLimit, PictureFormat::Png)},
        {"wide.png", makePicture(kSideLimit + 1, 4, PictureFormat::Png)},
        {"tall.png", makePicture(4, kSideLimit + 1, PictureFormat::Png)},
        {"wide.bmp", makePicture(kSideLimit + 1, 4, PictureFormat::Bmp)},
        {"tall.jpg", makePicture(4, kSideLimit + 1, PictureFormat::Jpeg)},
        {"large.png", makePicture(4096, 1024, PictureFormat::Png)},
        {"large.jpg", makePicture(1024, 4096, PictureFormat::Jpeg)},
    };
    (*pictures_)["huge.svg"] =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
        "<rect width=\"30000\" height=\"30000\"/></svg>";
    (*pictures_)["huge.bmp"] = hugeBmpHeader();
    (*pictures_)["huge-frame.gif"] = gifWithHugeFrame();
    (*pictures_)["small.gif"] = smallGif();
    // Half of a valid PNG: it starts as a picture should, but its data breaks off.
    std::string png = pictures_->at("small.png");
    (*pictures_)["cut.png"] = png.substr(0, png.size() / 2);
  }

  static void TearDownTestSuite() {
    // With an error code, a failed removal is ignored instead of throwing out of the teardown.
    std::error_code ignored;
    fs::remove_all(*dir_, ignored);
    delete dir_;
    delete pictures_;
  }

  static void writeFile(const std::string& name, const std::string& content) {
    std::ofstream(*dir_ / name, std::ios::binary) << content;
  }
  // An absolute path brings its own leading slash, which makes the usual three after "file:".
  static std::string fileUrl(const std::string& name) { return "file://" + (*dir_ / name).string(); }

  static Reply reply(int status, std::string body = {}) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
  }
  static Reply redirect(std::string location) {
    Reply r = reply(302);
    r.location = std::move(location);
    return r;
  }

  // The canned answers, by path.
  static Reply answer(const std::string& path) {
    // Reads the number after a prefix of the given length, so the argument must equal the length
    // of the matched text: 8 for "/status/", 7 for "/bytes/", 5 for "/hop/".
    auto number = [&](size_t prefix) { return std::atoi(path.c_str() + prefix); };
    if (path == "/feed") return reply(200, kFeed);
    if (path == "/slow") {
      Reply r = reply(200, "too late");
      // Long enough for the timeout test to give up first, and for the destruction test to find
      // the transfer still open.
      r.stallMs = 3000;
      return r;
    }
    if (path == "/to-file") return redirect(fileUrl("secret.txt"));
    if (path.rfind("/status/", 0) == 0) {
      int code = number(8);
      // A 204 answer has no body by definition, so none is sent.
      return reply(code, code == 204 ? "" : "status body");
    }
    if (path.rfind("/bytes/", 0) == 0) return reply(200, std::string(number(7), 'b'));
    if (path.rfind("/stream/", 0) == 0) {
      Reply r = reply(200, std::string(number(8), 's'));
      // With no length announced, the client can only learn that the body is too long by counting
      // the bytes that arrive.
      r.sendLength = false;
      return r;
    }
    if (path.rfind("/hop/", 0) == 0) {
      // Counts down by redirects: /hop/3 goes to /hop/2, /hop/1 and /hop/0, so it takes three
      // redirects to land.
      int left = number(5);
      if (left == 0) return reply(200, "landed");
      return redirect("/hop/" + std::to_string(left - 1));
    }
    if (path.rfind("/pic/", 0) == 0) {
      auto it = pictures_->find(path.substr(5));
      // An unknown picture name falls through to the 404 below.
      if (it != pictures_->end()) return reply(200, it->second);
    }
    return reply(404, "not here");
  }

  // Lets every transfer finish, then collects the notifications.
  std::vector<AsyncEvent> settle(Http& http) {
    http.waitIdle(kWaitMs);
    return pollNow(http);
  }

  // Polls once without waiting for transfers. The sink owns each surface it is given, so it
  // records what the tests need and then frees it.
  std::vector<AsyncEvent> pollNow(Http& http) {
    std::vector<AsyncEvent> out;
    http.poll(out, [&](int id, SDL_Surface* s) {
      SinkCall call{id, s->w, s->h, s->format->format, pixelAt(s, 0, 0), pixelAt(s, s->w - 1, s->h - 1)};
      // poll() appends to the same vector this loop reads, so an event with this id already in it
      // means the notification came before the picture.
      for (const AsyncEvent& e : out) call.notifiedBefore |= e.number("id") == id;
      sunk_.push_back(call);
      SDL_FreeSurface(s);
    });
    return out;
  }

  // The one notification a lone request produced.
  AsyncEvent only(Http& http, int id) {
    // Expects no other request to be outstanding on this client, since any second notification
    // fails the count.
    std::vector<AsyncEvent> out = settle(http);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(http.pending(), 0);
    // An empty event lets the caller's own checks fail instead of reading past the end of the
    // vector.
    if (out.empty()) return {};
    EXPECT_EQ(out[0].number("id"), id);
    return out[0];
  }

  static Http::Limits bodyLimits() {
    Http::Limits l;
    l.maxBodyBytes = kCap;
    return l;
  }
  static Http::Limits pictureLimits() {
    Http::Limits l;
    l.maxImageSide = kSideLimit;
    return l;
  }

  static constexpr size_t kCap = 1000;
  static inline fs::path* dir_ = nullptr;
  static inline std::map<std::string, std::string>* pictures_ = nullptr;

  // Built anew for each test, so connections() and hangups() count only that test's traffic.
  LoopbackServer server_{&HttpTest::answer};
  std::vector<SinkCall> sunk_;
};

TEST_F(HttpTest, GetDeliversTheAnswer) {
  CurlHttp http(nullptr);
  std::string url = server_.url("/feed");
  int id = http.get(url);
  EXPECT_GT(id, 0);
  // A request stays pending until a poll delivers it, so this holds even if the transfer has
  // already finished.
  EXPECT_EQ(http.pending(), 1);

  AsyncEvent e = only(http, id);
  EXPECT_EQ(e.kind, AsyncEvent::Kind::Http);
  // status tells success, 0, from failure, below 0; the server's own code is kept apart in
  // http_status.
  EXPECT_EQ(e.number("status"), 0);
  EXPECT_EQ(e.number("http_status"), 200);
  EXPECT_EQ(e.text("url"), url);
  EXPECT_EQ(e.text("result"), kFeed);
  // A second poll brings nothing: a notification is delivered once.
  EXPECT_TRUE(pollNow(http).empty());
}

TEST_F(HttpTest, OnlyTwoHundredsSucceedAndTheCodeIsKept) {
  struct Case {
    int code;
    bool ok;
  };
  // The 301 comes without a location, so there is nothing to follow and it counts as a failure
  // with its code kept.
  for (Case c : {Case{200, true}, Case{204, true}, Case{301, false}, Case{404, false}, Case{500, false}}) {
    SCOPED_TRACE(c.code);
    CurlHttp http(nullptr);
    AsyncEvent e = only(http, http.get(server_.url("/status/" + std::to_string(c.code))));
    EXPECT_EQ(e.number("status") == 0, c.ok);
    EXPECT_LE(e.number("status"), 0);
    EXPECT_EQ(e.number("http_status"), c.code);
    // The body of a failed answer is dropped, although the server did send "status body".
    EXPECT_EQ(e.text("result"), c.ok && c.code != 204 ? "status body" : "");
  }
}

TEST_F(HttpTest, FollowsAtMostThreeRedirectsAndNeverIntoFiles) {
  struct Case {
    const char* path;
    bool ok;
  };
  // Three redirects are the limit, so /hop/3 lands and /hop/4 does not. The file behind /to-file
  // exists and can be read when asked for directly, so its failure comes from the redirect.
  for (Case c : {Case{"/hop/0", true}, Case{"/hop/3", true}, Case{"/hop/4", false}, Case{"/to-file", false}}) {
    SCOPED_TRACE(c.path);
    CurlHttp http(nullptr);
    AsyncEvent e = only(http, http.get(server_.url(c.path)));
    EXPECT_EQ(e.number("status") == 0, c.ok);
    EXPECT_EQ(e.text("result"), c.ok ? "landed" : "");
  }
}

// A FIFO, a folder or a device named by a file:// address (a promotion
// folder's feed or picture) fails at once and is never waited on. Should a
// request wait on the FIFO, a writer that comes and goes frees it, so that
// the test fails instead of hanging.
TEST_F(HttpTest, ALocalFileThatIsNotRegularFailsWithoutWaiting) {
  const fs::path fifo = *dir_ / "feed.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& url :
       {"file://" + fifo.string(), "file://" + dir_->string(), std::string("file:///dev/zero")}) {
    SCOPED_TRACE(url);
    std::atomic<bool> done{false};
    std::vector<AsyncEvent> out;
    // The request runs on its own thread so that this one can keep the time; a blocking open would
    // otherwise stop the test itself.
    std::thread request([&] {
      CurlHttp http(nullptr);
      http.get(url);
      out = settle(http);
      done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool waited = !done;
    if (waited) {
      // Opening a FIFO for writing without blocking fails at once if nobody is reading it, so this
      // rescue cannot hang. If the request is waiting there, the open frees it and the close gives
      // it the end of the file.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    // Must come before out is read, since the other thread fills it, and before any ASSERT can
    // return while the thread is still joinable.
    request.join();
    EXPECT_FALSE(waited) << "the request waited on the file";
    ASSERT_EQ(out.size(), 1u);
    EXPECT_LT(out[0].number("status"), 0);
    EXPECT_EQ(out[0].text("result"), "");
  }
  fs::remove(fifo);
}

TEST_F(HttpTest, ReadsLocalFiles) {
  CurlHttp http(nullptr);
  std::string url = fileUrl("secret.txt");
  AsyncEvent e = only(http, http.get(url));
  EXPECT_EQ(e.number("status"), 0);
  // No HTTP answer is involved in reading a file, so the code stays 0 even on success.
  EXPECT_EQ(e.number("http_status"), 0);
  EXPECT_EQ(e.text("url"), url);
  EXPECT_EQ(e.text("result"), "kept on this device");

  AsyncEvent missing = only(http, http.get(fileUrl("no-such-file.txt")));
  EXPECT_LT(missing.number("status"), 0);
  EXPECT_EQ(missing.text("result"), "");
}

TEST_F(HttpTest, RefusesOtherAddressesWithoutTheNetwork) {
  // Points at the live server, so an address that slipped through would show up in its connection
  // count at the end.
  std::string hostPath = "127.0.0.1:" + std::to_string(server_.port()) + "/feed";
  std::vector<std::string> refused = {
      "ftp://" + hostPath,
      "gopher://" + hostPath,
      "dict://" + hostPath,
      "telnet://" + hostPath,
      hostPath,
      "//" + hostPath,
      "javascript:alert(1)",
      "",
      server_.url("/fe ed"),
      server_.url("/feed\r\nX: 1"),
      "\t" + server_.url("/feed"),
      server_.url("/feed\n"),
  };
  for (const std::string& url : refused) {
    // Text and picture requests must refuse the same addresses, each with its own kind of event.
    for (bool image : {false, true}) {
      SCOPED_TRACE(url + (image ? " (picture)" : " (text)"));
      CurlHttp http(nullptr);
      int id = image ? http.loadImage(url) : http.get(url);
      EXPECT_GT(id, 0);
      EXPECT_EQ(http.pending(), 1);
      std::vector<AsyncEvent> out = pollNow(http);  // no waiting: the refusal is immediate
      ASSERT_EQ(out.size(), 1u);
      EXPECT_EQ(out[0].number("id"), id);
      EXPECT_EQ(out[0].kind, image ? AsyncEvent::Kind::ImageLoaded : AsyncEvent::Kind::Http);
      EXPECT_LT(out[0].number("status"), 0);
      // The address comes back exactly as given, control characters included, so the caller can
      // match it.
      EXPECT_EQ(out[0].text("url"), url);
      EXPECT_EQ(out[0].text("result"), "");
      EXPECT_EQ(http.pending(), 0);
    }
  }
  // Taken after all the addresses: none of them reached the server.
  EXPECT_EQ(server_.connections(), 0);
  EXPECT_TRUE(sunk_.empty());
}

TEST_F(HttpTest, ASlowAnswerTimesOut) {
  Http::Limits l;
  l.timeoutMs = 300;  // the server stalls ten times as long before it answers
  CurlHttp http(nullptr, l);
  AsyncEvent e = only(http, http.get(server_.url("/slow")));
  EXPECT_LT(e.number("status"), 0);
  EXPECT_EQ(e.text("result"), "");
}

TEST_F(HttpTest, BodiesOverTheCapFail) {
  struct Case {
    std::string url;
    bool ok;
  };
  std::string cap = std::to_string(kCap), over = std::to_string(kCap + 1);
  // The cap is inclusive: 1000 bytes pass and 1001 fail, whether the server announces the length,
  // leaves it out, or the body is a local file.
  std::vector<Case> cases = {
      {server_.url("/bytes/" + cap), true},  {server_.url("/bytes/" + over), false},
      {server_.url("/stream/" + cap), true}, {server_.url("/stream/" + over), false},
      {fileUrl("exact.bin"), true},          {fileUrl("over.bin"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    CurlHttp http(nullptr, bodyLimits());
    AsyncEvent e = only(http, http.get(c.url));
    EXPECT_EQ(e.number("status") == 0, c.ok);
    // A body over the cap gives an empty result, not its first 1000 bytes.
    EXPECT_EQ(e.text("result").size(), c.ok ? kCap : 0u);
  }
}

TEST_F(HttpTest, LoadsPicturesIntoOneFormatBeforeNotifying) {
  struct Case {
    const char* name;
    int width, height;
    int tolerance;  // JPEG is lossy
  };
  for (Case c :
       {Case{"small.png", 32, 16, 0}, Case{"small.jpg", 32, 16, 12}, Case{"edge.png", kSideLimit, kSideLimit, 0}}) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the picture of the previous case has to go before the count
    // below.
    sunk_.clear();
    CurlHttp http(nullptr, pictureLimits());
    std::string url = server_.url(std::string("/pic/") + c.name);
    int id = http.loadImage(url);
    AsyncEvent e = only(http, id);
    EXPECT_EQ(e.kind, AsyncEvent::Kind::ImageLoaded);
    EXPECT_EQ(e.number("status"), 0);
    EXPECT_EQ(e.text("url"), url);
    EXPECT_EQ(e.number("width"), c.width);
    EXPECT_EQ(e.number("height"), c.height);

    ASSERT_EQ(sunk_.size(), 1u);
    const SinkCall& s = sunk_[0];
    EXPECT_EQ(s.id, id);
    EXPECT_FALSE(s.notifiedBefore);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    // PNG and JPEG sources both arrive as RGBA32, the layout pixelAt() relies on.
    EXPECT_EQ(s.format, static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_TRUE(near(s.topLeft, test::kLeftColour, c.tolerance));
    EXPECT_TRUE(near(s.bottomRight, test::kRightColour, c.tolerance));
  }
}

// A picture larger than any screen shows it is scaled down on decode, its
// proportions and colours kept, whether the poll waits for the decode (a
// headless run) or takes it when a worker has finished it (the window).
TEST_F(HttpTest, ScalesLargePicturesDownToTheFit) {
  struct Case {
    const char* name;
    int width, height;
    int tolerance;
  };
  for (bool waited : {true, false}) {
    // Both pictures shrink by a factor of 8: 4096 x 1024 becomes 512 x 128, and 1024 x 4096
    // becomes 128 x 512. The default side limit applies here; the 64 of pictureLimits() would
    // refuse them.
    for (Case c : {Case{"large.png", 512, 128, 0}, Case{"large.jpg", 128, 512, 12}}) {
      SCOPED_TRACE(std::string(c.name) + (waited ? " waited" : " on a worker"));
      sunk_.clear();
      Http::Limits limits;
      limits.waitForDecodes = waited;
      CurlHttp http(nullptr, limits);
      const int id = http.loadImage(server_.url(std::string("/pic/") + c.name));
      std::vector<AsyncEvent> out = settle(http);
      // With a worker, the transfer may be done while the decode is not, so the first poll can
      // come back empty. Polls again every 10 ms, for about 10 seconds at most.
      for (int i = 0; i < 1000 && out.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out = pollNow(http);
      }
      ASSERT_EQ(out.size(), 1u);
      EXPECT_EQ(out[0].number("id"), id);
      EXPECT_EQ(out[0].number("status"), 0);
      EXPECT_EQ(out[0].number("width"), c.width);
      EXPECT_EQ(out[0].number("height"), c.height);
      ASSERT_EQ(sunk_.size(), 1u);
      EXPECT_EQ(sunk_[0].width, c.width);
      EXPECT_EQ(sunk_[0].height, c.height);
      EXPECT_EQ(sunk_[0].format, static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32));
      EXPECT_TRUE(near(sunk_[0].topLeft, test::kLeftColour, c.tolerance));
      EXPECT_TRUE(near(sunk_[0].bottomRight, test::kRightColour, c.tolerance));
      EXPECT_EQ(http.pending(), 0);
    }
  }
}

TEST_F(HttpTest, RefusesPicturesOverTheSideLimit) {
  // Each picture is 65 on one side and 4 on the other, so a single side over the limit is enough
  // to refuse it.
  for (const char* name : {"wide.png", "tall.png", "wide.bmp", "tall.jpg"}) {
    SCOPED_TRACE(name);
    CurlHttp http(nullptr, pictureLimits());
    AsyncEvent e = only(http, http.loadImage(server_.url(std::string("/pic/") + name)));
    EXPECT_EQ(e.kind, AsyncEvent::Kind::ImageLoaded);
    EXPECT_LT(e.number("status"), 0);
    EXPECT_EQ(e.number("width"), 0);
  }
  EXPECT_TRUE(sunk_.empty());
}

// Formats other than PNG and JPEG are never decoded: their sizes cannot all
// be checked before the decoder allocates (a GIF's frames, an SVG's canvas).
TEST_F(HttpTest, DecodesOnlyPngAndJpeg) {
  // The small BMP is 32 x 16 and the small GIF 1 x 1, both well within the limit of 64, so only
  // their format can make them fail.
  for (const char* name : {"small.bmp", "small.gif", "huge.svg", "huge.bmp", "huge-frame.gif"}) {
    SCOPED_TRACE(name);
    CurlHttp http(nullptr, pictureLimits());
    AsyncEvent e = only(http, http.loadImage(server_.url(std::string("/pic/") + name)));
    EXPECT_EQ(e.kind, AsyncEvent::Kind::ImageLoaded);
    EXPECT_LT(e.number("status"), 0);
  }
  EXPECT_TRUE(sunk_.empty());
}

TEST_F(HttpTest, OtherBodiesAreNotPictures) {
  // Four ways to have no picture: text with a good status, a good status with no body, a PNG that
  // breaks off, and an error code.
  for (const char* path : {"/feed", "/status/204", "/pic/cut.png", "/status/404"}) {
    SCOPED_TRACE(path);
    CurlHttp http(nullptr, pictureLimits());
    AsyncEvent e = only(http, http.loadImage(server_.url(path)));
    EXPECT_EQ(e.kind, AsyncEvent::Kind::ImageLoaded);
    EXPECT_LT(e.number("status"), 0);
  }
  EXPECT_TRUE(sunk_.empty());
}

TEST_F(HttpTest, EveryRequestGetsItsOwnIdAndOneNotification) {
  CurlHttp http(nullptr, pictureLimits());
  // Mixes text and pictures, successes, refusals, a missing file and redirects on one client, so
  // that ids and counts are tested across all of these paths.
  std::vector<int> ids = {
      http.get(server_.url("/feed")),  http.loadImage(server_.url("/pic/small.png")),
      http.get("ftp://127.0.0.1/"),    http.loadImage(""),
      http.get(fileUrl("secret.txt")), http.get(server_.url("/status/404")),
      http.loadImage(fileUrl("none")), http.get(server_.url("/hop/2")),
  };
  std::set<int> distinct(ids.begin(), ids.end());
  EXPECT_EQ(distinct.size(), ids.size());
  // The set is sorted, so checking its smallest id checks them all.
  EXPECT_GT(*distinct.begin(), 0);
  EXPECT_EQ(http.pending(), static_cast<int>(ids.size()));

  std::vector<AsyncEvent> out = pollNow(http);  // the refusals at least
  for (AsyncEvent& e : settle(http)) out.push_back(std::move(e));
  // A multiset keeps repeats, so a request notified twice fails the comparison, which a plain set
  // would hide.
  std::multiset<int> delivered;
  for (const AsyncEvent& e : out) delivered.insert(static_cast<int>(e.number("id")));
  EXPECT_EQ(delivered, std::multiset<int>(ids.begin(), ids.end()));
  EXPECT_EQ(http.pending(), 0);
  EXPECT_TRUE(pollNow(http).empty());
}

TEST_F(HttpTest, LogsEveryRequestAsDumpableText) {
  EventLog log;
  CurlHttp http(&log);
  std::string feed = server_.url("/feed"), picture = server_.url("/pic/small.png");
  http.get(feed);
  http.loadImage(picture);
  http.get("ftp://127.0.0.1/");
  // The byte 0xFF can never occur in valid UTF-8 and 0x01 is a control character, yet the logged
  // entry must still turn into text without throwing.
  http.get("http://127.0.0.1/caf\xff\x01");
  settle(http);

  const auto& events = log.events();
  // Refused addresses are logged too, and the entries keep the order of the requests.
  ASSERT_EQ(events.size(), 4u);
  for (const auto& e : events) EXPECT_EQ(e["kind"], "http");
  EXPECT_EQ(events[0]["url"], feed);
  EXPECT_EQ(events[1]["url"], picture);
  EXPECT_EQ(events[2]["url"], "ftp://127.0.0.1/");
  EXPECT_NO_THROW((void)events[3].dump());
}

TEST_F(HttpTest, DestroyingWithTransfersUnderwayHangsUp) {
  // Held by pointer so that the test can destroy the client while its transfer is still running.
  auto http = std::make_unique<CurlHttp>(nullptr);
  http->get(server_.url("/slow"));
  // Waits until the server has seen the connection, 200 rounds of up to 20 ms; destroying the
  // client earlier might leave nothing to hang up.
  for (int i = 0; i < 200 && server_.connections() == 0; ++i) http->waitIdle(20);
  ASSERT_EQ(server_.connections(), 1);
  http.reset();
  // Gives the server about 2 seconds to notice, less than its 3 second stall, so the hang-up must
  // be seen while the answer is still being held back.
  for (int i = 0; i < 200 && server_.hangups() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server_.hangups(), 1);
}

}  // namespace
}  // namespace ts
