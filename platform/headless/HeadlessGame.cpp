/*
 * Builds the game in dependency order: host, dialogs, runtime, then renderer and automation, which
 * need an SDL renderer. Without one the constructor returns early and both stay null, which
 * ready() reports.
 */
#include "platform/headless/HeadlessGame.h"

#include "platform/headless/HeadlessBackend.h"

namespace ts {

HeadlessGame::HeadlessGame(const Options& options, const RegisterGame& registerGame,
                           const std::function<void(Runtime&)>& extend, SDL_Renderer* sdl, bool boxes)
    : host_(options, Audio::Output::Silent, headlessBackend()) {
  auto dialogs = std::make_unique<ScriptedDialogs>(&host_.log);
  // The host takes ownership below; this plain pointer keeps the scripted type within reach.
  dialogs_ = dialogs.get();
  host_.setDialogs(std::move(dialogs));
  host_.device->setDisplaySize(kScreenW, kScreenH);
  Services services = host_.services();
  if (!boxes) services.dialogs = nullptr;
  rt_ = std::make_unique<Runtime>(services);
  registerGame(*rt_);
  if (extend) extend(*rt_);
  if (!sdl) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = ownSdl_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
  }
  if (!sdl) return;
  renderer_ = std::make_unique<Renderer>(sdl, host_.assets);
  automation_ = std::make_unique<Automation>(*rt_, host_, *dialogs_, [this](const std::filesystem::path& file) {
    render();
    return renderer_->saveScreen(file);
  });
}

HeadlessGame::~HeadlessGame() {
  // Users go before what they use: automation refers to the runtime, and the SDL renderer draws
  // into target_. The host, declared first, is destroyed last.
  automation_.reset();
  renderer_.reset();
  rt_.reset();
  if (ownSdl_) SDL_DestroyRenderer(ownSdl_);
  if (target_) SDL_FreeSurface(target_);
}

void HeadlessGame::render() {
  renderer_->render(rt_->drawList(), rt_->views(), rt_->room().width, rt_->room().height, rt_->room().background);
}

}  // namespace ts
