// The content pack by name: sprites, sounds and fonts declared in the pack's
// manifest/*.ini files (docs/content-pack.md), plus pictures loaded at run time.
//
// Loading reads only the manifests and image headers; pixels are decoded when
// first drawn and fonts opened when first used, so start-up stays fast.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/Sprite.h"

struct SDL_Surface;

namespace ts {

struct SoundAsset {
  std::string name;
  std::string file;
  int frames = 0;  // length at 60 frames a second (0 when unknown)
};

class Assets {
 public:
  Assets();
  ~Assets();

  // Reads every manifest of `dataDir`. A bad entry is skipped and described in
  // `problems`; returns false when no manifest could be read.
  bool loadPack(const std::filesystem::path& dataDir, std::vector<std::string>* problems = nullptr);
  const std::filesystem::path& dataDir() const { return dataDir_; }

  const Sprite* sprite(std::string_view name) const;  // null when unknown
  const Sprite* spriteById(int id) const;
  // Adds a sprite made in memory (tests, pictures from the network). Takes the
  // surface. With id 0 a fresh id is given. Frames lie side by side.
  const Sprite* addPicture(std::string name, SDL_Surface* surface, int frames = 1, double xo = 0, double yo = 0,
                           int id = 0);
  // A picture from the network under the id its request returned. The
  // network pictures held at once stay within kNetworkPictureBudget bytes: one
  // that would pass it is halved until it fits, or until it is as small as
  // kSmallestNetworkPicture on its longer side and then kept all the same
  // (a feed has at most 64 entries).
  void adoptPicture(int id, SDL_Surface* surface);
  static constexpr size_t kNetworkPictureBudget = 16u << 20;
  static constexpr int kSmallestNetworkPicture = 64;
  // The bytes of the network pictures held now.
  size_t networkPictureBytes() const { return networkBytes_; }
  // The owner of a network picture no longer needs it. A picture that has
  // arrived stops being found at once and is freed at dropReleased(): the
  // frame just drawn may still point at it. One still on its way is freed
  // when it arrives.
  void releasePicture(int id);
  // Frees the released pictures; the runtime calls it when a frame starts.
  void dropReleased();
  // Makes sure sprite ids given here never collide with the HTTP ids.
  int freshId() { return nextId_--; }

  const SoundAsset* sound(std::string_view name) const;
  // Declares a sound by file (its length is read from the WAV header).
  void addSound(std::string name, std::string file);
  // Opened on first use; null when unknown, or while its file is not there
  // (a build that fetches the fonts after the first screen): it is tried
  // again when next asked for, and the ask is noted (askedForMissingFont).
  Font* font(std::string_view name);
  // Whether a font whose file is not there was asked for since the last call.
  bool askedForMissingFont() { return std::exchange(askedForMissing_, false); }
  void addFont(std::string name, std::string file, int size, std::vector<std::string> fallbacks);
  // Closes every open font (before the font library shuts down); they reopen on use.
  void closeFonts();

 private:
  struct FontEntry {
    std::string file;
    int size = 16;
    std::vector<std::string> fallbacks;
    std::unique_ptr<Font> font;
    bool tried = false;
  };
  void readManifest(const std::filesystem::path& file, std::vector<std::string>* problems);
  bool askedForMissing_ = false;

  std::filesystem::path dataDir_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::map<int, Sprite*> byId_;
  std::vector<std::unique_ptr<Sprite>> released_;
  std::set<int> unwanted_;              // released before they arrived
  std::map<int, size_t> networkSizes_;  // the network pictures held, by id
  size_t networkBytes_ = 0;
  std::map<std::string, SoundAsset, std::less<>> sounds_;
  std::map<std::string, FontEntry, std::less<>> fonts_;
  int nextId_ = -1;  // sprites of the pack count down, network pictures count up
};

}  // namespace ts
