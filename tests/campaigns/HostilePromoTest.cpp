// The hostile promotion server campaign: a server on 127.0.0.1 that drips,
// never ends, overfills, compresses a bomb, sends pictures that claim huge
// sizes or are not pictures at all, garbles its markup and redirects into
// the disk or to ftp. Each behaviour is played on rMore and on rPub, frame by
// frame, and the game must keep every frame short, keep its memory bounded
// and leave for rStart by the screen's time-out (or, when only one picture
// is hostile, show the list with that slot empty).
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Sprite.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/promo/screens/PromoSession.h"

// AddressSanitizer keeps freed memory aside (256 MB by default) to catch its
// use; resident memory would then count what the game has freed. A small
// quarantine lets the growth measure what the game still holds.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }
#endif

namespace ts::test {
namespace {

using Clock = std::chrono::steady_clock;

// The calling thread's own CPU time. A frame's cost to the game, whatever
// else the machine, or the game's own decode workers, keep its cores busy with.
struct GameThreadClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<GameThreadClock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return time_point(duration(ts.tv_sec * 1'000'000'000LL + ts.tv_nsec));
  }
};

// A frame this long is a hang a player would feel; the game's frames are a
// fraction of a millisecond, so this only catches work that blocks.
// AddressSanitizer makes the parse of a multi-megabyte feed several times
// slower; a frame that waits on the network would still take seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kWorstFrameMs = 2000;
#else
constexpr double kWorstFrameMs = 500;
#endif
// While large pictures decode the game keeps its 60 frames a second; a frame
// of this length would be a visible stall.
constexpr double kSmoothFrameMs = 100;
// What a hostile server may make the game hold at once: the one picture
// decoding on a worker, 64 MB at the dimension cap until it is scaled down,
// and besides it one body at the 8 MB cap in its few copies (curl's buffer,
// the notification, the parsed content) and the decoded pictures waiting for
// their turn (16 MB at most), with room for the allocator; AddressSanitizer's
// shadow and red zones add to each. A leak, a second full-size decode or an
// uncapped body of the bombs below is far more.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMaxGrowthBytes = 144L << 20;
#else
constexpr long kMaxGrowthBytes = 112L << 20;
#endif

long residentBytes() {
  long pages = 0, resident = 0;
  std::ifstream statm("/proc/self/statm");
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// The most the process has held since the last resetPeakResident(), decode
// workers included (VmHWM); -1 where the kernel does not say.
long peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
  return -1;
}

// Starts the peak afresh at what is held now; false where it cannot.
bool resetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.close();
  return clear.good();
}

// 200 MB of zeros, gzip-compressed: about 200 KB on the wire.
const std::string& gzipBomb() {
  static const std::string bomb = [] {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1u << 20, '\0');
    std::string out;
    std::vector<unsigned char> buf(1u << 16);
    for (int mb = 0; mb < 200; ++mb) {
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
      z.avail_in = static_cast<uInt>(zeros.size());
      const int flush = mb == 199 ? Z_FINISH : Z_NO_FLUSH;
      do {
        z.next_out = buf.data();
        z.avail_out = static_cast<uInt>(buf.size());
        deflate(&z, flush);
        out.append(reinterpret_cast<char*>(buf.data()), buf.size() - z.avail_out);
      } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
  }();
  return bomb;
}

void putLE16(std::string& s, size_t at, uint32_t v) {
  s[at] = static_cast<char>(v & 0xff);
  s[at + 1] = static_cast<char>(v >> 8 & 0xff);
}
void putLE32(std::string& s, size_t at, uint32_t v) {
  putLE16(s, at, v & 0xffff);
  putLE16(s, at + 2, v >> 16);
}
void putBE32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i) & 0xff);
}

// Pictures whose headers claim sizes no screen needs, with hardly any data.
std::string svgBomb() {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"100000\">"
         "<rect width=\"100%\" height=\"100%\" fill=\"red\"/></svg>";
}
std::string bmpBomb() {
  std::string b(54, '\0');  // file header and BITMAPINFOHEADER, no pixels
  b[0] = 'B';
  b[1] = 'M';
  putLE32(b, 2, 54);
  putLE32(b, 10, 54);
  putLE32(b, 14, 40);
  putLE32(b, 18, 60000);  // width
  putLE32(b, 22, 60000);  // height
  putLE16(b, 26, 1);      // planes
  putLE16(b, 28, 32);     // bits per pixel
  return b;
}
std::string gifBomb() {
  std::string g = "GIF89a";
  g += std::string(7, '\0');  // logical screen: 65535 x 65535, no colour table
  putLE16(g, 6, 65535);
  putLE16(g, 8, 65535);
  std::string image(10, '\0');  // one image as large, then a tiny LZW stream
  image[0] = ',';
  putLE16(image, 5, 65535);
  putLE16(image, 7, 65535);
  g += image;
  g += std::string("\x02\x02\x44\x01\x00\x3b", 6);
  return g;
}
std::string pngBomb() {
  std::string p = makePicture(64, 64, PictureFormat::Png);
  putBE32(p, 16, 100000);  // IHDR width and height
  putBE32(p, 20, 100000);
  return p;
}

// Feeds that are no feed: a feed-shaped document the parser must survive.
std::string malformedFeed() {
  return "<moreGames><game><gameName>A<game><gameName>B</gameName></game><game><gameImage>"
         "</gameImage></gameImage><<<>>></moreGames";
}
std::string deeplyNestedFeed() {
  const int depth = 200000;
  std::string doc = "<moreGames>";
  for (int i = 0; i < depth; ++i) doc += "<game><gameName>";
  for (int i = 0; i < depth; ++i) doc += "</gameName></game>";
  return doc + "</moreGames>";
}

// 64 entries that lack every element, then one entry whose elements are
// huge: each of the 64 takes its elements from that last one.
std::string sharedHugeElementsFeed() {
  std::string doc = "<moreGames>";
  for (int i = 0; i < 64; ++i) doc += "<game></game>";
  const std::string huge(1200000, 'x');
  doc += "<game>";
  for (const char* e : {"gameName", "gameDescription", "gameImage", "gameURL", "gamePrice"})
    doc += std::string("<") + e + ">" + huge + "</" + e + ">";
  return doc + "</game></moreGames>";
}

// Serves a feed and its pictures; any path can be given its own reply.
class HostileServer {
 public:
  HostileServer() : server_([this](const std::string& path) { return reply(path); }) {}
  void set(const std::string& path, LoopbackServer::Reply r) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(r);
  }
  // The same document as every feed the two screens may ask for.
  void feed(LoopbackServer::Reply r) {
    for (const char* f : {"moregames.html", "daygame.html", "daygame2.html"}) set(std::string("/promo/") + f, r);
  }
  // A sound feed of these games; each picture is a sound PNG unless set after.
  void games(const std::vector<std::string>& names) {
    LoopbackServer::Reply r;
    r.body = feedOf(gamesNamed(names));
    feed(r);
    for (const std::string& n : names) set("/promo/" + n + ".png", body(makePicture(64, 64, PictureFormat::Png)));
  }
  static LoopbackServer::Reply body(std::string bytes) {
    LoopbackServer::Reply r;
    r.body = std::move(bytes);
    return r;
  }
  static LoopbackServer::Reply redirect(std::string to) {
    LoopbackServer::Reply r;
    r.status = 302;
    r.location = std::move(to);
    return r;
  }
  std::string base() const { return server_.url("/promo/"); }
  std::string url(const std::string& path) const { return server_.url(path); }
  int port() const { return server_.port(); }
  int connections() const { return server_.connections(); }

 private:
  LoopbackServer::Reply reply(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = replies_.find(path);
    if (it != replies_.end()) return it->second;
    LoopbackServer::Reply missing;
    missing.status = 404;
    return missing;
  }
  std::mutex mutex_;
  std::map<std::string, LoopbackServer::Reply> replies_;
  LoopbackServer server_;
};

// What the screen must come to.
enum class Outcome {
  TimesOut,   // back on rStart by the screen's time-out
  EmptySlot,  // rMore: the list shows, the hostile entry's slot without a picture
  Shows,      // both: the list shows with every picture
};

struct HostileCase {
  const char* name;
  // Sets the server up for the screen; `pub` when it is rPub's turn.
  std::function<void(HostileServer&, const PromoFolder&, bool pub)> arrange;
  Outcome onMore;
  int visits = 1;   // the screen opened this many times in one session
  int entries = 2;  // rMore's list, when it shows
  // Large pictures: the game must keep its frames smooth while they decode,
  // which a headless run waits for at its settles.
  bool smooth = false;
};

// Only the first entry's picture is hostile: rMore shows the list without
// it; rPub features that entry alone, so its list never shows.
std::function<void(HostileServer&, const PromoFolder&, bool)> hostilePicture(
    std::function<LoopbackServer::Reply(HostileServer&, const PromoFolder&)> make) {
  return [make](HostileServer& s, const PromoFolder& f, bool pub) {
    s.games(pub ? std::vector<std::string>{"A"} : std::vector<std::string>{"A", "B"});
    s.set("/promo/A.png", make(s, f));
  };
}

std::function<void(HostileServer&, const PromoFolder&, bool)> hostileFeed(
    std::function<LoopbackServer::Reply(HostileServer&, const PromoFolder&)> make) {
  return [make](HostileServer& s, const PromoFolder& f, bool) {
    s.games({"A", "B"});
    s.feed(make(s, f));
  };
}

// Slow enough that the answer is still coming when the case is over.
LoopbackServer::Reply dripped(std::string bytes) {
  LoopbackServer::Reply r = HostileServer::body(std::move(bytes));
  r.dripMs = 20;
  return r;
}
LoopbackServer::Reply endless(std::string chunk) {
  LoopbackServer::Reply r = HostileServer::body(std::move(chunk));
  r.sendLength = false;
  r.endless = true;
  return r;
}
LoopbackServer::Reply gzipped(std::string bytes) {
  LoopbackServer::Reply r = HostileServer::body(std::move(bytes));
  r.headers = {"Content-Encoding: gzip"};
  return r;
}

// `n` games whose pictures are sound but as large as the cap allows: 77 KB
// on the wire, 64 MB each when decoded at full size.
std::function<void(HostileServer&, const PromoFolder&, bool)> largePictures(int n, PictureFormat format) {
  return [n, format](HostileServer& s, const PromoFolder&, bool pub) {
    std::vector<std::string> names;
    for (int i = 0; i < (pub ? 1 : n); ++i) names.push_back(i == 0 ? std::string("A") : "A" + std::to_string(i));
    s.games(names);
    const std::string picture = makePicture(4096, 4096, format);
    for (const std::string& name : names) s.set("/promo/" + name + ".png", HostileServer::body(picture));
  };
}

const std::vector<HostileCase>& cases() {
  using S = HostileServer;
  using F = PromoFolder;
  static const std::vector<HostileCase> table = {
      {"SlowDrip", hostileFeed([](S&, const F&) {
         return dripped(feedOf(gamesNamed({"A", "B"})));
       }),
       Outcome::TimesOut},
      {"EndlessBody", hostileFeed([](S&, const F&) { return endless("<moreGames><game>" + std::string(4000, 'x')); }),
       Outcome::TimesOut},
      {"BodyOverTheCap",
       hostileFeed([](S&, const F&) { return S::body(std::string(9u << 20, ' ') + feedOf(gamesNamed({"A"}))); }),
       Outcome::TimesOut},
      {"GzipBomb", hostileFeed([](S&, const F&) { return gzipped(gzipBomb()); }), Outcome::TimesOut},
      {"MalformedMarkup", hostileFeed([](S&, const F&) { return S::body(malformedFeed()); }), Outcome::TimesOut},
      {"DeeplyNestedMarkup", hostileFeed([](S&, const F&) { return S::body(deeplyNestedFeed()); }), Outcome::TimesOut},
      {"SharedHugeElements", hostileFeed([](S&, const F&) { return S::body(sharedHugeElementsFeed()); }),
       Outcome::TimesOut},
      {"FeedRedirectToFile", hostileFeed([](S&, const F& f) { return S::redirect(f.base() + "moregames.html"); }),
       Outcome::TimesOut},
      {"FeedRedirectToFtp", hostileFeed([](S& s, const F&) {
         return S::redirect("ftp://127.0.0.1:" + std::to_string(s.port()) + "/moregames.html");
       }),
       Outcome::TimesOut},
      {"FeedRedirectLoop", hostileFeed([](S& s, const F&) { return S::redirect(s.base() + "moregames.html"); }),
       Outcome::TimesOut},
      {"SvgDimensionBomb", hostilePicture([](S&, const F&) { return S::body(svgBomb()); }), Outcome::EmptySlot},
      {"BmpDimensionBomb", hostilePicture([](S&, const F&) { return S::body(bmpBomb()); }), Outcome::EmptySlot},
      {"GifDimensionBomb", hostilePicture([](S&, const F&) { return S::body(gifBomb()); }), Outcome::EmptySlot},
      {"PngDimensionBomb", hostilePicture([](S&, const F&) { return S::body(pngBomb()); }), Outcome::EmptySlot},
      {"PictureThatIsNotAPicture", hostilePicture([](S&, const F&) { return S::body("<html>a page</html>"); }),
       Outcome::EmptySlot},
      {"PictureGzipBomb", hostilePicture([](S&, const F&) { return gzipped(gzipBomb()); }), Outcome::EmptySlot},
      {"PictureDrip", hostilePicture([](S&, const F&) { return dripped(makePicture(64, 64, PictureFormat::Png)); }),
       Outcome::EmptySlot},
      // Pictures at a size the screens never need, on visit after visit:
      // what a visit loads must not stay after it.
      {"LargePicturesOnEveryVisit",
       hostilePicture([](S&, const F&) { return S::body(makePicture(2048, 2048, PictureFormat::Png)); }),
       Outcome::Shows, 8},
      {"SixteenFullSizePngPictures", largePictures(16, PictureFormat::Png), Outcome::Shows, 1, 16, true},
      {"SixtyFourFullSizePngPictures", largePictures(64, PictureFormat::Png), Outcome::Shows, 1, 64, true},
      {"SixteenFullSizeJpegPictures", largePictures(16, PictureFormat::Jpeg), Outcome::Shows, 1, 16, true},
      {"SixtyFourFullSizeJpegPictures", largePictures(64, PictureFormat::Jpeg), Outcome::Shows, 1, 64, true},
      {"PictureRedirectToFile", hostilePicture([](S&, const F& f) { return S::redirect(f.base() + "A.png"); }),
       Outcome::EmptySlot},
  };
  return table;
}

struct Run {
  const HostileCase* hostile;
  bool pub;
};

std::vector<Run> runs() {
  std::vector<Run> out;
  for (const HostileCase& c : cases())
    for (bool pub : {false, true}) out.push_back({&c, pub});
  return out;
}

// One case on one screen, frame by frame, with its worst frame and memory.
class HostileRun {
 public:
  explicit HostileRun(const Run& run) : run_(run) {
    // What a redirect into the disk would find: a sound feed and pictures.
    folder_.feed("moregames.html", gamesNamed({"A", "B"}));
    folder_.feed("daygame.html", gamesNamed({"A", "B"}));
    folder_.feed("daygame2.html", gamesNamed({"A", "B"}));
    run.hostile->arrange(server_, folder_, run.pub);
  }

  void play() {
    PromoSession g(server_.base());
    const long before = residentBytes();
    // The kernel's peak also sees what a decode worker holds between two
    // samples; without it, the samples at the frames.
    const bool peakKept = resetPeakResident() && peakResidentBytes() > 0;
    for (int visit = 0; visit < run_.hostile->visits && !::testing::Test::HasFatalFailure(); ++visit) {
      if (visit > 0) frame(g, "open rStart");
      visitOnce(g);
    }
    if (peakKept) peak_ = std::max(peak_, peakResidentBytes());
    growth_ = peak_ - before;
    std::printf(
        "[ hostile ] %s on %s: worst frame %.1f ms (%.1f ms of its own CPU), memory growth %.1f MB, %d connections\n",
        run_.hostile->name, run_.pub ? "rPub" : "rMore", worstMs_, worstCpuMs_, growth_ / 1048576.0,
        server_.connections());
    EXPECT_GT(server_.connections(), 0) << "the game never asked the server";
    for (auto& e : g.events("link")) ADD_FAILURE() << "opened " << e["url"];
  }

  double worstMs() const { return worstMs_; }
  double worstCpuMs() const { return worstCpuMs_; }
  long growth() const { return growth_; }

 private:
  void visitOnce(PromoSession& g) {
    const std::string screen = run_.pub ? "rPub" : "rMore";
    const std::string object = run_.pub ? "oDayGame" : "oMoreGames";
    const int timeoutFrames = seconds(run_.pub ? 5 : 10);
    Outcome outcome = run_.hostile->onMore;
    if (run_.pub && outcome == Outcome::EmptySlot) outcome = Outcome::TimesOut;
    int leftAfter = -1;
    frame(g, "open " + screen);
    ASSERT_EQ(g.rt().roomName(), screen);
    for (int i = 1; i <= timeoutFrames + 3; ++i) {
      // The first frames give the server its chance: the feed, then its pictures.
      if (i <= 3) {
        g.run(i == 1 ? "settle max 1500" : run_.hostile->smooth ? "settle max 20000" : "settle max 400");
        sample();
      }
      frame(g, "wait 1");
      ASSERT_TRUE(g.rt().failedCheck().empty()) << g.rt().failedCheck();
      if (g.rt().roomName() != screen) {
        leftAfter = i;
        break;
      }
      if (outcome != Outcome::TimesOut && i > 3 && g.fields(object)["organized"] == 1) break;
    }
    if (outcome == Outcome::TimesOut) {
      g.run("until rStart max 1");
      EXPECT_GE(leftAfter, timeoutFrames) << "left before the time-out";
      EXPECT_LE(leftAfter, timeoutFrames + 2) << "left late";
      EXPECT_EQ(g.state()["globals"]["back"], 0);
      return;
    }
    ASSERT_EQ(g.rt().roomName(), screen);
    EXPECT_EQ(g.fields(object)["organized"], 1);
    EXPECT_EQ(g.fields(object)["gameName"][0], "A");
    if (outcome == Outcome::EmptySlot)
      EXPECT_EQ(pictures(g), 1) << "only B's picture may show";
    else
      EXPECT_EQ(pictures(g), run_.pub ? 1 : run_.hostile->entries);
  }

  void frame(PromoSession& g, const std::string& command) {
    const auto start = Clock::now();
    const auto cpuStart = GameThreadClock::now();
    g.run(command);
    worstMs_ = std::max(worstMs_, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    worstCpuMs_ =
        std::max(worstCpuMs_, std::chrono::duration<double, std::milli>(GameThreadClock::now() - cpuStart).count());
    sample();
  }
  void sample() { peak_ = std::max(peak_, residentBytes()); }
  // Loaded promotion pictures drawn this frame.
  static int pictures(PromoSession& g) {
    int n = 0;
    for (const DrawCmd& c : g.rt().drawList().commands())
      if (c.kind == DrawCmd::Kind::Sprite && c.sprite && c.sprite->name().rfind("@picture", 0) == 0) ++n;
    return n;
  }

  Run run_;
  PromoFolder folder_;
  HostileServer server_;
  double worstMs_ = 0;
  double worstCpuMs_ = 0;
  long peak_ = 0;
  long growth_ = 0;
};

class HostilePromoTest : public ::testing::TestWithParam<Run> {};

TEST_P(HostilePromoTest, KeepsItsFramesAndMemoryAndLeavesAsSpecified) {
  HostileRun run(GetParam());
  run.play();
  // Large pictures: the headless mode waits at a frame for the decodes begun
  // (so that a picture shows at the same frame on every machine), which the
  // real game never does; there a frame's own CPU time is what a player feels.
  if (GetParam().hostile->smooth) {
    EXPECT_LT(run.worstCpuMs(), kSmoothFrameMs);
  } else {
    EXPECT_LT(run.worstMs(), kWorstFrameMs);
  }
  EXPECT_LT(run.growth(), kMaxGrowthBytes);
}

INSTANTIATE_TEST_SUITE_P(Campaign, HostilePromoTest, ::testing::ValuesIn(runs()), [](const auto& info) {
  return std::string(info.param.hostile->name) + (info.param.pub ? "OnRPub" : "OnRMore");
});

}  // namespace
}  // namespace ts::test
