// A game object instance: the base class of every object type of the game.
//
// An object type is a subclass registered with the Runtime under a name
// ("oLupa"); several names may share one class (the ten difference spots).
// Instances are created only through the Runtime, which owns them.
//
// Events (override what the type needs; all run on the game thread, in the
// frame order documented in Runtime.h):
//   create        once, right after the instance is placed (also after change())
//   roomStart     when a screen starts, after every layout instance is created
//   roomEnd       when the screen is left (a change, restart or end of the
//                 game), before its instances are removed
//   step          every frame
//   draw          every frame, in depth order; the default draws the sprite.
//                 It only queues drawing (it is const): what changes the game
//                 (a screen change, a new instance, a tap) belongs in step or
//                 an input event, which run before it in the same frame
//   press/release the left button goes down/up while the pointer is over the
//                 instance's hit shape
//   leave         the pointer, inside the hit shape last frame, is outside now
//   globalPress/globalRelease   the button goes down/up anywhere
//   backKey       the device back key was released
//   async         an HTTP answer, a loaded picture or a social notification
//
// Removal is deferred: destroy() (or a change()) stops every further event at
// once, and the object is freed at the end of the frame, so a handler may
// remove its own instance and keep running to its end.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncEvent.h"
#include "engine/Types.h"
#include "engine/gfx/Font.h"

namespace ts {

class Instance;
class Runtime;
class Sprite;

// One scheduled action of one instance, as defineAction returns it. Whoever
// holds it schedules, cancels or reads that very action, with no lookup by
// name; the name stays what the automation state shows. A default handle
// names no action.
class ActionHandle {
 public:
  ActionHandle() = default;

 private:
  friend class Instance;
  ActionHandle(const Instance* owner, size_t index) : owner_(owner), index_(index) {}
  const Instance* owner_ = nullptr;
  size_t index_ = 0;
};

class Instance {
 public:
  Instance();  // binds to Runtime::current()
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  virtual void create() {}
  virtual void roomStart() {}
  virtual void roomEnd() {}
  virtual void step() {}
  virtual void draw() const { drawSelf(); }
  virtual void press() {}
  virtual void release() {}
  virtual void leave() {}
  virtual void globalPress() {}
  virtual void globalRelease() {}
  virtual void backKey() {}
  virtual void async(const AsyncEvent&) {}

  // --- Built-in properties (public, as game objects read and set them freely).
  double x = 0, y = 0;
  int depth = 0;  // smaller depths are drawn nearer the viewer
  const Sprite* sprite = nullptr;
  double imageIndex = 0;  // current frame; wraps over the sprite's frames
  double imageSpeed = 0;  // frames advanced per step (0: still)
  double xscale = 1, yscale = 1;
  double angle = 0;              // degrees, counter-clockwise
  Color blend = Color::white();  // tint multiplied into the image
  double alpha = 1;
  bool visible = true;      // invisible instances still take input
  bool persistent = false;  // survives screen changes (the controller)

  int id() const { return id_; }
  const std::string& objectName() const { return name_; }
  bool alive() const { return alive_; }
  Runtime& rt() const { return *rt_; }

  // Sets the sprite by name (asserts it exists in the pack, or null for "").
  void setSprite(std::string_view name);
  int frame() const;  // imageIndex as a whole frame of the sprite

  // --- Hit shape ("under the pointer"). Default: the sprite's frame box at the
  // current scale, around the origin (rotation ignored). A circle or rectangle
  // replaces it; offsets are from the instance's position.
  void setHitCircle(double radius);
  void setHitRect(double dx, double dy, double w, double h);
  void setHitSprite();
  bool hitTest(double px, double py) const;

  // --- Scheduled actions, counted in frames. An action is defined once (in the
  // constructor or create) and runs `frames` frames after it is scheduled, in
  // the frame's scheduled-actions step. At most one countdown per action:
  // scheduling again replaces it; cancel drops it. Actions of one instance run
  // in the order they were defined. The handle does the same as the name,
  // on this instance only.
  ActionHandle defineAction(std::string name, std::function<void()> fn);
  void schedule(std::string_view name, int frames);
  void schedule(ActionHandle action, int frames);
  void cancel(std::string_view name);
  void cancel(ActionHandle action);
  int framesLeft(std::string_view name) const;  // 0: not pending
  int framesLeft(ActionHandle action) const;

  // --- Named fields shown in the automation state ("go", "zoom", ...).
  void expose(std::string name, int& field);
  void expose(std::string name, double& field);
  void expose(std::string name, std::string& field);
  // A list of texts, shown as a JSON array of strings (a promotion list's titles).
  void expose(std::string name, std::vector<std::string>& field);

  void destroy();

  // --- Drawing helpers for draw(): they queue into this frame's draw list.
  void drawSelf() const;
  void drawSprite(const Sprite* s, int frame, double px, double py, double xs = 1, double ys = 1, double rot = 0,
                  Color tint = Color::white(), double a = 1) const;
  void drawSprite(std::string_view spriteName, int frame, double px, double py, double xs = 1, double ys = 1,
                  double rot = 0, Color tint = Color::white(), double a = 1) const;
  void drawRect(double x1, double y1, double x2, double y2, Color c, double a = 1, bool outline = false) const;
  void drawText(std::string_view font, double px, double py, const std::string& text, const TextStyle& style) const;
  // The game's shadowed text: black at (px + offset, py + offset), then white at (px, py).
  void drawShadowText(std::string_view font, double px, double py, const std::string& text, TextStyle style,
                      double offset = 2) const;

 private:
  friend class Runtime;
  enum class Shape { Sprite, Circle, Rect };
  struct Action {
    std::string name;
    std::function<void()> fn;
    int left = 0;  // frames to go; 0 = idle
    int64_t setInFrame = -1;
  };
  struct Field {
    std::string name;
    int* i = nullptr;
    double* d = nullptr;
    std::string* s = nullptr;
    std::vector<std::string>* texts = nullptr;
  };

  Action* findAction(std::string_view name);
  const Action* findAction(std::string_view name) const;
  bool owns(ActionHandle handle) const { return handle.owner_ == this && handle.index_ < actions_.size(); }
  Action& actionOf(ActionHandle handle);
  const Action& actionOf(ActionHandle handle) const;
  void arm(Action& a, int frames);

  Runtime* rt_ = nullptr;
  int id_ = 0;
  std::string name_;
  bool alive_ = true;
  bool hovered_ = false;
  Shape shape_ = Shape::Sprite;
  double hx_ = 0, hy_ = 0, hw_ = 0, hh_ = 0;  // circle: hw_ = radius
  std::vector<Action> actions_;
  std::vector<Field> fields_;
};

}  // namespace ts
