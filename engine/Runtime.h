// The runtime: screens, object instances and the fixed-step frame.
//
// One frame, in this order (runFrame):
//   1. asynchronous notifications: HTTP answers and loaded pictures (polled
//      now), then queued social notifications; each goes to every instance;
//   2. scheduled actions whose countdown ends: persistent instances first,
//      then the others, each in creation order;
//   3. input, when the pointer changed: leave, then press, then release for the
//      instances under the pointer, in dispatch order; then globalPress and
//      globalRelease for every instance, in creation order;
//   4. the back key: backKey for every instance, in creation order;
//   5. step for every instance, in creation order; then image frames advance;
//   6. draw for every visible instance, deepest first (equal depths in
//      creation order), into the frame's draw list;
//   7. the screen change asked for during the frame, if any: roomEnd for
//      every instance of the screen being left, then the change.
//
// Dispatch order of pointer events: nearest the viewer first (ascending
// depth), equal depths in creation order. So an object drawn over another
// takes the same release first: spots over the miss areas, a HUD button over
// them, a thumbnail over its border.
//
// Instances created during a phase take part from the next phase on. A screen
// change removes every instance that is not persistent, with its scheduled
// actions; then the new screen's layout is created (create events in layout
// order) and every instance gets roomStart. The views are reset first.
#pragma once
#include <any>
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AsyncEvent.h"
#include "engine/Input.h"
#include "engine/Instance.h"
#include "engine/Room.h"
#include "engine/Services.h"
#include "engine/View.h"
#include "engine/gfx/DrawList.h"

namespace ts {

class Runtime {
 public:
  using Factory = std::function<std::unique_ptr<Instance>()>;
  // Returns "" when all is well, else what is wrong.
  using FrameCheck = std::function<std::string()>;

  // Several runtimes may exist at once (tests run two games side by side);
  // instances reach their own through rt().
  explicit Runtime(Services services);
  ~Runtime();
  // The runtime whose set-up, frame or shutdown runs now on this thread (the
  // last one made or entered): what a new instance binds to.
  static Runtime* current() { return current_; }
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- Set-up, before start().
  void defineObject(std::string name, Factory factory);
  template <class T, class... Args>
  void defineObject(std::string name, Args... args) {
    defineObject(std::move(name), [=] { return std::unique_ptr<Instance>(new T(args...)); });
  }
  void defineRoom(RoomDef room);
  // Adds an object to a defined room's layout (after what it already places).
  void addPlacement(std::string_view room, Placement placement);
  void setFirstRoom(std::string name);
  // Runs before the first screen of a run, and again at every restartGame().
  void setGameStart(std::function<void()> fn) { gameStart_ = std::move(fn); }
  // Adds the game's own part of the automation state (globals, grids).
  void setStateWriter(std::function<void(nlohmann::json&)> fn) { stateWriter_ = std::move(fn); }
  // A check run at the end of every frame, in every build. The game adds the
  // ones that need its knowledge (the modes it knows, its one controller).
  void addFrameCheck(std::string name, FrameCheck check);
  // Runs at shutdown(), in the order added: what the game must still write
  // when the run is cut short (window closed, SIGTERM, end of a script).
  void addShutdownHandler(std::function<void()> fn) { shutdownHandlers_.push_back(std::move(fn)); }

  // The game's own record of the run (its game-wide values), owned by the
  // runtime: made once at set-up, then reached through the run, never a global.
  template <class T>
  T& makeRecord() {
    return record_.emplace<T>();
  }
  template <class T>
  T& record() const {
    T* r = std::any_cast<T>(&record_);
    assert(r && "the game makes its record of this type at set-up");
    return *r;
  }

  // Enters the first room. Call once.
  void start();
  // Runs one frame with this input.
  void runFrame(const InputFrame& input);
  bool ended() const { return ended_; }
  // The first frame check that failed ("frame N: check 'NAME' failed: WHAT"),
  // or "". Once set, runFrame() does nothing: the backend ends the run with
  // this message (headless: exit code 2; desktop: logged, then abort).
  const std::string& failedCheck() const { return failedCheck_; }
  // The backends call this once their frame loop has stopped, for whatever
  // reason; it runs the shutdown handlers once.
  void shutdown();
  int64_t frame() const { return frame_; }

  // --- Instances.
  Instance* create(std::string_view object, double x, double y);
  template <class T>
  T* create(std::string_view object, double x, double y) {
    return dynamic_cast<T*>(create(object, x, y));
  }
  // Turns `inst` into an instance of `object` in place: same id and position,
  // the new type's create event runs; the old instance gets no further events.
  Instance* change(Instance* inst, std::string_view object);
  void destroy(Instance* inst);
  int count(std::string_view object) const;
  Instance* find(std::string_view object) const;  // first living instance, or null
  std::vector<Instance*> all(std::string_view object) const;
  Instance* byId(int id) const;
  template <class T>
  T* first() const {
    for (auto& p : instances_)
      if (p->alive_)
        if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
  // Every living instance of type T, in creation order.
  template <class T>
  std::vector<T*> allOf() const {
    std::vector<T*> out;
    for (auto& p : instances_)
      if (p->alive_)
        if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
    return out;
  }
  bool objectDefined(std::string_view object) const { return factories_.count(std::string(object)) != 0; }

  // --- Screens. Each takes effect after the current frame's events; the last
  // request of a frame wins.
  void gotoRoom(std::string_view name);
  void restartRoom();
  void restartGame();
  void endGame();
  const std::string& roomName() const { return room_.name; }
  bool roomDefined(std::string_view name) const { return rooms_.count(std::string(name)) != 0; }
  const RoomDef& room() const { return room_; }

  // --- Frame services.
  Views& views() { return views_; }
  const Views& views() const { return views_; }
  const Pointer& pointer() const { return pointer_; }
  DrawList& drawList() { return draw_; }
  const DrawList& drawList() const { return draw_; }
  const Services& svc() const { return svc_; }
  // Queues a notification for the next frame's asynchronous step.
  void postAsync(AsyncEvent ev) { queued_.push_back(std::move(ev)); }

  // The automation state: frame, screen, instances, views, scheduled, events,
  // plus what the game's state writer adds.
  nlohmann::json state() const;

 private:
  struct PendingRoom {
    enum class Kind { None, Goto, Restart, GameRestart, End } kind = Kind::None;
    std::string name;
  };

  std::unique_ptr<Instance> make(std::string_view object);
  void place(std::unique_ptr<Instance> inst, double x, double y, int id);
  void snapshot(std::vector<Instance*>& out) const;
  void runAsync();
  void runActions();
  void runInput(const InputFrame& input);
  void runBackKey();
  void runStep();
  void runDraw();
  void applyRoomChange();
  void enterRoom(const std::string& name);
  void endRoom();
  void sweep();
  void checkFrame();

  // Binds current() to this runtime for what follows on this thread.
  void enter() { current_ = this; }

  static thread_local Runtime* current_;
  mutable std::any record_;
  Services svc_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, RoomDef, std::less<>> rooms_;
  std::string firstRoom_;
  RoomDef room_;
  std::function<void()> gameStart_;
  std::function<void(nlohmann::json&)> stateWriter_;
  std::vector<std::pair<std::string, FrameCheck>> checks_;
  std::string failedCheck_;
  std::vector<std::function<void()>> shutdownHandlers_;
  bool shutDown_ = false;

  std::vector<std::unique_ptr<Instance>> instances_;  // creation order
  std::vector<std::unique_ptr<Instance>> graveyard_;  // freed at the end of the frame
  std::vector<Instance*> scratch_;
  std::vector<AsyncEvent> queued_;
  PendingRoom pending_;
  Views views_ = defaultViews();
  Pointer pointer_;
  DrawList draw_;
  int64_t frame_ = 0;
  int nextId_ = 1;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace ts
