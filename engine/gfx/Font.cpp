#include "engine/gfx/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "engine/gfx/TextureModes.h"

namespace ts {

namespace {

// Enough for every text on a screen and the boxes over it; a long run that
// keeps showing new numbers evicts the oldest lines instead of growing.
constexpr size_t kTextureCache = 256;
constexpr size_t kLayoutCache = 256;

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; each ill-formed sequence (its longest valid start, or one
// byte) becomes U+FFFD, so texts from files or the network always draw.
std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
      out += char32_t(b0);
      ++i;
      continue;
    }
    int len = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      len = 2, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3, cp = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;  // overlong
      if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4, cp = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;  // overlong
      if (b0 == 0xF4) hi = 0x8F;  // past U+10FFFF
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    size_t j = i + 1;
    for (int k = 1; k < len; ++k, ++j) {
      if (j >= s.size()) break;
      const auto b = static_cast<unsigned char>(s[j]);
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (j - i == size_t(len)) {
      out += cp;
    } else {
      out += kReplacement;
    }
    i = j;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string encodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

// Scripts written without spaces between words: a line may break between
// any two of their characters.
bool isCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // hangul jamo
         (c >= 0x2E80 && c <= 0x33FF) ||  // radicals, CJK punctuation, kana, bopomofo, enclosed
         (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
         (c >= 0xA960 && c <= 0xA97F) ||  // hangul jamo extended
         (c >= 0xAC00 && c <= 0xD7FF) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // vertical forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // fullwidth and halfwidth forms
         (c >= 0x20000 && c <= 0x3FFFF);  // ideographs, later extensions
}

// Characters that may not start a line (closing marks, small kana, the
// prolonged sound mark) or end one (opening marks): they stay with their
// neighbour, as Japanese and Chinese typesetting wants.
bool noLineStart(char32_t c) {
  static constexpr std::u32string_view set =
      U")]},.!?:;%\u2019\u201D\u2026\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019"
      U"\u301F\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u309B\u309C\u309D\u309E"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC\u30FD"
      U"\u30FE\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61\uFF64";
  return set.find(c) != std::u32string_view::npos;
}

bool noLineEnd(char32_t c) {
  static constexpr std::u32string_view set =
      U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B\uFF5F\uFF62";
  return set.find(c) != std::u32string_view::npos;
}

// A piece a line can break before: a word, or one CJK character (with any
// mark that must not be parted from it), and the blanks in front of it.
struct Atom {
  std::u32string gap, text;
};

std::vector<Atom> atomsOf(std::u32string_view paragraph) {
  std::vector<Atom> atoms;
  Atom cur;
  bool lastCjk = false;
  for (char32_t c : paragraph) {
    if (c == ' ') {
      if (!cur.text.empty()) atoms.push_back(std::exchange(cur, {}));
      cur.gap += c;
      continue;
    }
    const bool cjk = isCjk(c);
    if (!cur.text.empty() && (cjk || lastCjk)) atoms.push_back(std::exchange(cur, {}));
    cur.text += c;
    lastCjk = cjk;
  }
  if (!cur.text.empty() || !cur.gap.empty()) atoms.push_back(std::move(cur));

  std::vector<Atom> glued;
  for (Atom& a : atoms) {
    const bool keepWithPrevious = !glued.empty() && a.gap.empty() && !a.text.empty() &&
                                  (noLineStart(a.text.front()) || noLineEnd(glued.back().text.back()));
    if (keepWithPrevious) {
      glued.back().text += a.text;
    } else {
      glued.push_back(std::move(a));
    }
  }
  return glued;
}

// A small least-recently-used map.
template <class K, class V>
class Lru {
 public:
  explicit Lru(size_t cap) : cap_(cap) {}

  V* find(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }
  // Adds a key that is not present, handing the least recent values past the
  // cap to `evict`; returns the new value.
  template <class Evict>
  V& insert(K key, V value, Evict evict) {
    assert(!index_.count(key) && "insert runs only after find missed the key");
    order_.emplace_front(std::move(key), std::move(value));
    index_[order_.front().first] = order_.begin();
    while (order_.size() > cap_) {
      evict(order_.back().second);
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    return order_.front().second;
  }
  template <class Pred, class Evict>
  void eraseIf(Pred pred, Evict evict) {
    for (auto it = order_.begin(); it != order_.end();) {
      if (pred(it->first)) {
        evict(it->second);
        index_.erase(it->first);
        it = order_.erase(it);
      } else {
        ++it;
      }
    }
  }
  template <class F>
  void forEach(F f) {
    for (auto& [k, v] : order_) f(v);
  }

 private:
  size_t cap_;
  std::list<std::pair<K, V>> order_;  // most recent first
  std::map<K, typename std::list<std::pair<K, V>>::iterator> index_;
};

struct LineTexture {
  SDL_Texture* texture = nullptr;  // null for a blank line or a failed render
  int w = 0, h = 0;
};

void destroyTexture(LineTexture& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  t.texture = nullptr;
}

}  // namespace

struct Font::Impl {
  struct Laid {
    std::vector<std::string> lines;
    std::vector<int> widths;
  };
  struct Run {
    TTF_Font* face;
    std::string text;
  };

  ~Impl() {
    textures.forEach(destroyTexture);
    // Fonts that outlive TTF_Quit have lost their faces with the library.
    if (TTF_WasInit())
      for (TTF_Font* f : faces) TTF_CloseFont(f);
  }

  static std::set<Impl*>& live() {
    static std::set<Impl*> fonts;
    return fonts;
  }

  TTF_Font* faceFor(char32_t c) const {
    for (TTF_Font* f : faces)
      if (TTF_GlyphIsProvided32(f, Uint32(c))) return f;
    return faces.front();  // nobody has it: the main face's missing-glyph box
  }

  // Splits a line by the first face that has each character; blanks stay in
  // the run they are in when its face has them.
  std::vector<Run> runsOf(std::u32string_view line) const {
    std::vector<Run> runs;
    for (char32_t c : line) {
      TTF_Font* f = nullptr;
      if (!runs.empty() && c == ' ' && TTF_GlyphIsProvided32(runs.back().face, Uint32(c))) {
        f = runs.back().face;
      } else {
        f = faceFor(c);
      }
      if (runs.empty() || runs.back().face != f) runs.push_back({f, {}});
      appendUtf8(runs.back().text, c);
    }
    return runs;
  }

  int width(std::u32string_view line) const {
    int total = 0;
    for (const Run& r : runsOf(line)) {
      int w = 0;
      if (TTF_SizeUTF8(r.face, r.text.c_str(), &w, nullptr) == 0) total += w;
    }
    return total;
  }

  // Greedy filling: each piece goes on the current line if it fits, else it
  // starts the next one (the blanks where a line breaks are dropped); a
  // piece wider than the whole width is cut after its last "/", ".", "-" or
  // "_" that fits (an address parts at its own seams), else between characters.
  void wrapParagraph(std::u32string_view paragraph, double wrap, std::vector<std::u32string>& out) const {
    std::u32string cur;
    bool started = false;
    auto placeAtLineStart = [&](std::u32string piece) {
      started = true;
      while (piece.size() > 1 && width(piece) > wrap) {
        const size_t cut = cutOfLongPiece(piece, wrap);
        out.push_back(piece.substr(0, cut));
        piece.erase(0, cut);
      }
      cur = std::move(piece);
    };
    for (const Atom& a : atomsOf(paragraph)) {
      if (a.text.empty()) {  // blanks at the end of the paragraph
        std::u32string longer = cur + a.gap;
        if (width(longer) <= wrap) cur = std::move(longer);
        continue;
      }
      if (!started) {
        placeAtLineStart(a.gap + a.text);
        continue;
      }
      std::u32string longer = cur + a.gap + a.text;
      if (width(longer) <= wrap) {
        cur = std::move(longer);
        continue;
      }
      out.push_back(std::move(cur));
      placeAtLineStart(a.text);
    }
    out.push_back(std::move(cur));
  }

  // How many characters of `piece` (wider than `wrap`) the line takes: up to
  // the last seam that fits, else as many as fit, at least one.
  size_t cutOfLongPiece(const std::u32string& piece, double wrap) const {
    static constexpr std::u32string_view kSeams = U"/.-_";
    size_t fits = 1;
    while (fits < piece.size() && width(piece.substr(0, fits + 1)) <= wrap) ++fits;
    for (size_t n = fits; n >= 1; --n)
      if (kSeams.find(piece[n - 1]) != std::u32string_view::npos) return n;
    return fits;
  }

  Laid computeLayout(const std::string& text, double wrap) const {
    Laid laid;
    if (text.empty()) return laid;
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    const std::u32string all = decodeUtf8(text) + U'#';
    for (char32_t c : all) {
      if (c != '#' && c != '\n') {
        // A tab is a blank; other control characters have no glyph to show.
        if (c == '\t') c = ' ';
        if (c >= ' ' && c != 0x7F) paragraph += c;
        continue;
      }
      if (wrap < 0) {
        lines.push_back(paragraph);
      } else {
        wrapParagraph(paragraph, wrap, lines);
      }
      paragraph.clear();
    }
    for (const std::u32string& l : lines) {
      laid.lines.push_back(encodeUtf8(l));
      laid.widths.push_back(width(l));
    }
    return laid;
  }

  const Laid& layout(const std::string& text, double wrap) {
    if (!(wrap >= 0)) wrap = -1;  // negative or not a number: no wrapping
    auto key = std::make_pair(text, wrap);
    if (const Laid* hit = layouts.find(key)) return *hit;
    return layouts.insert(std::move(key), computeLayout(text, wrap), [](Laid&) {});
  }

  // One line in white: its runs side by side on a shared baseline.
  LineTexture render(SDL_Renderer* renderer, const std::string& line, int width) const {
    LineTexture t;
    t.w = width;
    t.h = lineHeight;
    if (width <= 0) return t;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, lineHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return t;
    // Clear white, not black, so filtered edges do not darken when scaled.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    int x = 0;
    for (const Run& r : runsOf(decodeUtf8(line))) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(r.face, r.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;  // a run of zero width
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - TTF_FontAscent(r.face), s->w, s->h};
      SDL_BlitSurface(s, nullptr, canvas, &dst);
      x += s->w;
      SDL_FreeSurface(s);
    }
    t.texture = SDL_CreateTextureFromSurface(renderer, canvas);
    SDL_FreeSurface(canvas);
    if (t.texture) {
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t;
  }

  const LineTexture& texture(SDL_Renderer* renderer, const std::string& line, int width) {
    auto key = std::make_pair(renderer, line);
    if (const LineTexture* hit = textures.find(key)) return *hit;
    return textures.insert(std::move(key), render(renderer, line, width), destroyTexture);
  }

  int pixelSize = 0;
  std::vector<TTF_Font*> faces;  // the main face first
  int ascent = 0;                // the baseline, from a line's top
  int lineHeight = 0;
  Lru<std::pair<std::string, double>, Laid> layouts{kLayoutCache};
  Lru<std::pair<SDL_Renderer*, std::string>, LineTexture> textures{kTextureCache};
};

Font::Font() : impl_(std::make_unique<Impl>()) {}

Font::~Font() { Impl::live().erase(impl_.get()); }

std::unique_ptr<Font> Font::open(const std::string& path, int pixelSize, const std::vector<std::string>& fallbacks) {
  if (pixelSize <= 0) return nullptr;
  TTF_Font* main = TTF_OpenFont(path.c_str(), pixelSize);
  if (!main) return nullptr;
  std::unique_ptr<Font> font(new Font());
  Impl& im = *font->impl_;
  im.pixelSize = pixelSize;
  im.faces.push_back(main);
  for (const std::string& f : fallbacks)
    if (TTF_Font* face = TTF_OpenFont(f.c_str(), pixelSize)) im.faces.push_back(face);
  // Room above and below the baseline for the tallest face, so every line
  // has the same height whichever faces it uses.
  int below = 0;
  for (TTF_Font* f : im.faces) {
    im.ascent = std::max(im.ascent, TTF_FontAscent(f));
    below = std::max(below, TTF_FontHeight(f) - TTF_FontAscent(f));
  }
  im.lineHeight = std::max(1, im.ascent + below);
  Impl::live().insert(&im);
  return font;
}

int Font::pixelSize() const { return impl_->pixelSize; }

int Font::lineHeight() const { return impl_->lineHeight; }

std::vector<std::string> Font::layout(const std::string& text, double wrap) const {
  return impl_->layout(text, wrap).lines;
}

Vec2 Font::measure(const std::string& text, double wrap, double lineSep) const {
  const Impl::Laid& laid = impl_->layout(text, wrap);
  if (laid.lines.empty()) return {};
  const double sep = lineSep < 0 ? impl_->lineHeight : lineSep;
  return {double(*std::max_element(laid.widths.begin(), laid.widths.end())),
          sep * double(laid.lines.size() - 1) + impl_->lineHeight};
}

void Font::draw(SDL_Renderer* renderer, double x, double y, const std::string& text, const TextStyle& style) {
  if (!renderer) return;
  const double xs = std::abs(style.xscale), ys = std::abs(style.yscale);
  const auto alpha = static_cast<Uint8>((style.alpha > 0 ? std::min(style.alpha, 1.0) : 0.0) * 255 + 0.5);
  if (!(xs > 0) || !(ys > 0) || alpha == 0) return;
  const Vec2 size = measure(text, style.wrap, style.lineSep);
  const Impl::Laid& laid = impl_->layout(text, style.wrap);  // textures come from another cache
  const double sep = (style.lineSep < 0 ? impl_->lineHeight : style.lineSep) * ys;
  const double blockH = size.y * ys;
  double top = y;
  if (style.valign == VAlign::Middle) top -= blockH / 2;
  if (style.valign == VAlign::Bottom) top -= blockH;
  const int flip = (style.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (style.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  // Unscaled text lands on whole pixels, so it stays sharp.
  const bool crisp = xs == 1 && ys == 1;

  for (size_t i = 0; i < laid.lines.size(); ++i) {
    const LineTexture& t = impl_->texture(renderer, laid.lines[i], laid.widths[i]);
    if (!t.texture) continue;
    const double w = t.w * xs;
    double lx = x;
    if (style.halign == HAlign::Center) lx -= w / 2;
    if (style.halign == HAlign::Right) lx -= w;
    double ly = top + sep * double(i);
    if (crisp) lx = std::round(lx), ly = std::round(ly);
    const SDL_FRect dst{float(lx), float(ly), float(w), float(t.h * ys)};
    SDL_SetTextureColorMod(t.texture, style.color.r, style.color.g, style.color.b);
    SDL_SetTextureAlphaMod(t.texture, alpha);
    // Smoothing only for scaled text: an unscaled line is a plain blit.
    useScaleMode(renderer, t.texture, crisp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (flip) {
      SDL_RenderCopyExF(renderer, t.texture, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
    } else {
      SDL_RenderCopyF(renderer, t.texture, nullptr, &dst);
    }
  }
}

void Font::forgetRenderer(SDL_Renderer* renderer) {
  for (Impl* im : Impl::live())
    im->textures.eraseIf([renderer](const auto& key) { return key.first == renderer; }, destroyTexture);
}

}  // namespace ts
