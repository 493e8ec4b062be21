#include "engine/ui/ModalBox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gfx/Font.h"

namespace ts {

namespace {

struct Rgba {
  Uint8 r, g, b, a = 255;
};

// Casual, warm colours: a cream card, green for yes, coral for no.
constexpr Rgba kBackdrop{8, 12, 28, 150};
constexpr Rgba kShadow{0, 0, 0, 120};
constexpr Rgba kPanelEdge{232, 219, 196};
constexpr Rgba kPanel{255, 251, 243};
constexpr Color kTextColor{52, 58, 84};
constexpr Rgba kQuestionAccent{255, 170, 40};
constexpr Rgba kMessageAccent{74, 144, 226};
struct ButtonColors {
  Rgba face, lip;
};
constexpr ButtonColors kYes{{76, 189, 110}, {46, 140, 78}};
constexpr ButtonColors kNo{{238, 102, 92}, {184, 64, 58}};
constexpr ButtonColors kOk{{74, 144, 226}, {46, 102, 174}};
// A destructive question: a deep red yes beside a calm no, and a red badge.
constexpr ButtonColors kYesWarning{{214, 52, 52}, {150, 28, 32}};
constexpr ButtonColors kNoCalm{{112, 124, 150}, {78, 88, 112}};
constexpr Rgba kWarningAccent{214, 52, 52};

constexpr double kPanelW = 400;
constexpr double kPad = 28;       // panel edge to text and buttons
constexpr double kRadius = 24;    // panel corners
constexpr double kBadgeR = 28;    // the round badge on the panel's top edge
constexpr double kTextTop = 48;   // panel top to the text: clear of the badge
constexpr double kTextGap = 28;   // text to buttons
constexpr double kButtonH = 60;   // a comfortable tap target
constexpr double kButtonLip = 5;  // the darker edge under a button's face
constexpr double kButtonGap = 16;
constexpr double kOkW = 200;
constexpr double kScreenMargin = 16;
constexpr int kCornerSegments = 10;

// The font is drawn between 20 and 24 px whatever size it was opened at.
double textScale(const Font& font) {
  const double px = font.pixelSize();
  return std::clamp(px, 20.0, 24.0) / px;
}

// The narrowest wrap that keeps the text on as many lines as the widest
// does, so a wrapped question does not leave one word alone on its last line.
double balancedWrap(const Font& font, const std::string& text, double widest) {
  const size_t lines = font.layout(text, widest).size();
  if (lines < 2) return widest;
  double lo = 0, hi = widest;
  while (hi - lo > 2) {
    const double mid = (lo + hi) / 2;
    (font.layout(text, mid).size() > lines ? lo : hi) = mid;
  }
  return hi;
}

struct Layout {
  double scale = 1;
  double wrap = 0;  // unscaled, for the font
  RectD panel, text;
  std::vector<RectD> buttons;
};

Layout layoutOf(const ModalBox& box, const Font& font) {
  Layout l;
  l.scale = textScale(font);
  const double textW = kPanelW - 2 * kPad;
  l.wrap = balancedWrap(font, box.text, textW / l.scale);
  const double fixedH = kTextTop + kTextGap + kButtonH + kPad;
  const double roomForText = kScreenH - 2 * kScreenMargin - kBadgeR - fixedH;
  const double textH = std::min(font.measure(box.text, l.wrap).y * l.scale, roomForText);
  const double panelH = fixedH + textH;
  const double x = (kScreenW - kPanelW) / 2;
  // Centred, a little high as the eye prefers, nudged down by the badge.
  const double y = std::round((kScreenH - panelH) / 2 - 12 + kBadgeR / 2);
  l.panel = {x, y, kPanelW, panelH};
  l.text = {x + kPad, y + kTextTop, textW, textH};
  const double by = y + panelH - kPad - kButtonH;
  if (box.question) {
    const double bw = (textW - kButtonGap) / 2;
    l.buttons = {{x + kPad, by, bw, kButtonH}, {x + kPad + bw + kButtonGap, by, bw, kButtonH}};
  } else {
    l.buttons = {{(kScreenW - kOkW) / 2, by, kOkW, kButtonH}};
  }
  return l;
}

RectD inset(RectD r, double d) { return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; }

Rgba lighter(Rgba c, double t) {
  auto mix = [t](Uint8 v) { return Uint8(std::lround(v + (255 - v) * t)); };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

// The outline of a rounded rectangle, clockwise from the top-left corner.
std::vector<SDL_FPoint> outline(RectD r, double radius) {
  radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  const double cx[4] = {r.x + radius, r.x + r.w - radius, r.x + r.w - radius, r.x + radius};
  const double cy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
  std::vector<SDL_FPoint> pts;
  pts.reserve(4 * (kCornerSegments + 1));
  for (int c = 0; c < 4; ++c) {
    const double start = std::numbers::pi * (1 + 0.5 * c);
    for (int i = 0; i <= kCornerSegments; ++i) {
      const double a = start + std::numbers::pi / 2 * i / kCornerSegments;
      pts.push_back({float(cx[c] + radius * std::cos(a)), float(cy[c] + radius * std::sin(a))});
    }
  }
  return pts;
}

// A filled rounded rectangle whose edge fades out over `feather` pixels:
// one pixel smooths the edge, many make a soft shadow.
void fillRounded(SDL_Renderer* r, RectD rect, double radius, Rgba c, double feather = 1) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const auto in = outline(inset(rect, feather / 2), std::max(0.0, radius - feather / 2));
  const auto out = outline(inset(rect, -feather / 2), radius + feather / 2);
  const int n = int(in.size());
  const SDL_Color solid{c.r, c.g, c.b, c.a}, clear{c.r, c.g, c.b, 0};
  std::vector<SDL_Vertex> v;
  v.reserve(2 * n + 1);
  v.push_back({{float(rect.x + rect.w / 2), float(rect.y + rect.h / 2)}, solid, {0, 0}});
  for (const SDL_FPoint& p : in) v.push_back({p, solid, {0, 0}});
  for (const SDL_FPoint& p : out) v.push_back({p, clear, {0, 0}});
  std::vector<int> idx;
  idx.reserve(9 * n);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    idx.insert(idx.end(), {0, 1 + i, 1 + j, 1 + i, 1 + n + i, 1 + n + j, 1 + i, 1 + n + j, 1 + j});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void fillCircle(SDL_Renderer* r, double cx, double cy, double radius, Rgba c) {
  fillRounded(r, {cx - radius, cy - radius, 2 * radius, 2 * radius}, radius, c);
}

// Text with a soft drop shadow, centred on (x, y).
void label(SDL_Renderer* r, Font& font, double x, double y, const std::string& text, double scale) {
  TextStyle s;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.xscale = s.yscale = scale;
  s.color = Color::black();
  s.alpha = 0.22;
  font.draw(r, x, y + 2, text, s);
  s.color = Color::white();
  s.alpha = 1;
  font.draw(r, x, y, text, s);
}

void paintButton(SDL_Renderer* r, Font& font, RectD b, const ButtonColors& colors, const std::string& text,
                 bool hovered, double scale) {
  const Rgba face = hovered ? lighter(colors.face, 0.18) : colors.face;
  fillRounded(r, {b.x, b.y + 3, b.w, b.h - 3}, 18, {0, 0, 0, 40}, 6);  // contact shadow
  fillRounded(r, b, 18, colors.lip);
  const RectD top{b.x, b.y, b.w, b.h - kButtonLip};
  fillRounded(r, top, 18, face);
  // A sheen on the upper half makes the face read as raised.
  fillRounded(r, {top.x + 6, top.y + 4, top.w - 12, top.h / 2 - 4}, 12, {255, 255, 255, 38});
  label(r, font, top.x + top.w / 2, top.y + top.h / 2, text, scale);
}

// Leaves the renderer as it found it: the desktop keeps drawing with it.
class RendererState {
 public:
  explicit RendererState(SDL_Renderer* r) : r_(r) {
    SDL_GetRenderDrawColor(r, &c_.r, &c_.g, &c_.b, &c_.a);
    SDL_GetRenderDrawBlendMode(r, &blend_);
    clipped_ = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &clip_);
  }
  ~RendererState() {
    SDL_SetRenderDrawColor(r_, c_.r, c_.g, c_.b, c_.a);
    SDL_SetRenderDrawBlendMode(r_, blend_);
    SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
  }
  RendererState(const RendererState&) = delete;
  RendererState& operator=(const RendererState&) = delete;

 private:
  SDL_Renderer* r_;
  SDL_Color c_{};
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
  bool clipped_ = false;
  SDL_Rect clip_{};
};

}  // namespace

std::vector<RectD> ModalBox::buttons(const Font& font) const { return layoutOf(*this, font).buttons; }

int ModalBox::buttonAt(const Font& font, double x, double y) const {
  const std::vector<RectD> all = buttons(font);
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].contains(x, y)) return int(i);
  return -1;
}

void ModalBox::paint(SDL_Renderer* r, Font& font) const {
  if (!r) return;
  RendererState keep(r);
  const Layout l = layoutOf(*this, font);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

  SDL_SetRenderDrawColor(r, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderFillRect(r, nullptr);

  const RectD& p = l.panel;
  fillRounded(r, {p.x, p.y + 10, p.w, p.h}, kRadius, kShadow, 30);
  fillRounded(r, p, kRadius, kPanelEdge);
  fillRounded(r, inset(p, 3), kRadius - 3, kPanel);

  // The badge says at a glance whether the box asks or tells.
  const Rgba accent = !question ? kMessageAccent : destructive ? kWarningAccent : kQuestionAccent;
  const double bx = p.x + p.w / 2, by = p.y;
  fillCircle(r, bx, by + 3, kBadgeR + 8, {0, 0, 0, 30});
  fillCircle(r, bx, by, kBadgeR + 6, kPanel);
  fillCircle(r, bx, by, kBadgeR, accent);
  label(r, font, bx, by, question ? "?" : "!", 1.6 * 20 / font.pixelSize());

  TextStyle ts;
  ts.color = kTextColor;
  ts.halign = HAlign::Center;
  ts.xscale = ts.yscale = l.scale;
  ts.wrap = l.wrap;
  const SDL_Rect clip{int(l.text.x) - 4, int(l.text.y), int(l.text.w) + 8, int(std::ceil(l.text.h))};
  SDL_RenderSetClipRect(r, &clip);
  font.draw(r, l.text.x + l.text.w / 2, l.text.y, text, ts);
  SDL_RenderSetClipRect(r, nullptr);

  if (question) {
    paintButton(r, font, l.buttons[0], destructive ? kYesWarning : kYes, yes, hovered == 0, l.scale);
    paintButton(r, font, l.buttons[1], destructive ? kNoCalm : kNo, no, hovered == 1, l.scale);
  } else {
    paintButton(r, font, l.buttons[0], kOk, ok, hovered == 0, l.scale);
  }
}

}  // namespace ts
