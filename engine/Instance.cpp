/*
 * Gives game objects their common behaviour: hit testing, countdown actions, exposed fields and
 * drawing. Much of it only leaves a note for the Runtime: schedule() sets a countdown that
 * Runtime::runActions() decreases, destroy() has the instance flagged for later removal, and the
 * draw helpers queue commands in the Runtime's draw list. An instance must therefore be
 * constructed while a Runtime is current, since these methods reach it through rt_.
 */
#include "engine/Instance.h"

#include <cassert>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"

namespace ts {

Instance::Instance() : rt_(Runtime::current()) { assert(rt_ && "instances are made by a running Runtime"); }

void Instance::setSprite(std::string_view name) {
  if (name.empty()) {
    sprite = nullptr;
    return;
  }
  sprite = rt_->svc().assets->sprite(name);
  assert(sprite && "sprite missing from the content pack");
}

int Instance::frame() const {
  if (!sprite) return static_cast<int>(imageIndex);
  // floor, not a plain cast, so that an index just below zero counts as the frame before 0: -0.25
  // gives -1, where a cast would give 0.
  return sprite->clampFrame(static_cast<int>(std::floor(imageIndex)));
}

void Instance::setHitCircle(double radius) {
  shape_ = Shape::Circle;
  hw_ = radius;
}

void Instance::setHitRect(double dx, double dy, double w, double h) {
  shape_ = Shape::Rect;
  hx_ = dx;
  hy_ = dy;
  hw_ = w;
  hh_ = h;
}

void Instance::setHitSprite() { shape_ = Shape::Sprite; }

bool Instance::hitTest(double px, double py) const {
  switch (shape_) {
    case Shape::Circle: {
      const double dx = px - x, dy = py - y;
      return dx * dx + dy * dy <= hw_ * hw_;
    }
    // The left and top edges are inside, the right and bottom ones outside, so rectangles laid
    // side by side share no point. With x 100, dx -20 and w 40 the range is 80 <= px < 120.
    case Shape::Rect: return px >= x + hx_ && px < x + hx_ + hw_ && py >= y + hy_ && py < y + hy_ + hh_;
    case Shape::Sprite: {
      if (!sprite) return false;
      // The frame box around the origin, at the current scale (a negative scale mirrors it).
      double l = x - sprite->xorig() * xscale, r = l + sprite->width() * xscale;
      double t = y - sprite->yorig() * yscale, b = t + sprite->height() * yscale;
      // A negative scale puts the edges in reverse order. With x 100, origin 20, width 60 and
      // xscale -1, l is 120 and r is 60; swapped, the range 60 to 120 can be tested as usual.
      if (l > r) std::swap(l, r);
      if (t > b) std::swap(t, b);
      return px >= l && px < r && py >= t && py < b;
    }
  }
  return false;
}

Instance::Action* Instance::findAction(std::string_view name) {
  for (auto& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}

const Instance::Action* Instance::findAction(std::string_view name) const {
  for (auto& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}

// The handle's index stays right because actions are only ever appended. A default handle has no
// owner and so fails the check.
Instance::Action& Instance::actionOf(ActionHandle handle) {
  assert(owns(handle) && "an action handle is used only on the instance that defined it");
  return actions_[handle.index_];
}

const Instance::Action& Instance::actionOf(ActionHandle handle) const {
  assert(owns(handle) && "an action handle is used only on the instance that defined it");
  return actions_[handle.index_];
}

ActionHandle Instance::defineAction(std::string name, std::function<void()> fn) {
  assert(!findAction(name) && "action defined twice");
  // The new action starts idle. Appending may move the whole vector, so references to actions do
  // not outlive this call, and an action must not define another while its own function runs from
  // that vector.
  actions_.push_back({std::move(name), std::move(fn), 0, -1});
  return ActionHandle(this, actions_.size() - 1);
}

void Instance::arm(Action& a, int frames) {
  assert(frames >= 1 && "an action runs at the earliest one frame later");
  a.left = frames < 1 ? 1 : frames;
  // The frame is noted so that runActions() skips the action for the rest of this frame. A delay
  // of 1 set in frame 10 thus runs in frame 11, whether it was set before or after that frame's
  // actions step.
  a.setInFrame = rt_->frame();
}

void Instance::schedule(std::string_view name, int frames) {
  Action* a = findAction(name);
  assert(a && "scheduling an action that was never defined");
  if (a) arm(*a, frames);
}

void Instance::schedule(ActionHandle action, int frames) { arm(actionOf(action), frames); }

void Instance::cancel(std::string_view name) {
  if (Action* a = findAction(name)) a->left = 0;
}

void Instance::cancel(ActionHandle action) { actionOf(action).left = 0; }

int Instance::framesLeft(std::string_view name) const {
  const Action* a = findAction(name);
  return a ? a->left : 0;
}

int Instance::framesLeft(ActionHandle action) const { return actionOf(action).left; }

// The address of the field is stored, not its value, so state() reads what it holds at that time.
// The field must stay in place as long as the instance lives; a member of the instance does.
void Instance::expose(std::string name, int& field) { fields_.push_back({std::move(name), &field, nullptr}); }
void Instance::expose(std::string name, double& field) { fields_.push_back({std::move(name), nullptr, &field}); }
void Instance::expose(std::string name, std::string& field) {
  fields_.push_back({std::move(name), nullptr, nullptr, &field});
}
void Instance::expose(std::string name, std::vector<std::string>& field) {
  fields_.push_back({std::move(name), nullptr, nullptr, nullptr, &field});
}

void Instance::destroy() { rt_->destroy(this); }

void Instance::drawSelf() const {
  if (sprite) drawSprite(sprite, frame(), x, y, xscale, yscale, angle, blend, alpha);
}

void Instance::drawSprite(const Sprite* s, int f, double px, double py, double xs, double ys, double rot, Color tint,
                          double a) const {
  if (!s) return;
  DrawCmd c;
  c.kind = DrawCmd::Kind::Sprite;
  c.sprite = s;
  c.frame = s->clampFrame(f);
  c.x = px;
  c.y = py;
  c.xscale = xs;
  c.yscale = ys;
  c.angle = rot;
  c.color = tint;
  c.alpha = a;
  rt_->drawList().add(std::move(c));
}

void Instance::drawSprite(std::string_view spriteName, int f, double px, double py, double xs, double ys, double rot,
                          Color tint, double a) const {
  const Sprite* s = rt_->svc().assets->sprite(spriteName);
  assert(s && "sprite missing from the content pack");
  drawSprite(s, f, px, py, xs, ys, rot, tint, a);
}

void Instance::drawRect(double x1, double y1, double x2, double y2, Color c, double a, bool outline) const {
  DrawCmd cmd;
  cmd.kind = DrawCmd::Kind::Rect;
  cmd.x = x1;
  cmd.y = y1;
  cmd.x2 = x2;
  cmd.y2 = y2;
  cmd.color = c;
  cmd.alpha = a;
  cmd.outline = outline;
  rt_->drawList().add(std::move(cmd));
}

void Instance::drawText(std::string_view font, double px, double py, const std::string& text,
                        const TextStyle& style) const {
  Font* f = rt_->svc().assets->font(font);
  // A font that is not found draws nothing and, unlike a missing sprite, raises no assertion.
  if (!f) return;
  DrawCmd c;
  c.kind = DrawCmd::Kind::Text;
  c.font = f;
  c.x = px;
  c.y = py;
  c.text = text;
  c.style = style;
  rt_->drawList().add(std::move(c));
}

void Instance::drawShadowText(std::string_view font, double px, double py, const std::string& text, TextStyle style,
                              double offset) const {
  // The style is a private copy, so its colour can be switched to black for the shadow and back.
  // The shadow is queued first, and the front text takes the caller's colour.
  const Color front = style.color;
  style.color = Color::black();
  drawText(font, px + offset, py + offset, text, style);
  style.color = front;
  drawText(font, px, py, text, style);
}

}  // namespace ts
