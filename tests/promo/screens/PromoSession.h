// A game session on the promotion screens, reading its feeds from a folder
// the test writes (file:// base) or from a test server (http:// base).
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Sprite.h"
#include "tests/engine/net/TestPictures.h"
#include "tests/support/GameSession.h"

namespace ts::test {

inline constexpr const char* kThisGame = "Twinsight";

struct FeedGame {
  std::string name;
  std::string image;  // the gameImage text; "" = name + ".png"
};

inline std::string linkOf(const std::string& name) { return "https://store.example/" + name; }

// A feed document in a small web page, one entry per game.
inline std::string feedOf(const std::vector<FeedGame>& games) {
  std::string doc = "<html><body>\n<moreGames>\n";
  for (const FeedGame& g : games)
    doc += "<game><gameName>" + g.name + "</gameName><gameDescription>All about " + g.name +
           "</gameDescription><gameImage>" + (g.image.empty() ? g.name + ".png" : g.image) + "</gameImage><gameURL>" +
           linkOf(g.name) + "</gameURL><gamePrice>Free</gamePrice></game>\n";
  return doc + "</moreGames>\n</body></html>\n";
}

inline std::vector<FeedGame> gamesNamed(const std::vector<std::string>& names) {
  std::vector<FeedGame> out;
  for (const std::string& n : names) out.push_back({n, ""});
  return out;
}

// A temporary promotion folder.
class PromoFolder {
 public:
  PromoFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "twinsight-promo-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
  }
  ~PromoFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // The feed file `file`, and a picture for every entry.
  void feed(const std::string& file, const std::vector<FeedGame>& games) const {
    write(file, feedOf(games));
    for (const FeedGame& g : games)
      if (g.image.empty()) write(g.name + ".png", makePicture(64, 64, PictureFormat::Png));
  }
  std::string base() const { return "file://" + dir_.string() + "/"; }

 private:
  std::filesystem::path dir_;
};

class PromoSession : public GameSession {
 public:
  explicit PromoSession(const std::string& base, PlatformType platform = PlatformType::Android,
                        const std::string& saveIni = "")
      : GameSession(setup(platform, saveIni), {}, base) {
    run("until rStart");
  }

  // Opens `screen` and lets the feed and its pictures arrive.
  void openAndLoad(const std::string& screen) { run("open " + screen + "\nsettle\nwait 1\nsettle\nwait 1"); }
  nlohmann::json instance(const std::string& object) const {
    const nlohmann::json s = state();
    for (auto& i : s["instances"])
      if (i["object"] == object) return i;
    return nlohmann::json();
  }
  nlohmann::json fields(const std::string& object) const {
    auto i = instance(object);
    return i.is_null() ? i : i["fields"];
  }
  std::vector<std::string> links() const {
    std::vector<std::string> out;
    for (auto& e : events("link")) out.push_back(e["url"]);
    return out;
  }
  double viewTop() const { return state()["views"][0]["region"][1]; }
  // How many times this frame drew the sprite `name`.
  int drawn(const std::string& name) {
    int n = 0;
    for (const DrawCmd& c : rt().drawList().commands())
      if (c.kind == DrawCmd::Kind::Sprite && c.sprite && c.sprite->name() == name) ++n;
    return n;
  }
  // The colour of the screen at (x, y), through a headless screenshot.
  Rgb pixel(int x, int y) {
    const std::string file = (storage() / "shot.png").string();
    run("screenshot " + file);
    SDL_Surface* raw = IMG_Load(file.c_str());
    Rgb c{0, 0, 0};
    if (!raw) return c;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return c;
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    c = {p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return c;
  }

 private:
  static Setup setup(PlatformType platform, const std::string& saveIni) {
    Setup s;
    s.platform = platform;
    s.saveIni = saveIni;
    return s;
  }
};

inline bool sameColour(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace ts::test
