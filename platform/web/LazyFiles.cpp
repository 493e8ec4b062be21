/*
 * Downloads files on demand into the game's file system and keeps a state for each path asked for.
 * request() starts a fetch and returns at once; onSuccess or onError later settles the entry that
 * state() reads. A heap-allocated Request carries the owner and path to whichever callback runs,
 * which frees it, so the LazyFiles object must outlive its fetches.
 */
#include "platform/web/LazyFiles.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace ts {

namespace {

constexpr double kRetryAfter = 3.0;

struct Request {
  LazyFiles* owner;
  std::string path;
};

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Written aside and renamed, so the game never reads half a picture.
bool store(const std::string& path, const char* data, size_t size) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string tmp = path + ".part";
  {
    // The inner block closes the stream, flushing what it still buffers, before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(data, static_cast<std::streamsize>(size))) return false;
  }
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

void LazyFiles::request(const std::string& path, double now) {
  Entry& e = files_[path];
  if (e.state == State::Loading || e.state == State::Present) return;
  // Callers may ask every frame: after a failure at 10.0 s, calls before 13.0 s do nothing.
  if (e.state == State::Failed && now - e.failedAt < kRetryAfter) return;
  if (exists(path)) {
    e.state = State::Present;
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = 30000;
  attr.onsuccess = &LazyFiles::onSuccess;
  attr.onerror = &LazyFiles::onError;
  attr.userData = new Request{this, path};
  e.state = State::Loading;
  // Set before the fetch starts, so one that cannot even start waits out the retry delay too.
  e.failedAt = now;
  const std::string url = "lazy" + path;  // relative to the page
  if (!emscripten_fetch(&attr, url.c_str())) {
    delete static_cast<Request*>(attr.userData);
    e.state = State::Failed;
  }
}

void LazyFiles::onSuccess(emscripten_fetch_t* f) {
  auto* r = static_cast<Request*>(f->userData);
  // A reply other than 200 or a failed write counts as a failure, like a network error.
  const bool ok = f->status == 200 && store(r->path, f->data, static_cast<size_t>(f->numBytes));
  Entry& e = r->owner->files_[r->path];
  e.state = ok ? State::Present : State::Failed;
  if (!ok) e.failedAt = emscripten_get_now() / 1000.0;
  delete r;
  emscripten_fetch_close(f);
}

void LazyFiles::onError(emscripten_fetch_t* f) {
  auto* r = static_cast<Request*>(f->userData);
  Entry& e = r->owner->files_[r->path];
  e.state = State::Failed;
  e.failedAt = emscripten_get_now() / 1000.0;
  delete r;
  emscripten_fetch_close(f);
}

LazyFiles::State LazyFiles::state(const std::string& path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? State::Missing : it->second.state;
}

void LazyFiles::retryFailed() {
  // With now at 0 or later, now + 3 is never below kRetryAfter, so the next request() passes the
  // wait.
  for (auto& [path, e] : files_)
    if (e.state == State::Failed) e.failedAt = -kRetryAfter;
}

int LazyFiles::inFlight() const {
  int n = 0;
  for (const auto& [path, e] : files_) n += e.state == State::Loading;
  return n;
}

}  // namespace ts
