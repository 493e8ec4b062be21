/*
 * Runs the game frame by frame: it owns the instances, hands them their events and switches rooms.
 * runFrame() goes through async events, scheduled actions, input, the back key, step and draw,
 * then frees what was removed, applies a requested room change and runs the checks. Handlers may
 * create, change or destroy instances at any point, because each pass works on a snapshot of raw
 * pointers, tests alive_ before most calls, and leaves the freeing to sweep(), which runs between
 * passes. Room changes are likewise only noted in pending_ until the frame's end.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/EventLog.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Sprite.h"
#include "engine/net/Http.h"

namespace ts {

// One current run per thread: a new Instance binds to the run that is current on the thread
// constructing it.
thread_local Runtime* Runtime::current_ = nullptr;

Runtime::Runtime(Services services) : svc_(services) {
  enter();
  addFrameCheck("unique instance ids", [this] {
    std::set<int> ids;
    for (auto& p : instances_)
      if (!ids.insert(p->id_).second) return "instance id " + std::to_string(p->id_) + " is used twice";
    return std::string();
  });
  // This holds only because the checks run at the end of runFrame(), after sweep(). During a
  // frame, flagged instances do stay in the list.
  addFrameCheck("no removed instance left in the list", [this] {
    for (auto& p : instances_)
      if (!p->alive_) return "removed instance " + p->name_ + " still listed";
    return std::string();
  });
}

Runtime::~Runtime() {
  enter();  // the instances' destructors run in their own run
  instances_.clear();
  graveyard_.clear();
  current_ = nullptr;
}

void Runtime::defineObject(std::string name, Factory factory) {
  assert(!factories_.count(name) && "object type defined twice");
  factories_[std::move(name)] = std::move(factory);
}

void Runtime::defineRoom(RoomDef room) {
  std::string name = room.name;
  rooms_[name] = std::move(room);
}

// The object is placed after those already in the layout. enterRoom() copies the definition into
// room_, so a room that is already open shows the addition only when it is entered again.
void Runtime::addPlacement(std::string_view room, Placement placement) {
  auto it = rooms_.find(room);
  assert(it != rooms_.end() && "room not defined");
  if (it != rooms_.end()) it->second.layout.push_back(std::move(placement));
}

void Runtime::setFirstRoom(std::string name) { firstRoom_ = std::move(name); }

void Runtime::addFrameCheck(std::string name, FrameCheck check) {
  checks_.emplace_back(std::move(name), std::move(check));
}

void Runtime::start() {
  assert(!started_ && "start() runs once");
  enter();
  started_ = true;
  // Runs before the first room is built, so that the objects' create() finds what this function
  // sets up. A game restart keeps the same order.
  if (gameStart_) gameStart_();
  enterRoom(firstRoom_);
  sweep();
}

void Runtime::shutdown() {
  if (shutDown_ || !started_) return;
  enter();
  // Set before the handlers run, so a handler that calls shutdown() again returns at once and no
  // handler runs twice.
  shutDown_ = true;
  for (auto& fn : shutdownHandlers_) fn();
}

// --- Instances -------------------------------------------------------------

std::unique_ptr<Instance> Runtime::make(std::string_view object) {
  auto it = factories_.find(object);
  assert(it != factories_.end() && "object type not defined");
  if (it == factories_.end()) return nullptr;
  enter();  // the new instance binds to this run
  auto inst = it->second();
  inst->name_ = std::string(object);
  return inst;
}

void Runtime::place(std::unique_ptr<Instance> inst, double x, double y, int id) {
  inst->rt_ = this;
  inst->id_ = id;
  inst->x = x;
  inst->y = y;
  Instance* raw = inst.get();
  // Listed before create() runs, so create() can already find its own instance. It may also create
  // others: the vector may then move its pointers, but the object behind raw stays where it is.
  instances_.push_back(std::move(inst));
  raw->create();
}

Instance* Runtime::create(std::string_view object, double x, double y) {
  auto inst = make(object);
  if (!inst) return nullptr;
  Instance* raw = inst.get();
  // The id is taken only after make() has succeeded. If create() destroys its own instance, the
  // returned pointer stays valid until the next sweep() but is no longer alive().
  place(std::move(inst), x, y, nextId_++);
  return raw;
}

// Puts a new object in the old one's slot, with its id and position; persistence is inherited if
// either has it. Everything else, such as sprite, depth, scale and countdowns, starts afresh. The
// old object waits in the graveyard, so one of its own handlers may make this call and still run
// to its end.
Instance* Runtime::change(Instance* old, std::string_view object) {
  assert(old && old->alive_ && "only a living instance turns into another");
  auto inst = make(object);
  if (!inst || !old->alive_) return nullptr;
  inst->rt_ = this;
  inst->id_ = old->id_;
  inst->x = old->x;
  inst->y = old->y;
  inst->persistent = inst->persistent || old->persistent;
  Instance* raw = inst.get();
  // Same place in the creation order; the old object is freed at the end of the frame.
  auto it = std::find_if(instances_.begin(), instances_.end(), [&](auto& p) { return p.get() == old; });
  assert(it != instances_.end() && "a living instance is in the instance list");
  old->alive_ = false;
  graveyard_.push_back(std::move(*it));
  *it = std::move(inst);
  raw->create();
  return raw;
}

void Runtime::destroy(Instance* inst) {
  if (!inst || !inst->alive_) return;
  // Only the flag changes here. The object stays in instances_ until sweep(), so pointers in a
  // running pass remain valid; a null or already removed instance is ignored above.
  inst->alive_ = false;
}

int Runtime::count(std::string_view object) const {
  int n = 0;
  for (auto& p : instances_)
    if (p->alive_ && p->name_ == object) ++n;
  return n;
}

Instance* Runtime::find(std::string_view object) const {
  for (auto& p : instances_)
    if (p->alive_ && p->name_ == object) return p.get();
  return nullptr;
}

std::vector<Instance*> Runtime::all(std::string_view object) const {
  std::vector<Instance*> out;
  for (auto& p : instances_)
    if (p->alive_ && p->name_ == object) out.push_back(p.get());
  return out;
}

Instance* Runtime::byId(int id) const {
  for (auto& p : instances_)
    if (p->alive_ && p->id_ == id) return p.get();
  return nullptr;
}

// Lists the living instances in creation order. The passes copy the result before calling
// handlers, so instances created during a pass join from the next snapshot on, while those removed
// meanwhile are still listed and have to be tested for alive_ again.
void Runtime::snapshot(std::vector<Instance*>& out) const {
  out.clear();
  for (auto& p : instances_)
    if (p->alive_) out.push_back(p.get());
}

// --- Screens ---------------------------------------------------------------

void Runtime::gotoRoom(std::string_view name) {
  assert(rooms_.count(std::string(name)) && "room not defined");
  // Only noted here, so the calling handler and the rest of the frame still run in the old room. A
  // later request in the same frame replaces this one.
  pending_ = {PendingRoom::Kind::Goto, std::string(name)};
}
void Runtime::restartRoom() { pending_ = {PendingRoom::Kind::Restart, room_.name}; }
void Runtime::restartGame() { pending_ = {PendingRoom::Kind::GameRestart, firstRoom_}; }
void Runtime::endGame() { pending_ = {PendingRoom::Kind::End, {}}; }

void Runtime::enterRoom(const std::string& name) {
  auto it = rooms_.find(name);
  assert(it != rooms_.end() && "room not defined");
  if (it == rooms_.end()) return;
  // A copy, so later changes to the definition do not touch the open room. The views are reset
  // before the layout is created, which lets a create() adjust them.
  room_ = it->second;
  views_ = defaultViews();
  for (const Placement& p : room_.layout) create(p.object, p.x, p.y);
  // Taken after the whole layout exists, so roomStart() can rely on the other objects of the room.
  // Persistent instances that came from the previous room are told as well.
  snapshot(scratch_);
  auto list = scratch_;  // roomStart may create instances
  for (Instance* inst : list)
    if (inst->alive_) inst->roomStart();
}

void Runtime::applyRoomChange() {
  PendingRoom req = std::move(pending_);
  // Cleared before any handler runs, so a request made by roomEnd(), create() or roomStart()
  // during this change is kept and applied at the end of the next frame.
  pending_ = {};
  using K = PendingRoom::Kind;
  if (req.kind == K::None) return;
  // Indexed by the request's kind, so the order here must match that of the enumeration.
  static const char* how[] = {"", "open", "restart", "game-restart", "end"};
  if (svc_.log) svc_.log->add("screen", {{"to", req.name}, {"how", how[static_cast<int>(req.kind)]}});
  endRoom();
  if (req.kind == K::End) {
    ended_ = true;
    return;
  }
  for (auto& p : instances_)
    if (req.kind == K::GameRestart || !p->persistent) p->alive_ = false;
  // The old objects are destroyed before the restart function runs and the new room is built, so
  // old and new layouts do not exist side by side.
  sweep();
  if (req.kind == K::GameRestart) {
    if (svc_.audio) svc_.audio->stopAll();
    if (gameStart_) gameStart_();
  }
  enterRoom(req.name);
  sweep();  // what removed itself while the screen started
}

void Runtime::endRoom() {
  snapshot(scratch_);
  auto list = scratch_;
  for (Instance* inst : list)
    if (inst->alive_) inst->roomEnd();
}

void Runtime::sweep() {
  for (auto& p : instances_)
    if (!p->alive_) graveyard_.push_back(std::move(p));
  // The moved-out slots are null and must go before anything else walks the list, as the other
  // loops use the pointers unchecked. The survivors keep their order. Freeing comes last, so
  // destructors run when the list is whole again.
  std::erase_if(instances_, [](auto& p) { return p == nullptr; });
  graveyard_.clear();
}

// --- The frame -------------------------------------------------------------

void Runtime::runFrame(const InputFrame& input) {
  assert(started_ && "start() first");
  if (ended_ || !failedCheck_.empty()) return;
  enter();
  ++frame_;
  if (svc_.log) svc_.log->setFrame(frame_);
  if (svc_.audio) svc_.audio->tick(frame_);
  // The last frame's commands hold raw sprite and font pointers, so they have to go before any
  // picture is released.
  draw_.clear();
  if (svc_.assets) svc_.assets->dropReleased();  // nothing draws the released pictures any more
  runAsync();
  runActions();
  runInput(input);
  if (input.back) runBackKey();
  runStep();
  runDraw();
  sweep();
  applyRoomChange();
  checkFrame();
}

void Runtime::runAsync() {
  std::vector<AsyncEvent> events;
  if (svc_.http && svc_.assets)
    svc_.http->poll(events, [this](int id, SDL_Surface* s) { svc_.assets->adoptPicture(id, s); });
  for (auto& e : queued_) events.push_back(std::move(e));
  // The queue is emptied before delivery, so an event queued by a handler waits for the next
  // frame. Pictures were already adopted during the poll above, before any instance hears of them.
  queued_.clear();
  for (const AsyncEvent& ev : events) {
    snapshot(scratch_);
    auto list = scratch_;
    for (Instance* inst : list)
      if (inst->alive_) inst->async(ev);
  }
}

void Runtime::runActions() {
  snapshot(scratch_);
  // Persistent instances act before the room's own. The partition is stable, so creation order
  // holds within both groups.
  std::stable_partition(scratch_.begin(), scratch_.end(), [](Instance* i) { return i->persistent; });
  auto list = scratch_;
  for (Instance* inst : list) {
    // Index loop: an action may define no new actions, but it may schedule others.
    for (size_t k = 0; k < inst->actions_.size() && inst->alive_; ++k) {
      Instance::Action& a = inst->actions_[k];
      if (a.left <= 0 || a.setInFrame == frame_) continue;  // set during this very step: counts from the next
      // The count reaches 0 before the function is called, so an action may schedule itself again
      // from inside. Scheduled with 3 in frame 10, it counts 2 in frame 11, 1 in frame 12 and runs
      // in frame 13.
      if (--a.left == 0) a.fn();
    }
  }
}

void Runtime::runInput(const InputFrame& in) {
  // Read before the new state overwrites it, since both edges come from comparing two frames: up,
  // down, down, up gives pressed in the second frame and released in the fourth.
  const bool wasDown = pointer_.down;
  pointer_.screenX = in.x;
  pointer_.screenY = in.y;
  pointer_.deviceX = in.deviceX;
  pointer_.deviceY = in.deviceY;
  const Vec2 p = mapPointer(views_, in.x, in.y);
  pointer_.x = p.x;
  pointer_.y = p.y;
  pointer_.down = in.down;
  pointer_.pressed = in.down && !wasDown;
  pointer_.released = !in.down && wasDown;

  snapshot(scratch_);
  std::stable_sort(scratch_.begin(), scratch_.end(), [](Instance* a, Instance* b) { return a->depth < b->depth; });
  auto order = scratch_;
  // Filled before press() or release() is called, so a handler that moves something does not
  // change who receives this click. Everything under the pointer gets it, nearest first, not just
  // the topmost instance.
  std::vector<Instance*> under;
  for (Instance* inst : order) {
    const bool inside = inst->hitTest(p.x, p.y);
    if (inst->hovered_ && !inside) {
      inst->hovered_ = false;
      inst->leave();
    } else {
      inst->hovered_ = inside;
    }
    if (inside) under.push_back(inst);
  }
  if (pointer_.pressed)
    for (Instance* inst : under)
      if (inst->alive_) inst->press();
  if (pointer_.released)
    for (Instance* inst : under)
      if (inst->alive_) inst->release();
  if (pointer_.pressed || pointer_.released) {
    // A fresh snapshot, so an instance created by a press() above also gets the globalPress() of
    // the same frame.
    snapshot(scratch_);
    auto list = scratch_;
    for (Instance* inst : list)
      if (inst->alive_ && pointer_.pressed) inst->globalPress();
    for (Instance* inst : list)
      if (inst->alive_ && pointer_.released) inst->globalRelease();
  }
}

void Runtime::runBackKey() {
  snapshot(scratch_);
  auto list = scratch_;
  for (Instance* inst : list)
    if (inst->alive_) inst->backKey();
}

void Runtime::runStep() {
  snapshot(scratch_);
  auto list = scratch_;
  for (Instance* inst : list)
    if (inst->alive_) inst->step();
  // Images advance after all step() calls, so step() sees the index drawn last, unless a handler
  // has changed it since.
  for (Instance* inst : list) {
    if (!inst->alive_ || inst->imageSpeed == 0 || !inst->sprite) continue;
    const double n = inst->sprite->frames();
    inst->imageIndex = std::fmod(inst->imageIndex + inst->imageSpeed, n);
    // fmod keeps the sign of its first argument. With 4 frames, 3.5 + 1 wraps to 0.5, but 0.25 -
    // 0.5 gives -0.25 and needs this step to become 3.75.
    if (inst->imageIndex < 0) inst->imageIndex += n;
  }
}

void Runtime::runDraw() {
  snapshot(scratch_);
  // Larger depths come first, so nearer instances are queued after them. At equal depth the stable
  // sort keeps creation order.
  std::stable_sort(scratch_.begin(), scratch_.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
  auto list = scratch_;
  for (Instance* inst : list)
    if (inst->alive_ && inst->visible) inst->draw();
}

void Runtime::checkFrame() {
  for (auto& [name, check] : checks_) {
    const std::string problem = check();
    if (problem.empty()) continue;
    // The first failure stops the run in every build: later frames would
    // only pile consequences on top of it.
    failedCheck_ = "frame " + std::to_string(frame_) + ": check '" + name + "' failed: " + problem;
    std::fprintf(stderr, "%s\n", failedCheck_.c_str());
    return;
  }
}

// --- Automation state --------------------------------------------------------

namespace {

// Exposed texts may come from the network or a file: they enter the state
// made valid, as the log's own do.
nlohmann::json texts(const std::vector<std::string>& list) {
  nlohmann::json a = nlohmann::json::array();
  for (const std::string& t : list) a.push_back(validUtf8(t));
  return a;
}

}  // namespace

nlohmann::json Runtime::state() const {
  using nlohmann::json;
  json s;
  s["frame"] = frame_;
  s["screen"] = room_.name;
  s["ended"] = ended_;
  json insts = json::array(), sched = json::array();
  for (auto& p : instances_) {
    if (!p->alive_) continue;
    const Instance& i = *p;
    json fields = json::object();
    // expose() fills exactly one of the four pointers, so the chain ends at the text list when the
    // others are null.
    for (auto& f : i.fields_)
      fields[f.name] = f.i ? json(*f.i) : f.d ? json(*f.d) : f.s ? json(validUtf8(*f.s)) : texts(*f.texts);
    insts.push_back({{"object", i.name_},
                     {"id", i.id_},
                     {"x", i.x},
                     {"y", i.y},
                     {"depth", i.depth},
                     {"frame", i.frame()},
                     {"xscale", i.xscale},
                     {"yscale", i.yscale},
                     {"alpha", i.alpha},
                     {"visible", i.visible},
                     {"sprite", i.sprite ? i.sprite->name() : ""},
                     {"fields", fields}});
    for (auto& a : i.actions_)
      if (a.left > 0)
        sched.push_back({{"object", i.name_}, {"id", i.id_}, {"action", a.name}, {"frames_left", a.left}});
  }
  s["instances"] = insts;
  s["scheduled"] = sched;
  json views = json::array();
  for (const View& v : views_)
    views.push_back({{"visible", v.visible},
                     {"region", {v.region.x, v.region.y, v.region.w, v.region.h}},
                     {"port", {v.port.x, v.port.y, v.port.w, v.port.h}}});
  s["views"] = views;
  s["pointer"] = {{"x", pointer_.x},
                  {"y", pointer_.y},
                  {"down", pointer_.down},
                  {"deviceX", pointer_.deviceX},
                  {"deviceY", pointer_.deviceY}};
  s["globals"] = json::object();
  // The writer gets the whole state with an empty "globals" object ready to fill. The events are
  // added after it, so an "events" entry of its own would be replaced.
  if (stateWriter_) stateWriter_(s);
  s["events"] = svc_.log ? svc_.log->eventsJson() : json::array();
  return s;
}

}  // namespace ts
