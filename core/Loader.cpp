/*
 * Fills the game state at start-up in two scheduled steps, each scheduling or ending what follows.
 * The defaults must be in place before loadSave runs, because the first step would otherwise
 * overwrite the loaded progress with a new grid.
 */
#include "core/Loader.h"

#include <cassert>
#include <string>

#include "core/Control.h"
#include "core/GameState.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Dialogs.h"
#include "i18n/BoxWords.h"
#include "i18n/Language.h"

namespace ts {

oCargar::oCargar() {
  defineAction("firstRun", [this] { setFirstRunValues(); });
  defineAction("load", [this] { loadLanguageAndSave(); });
}

void oCargar::create() { schedule("firstRun", 1); }

void oCargar::setFirstRunValues() {
  GameState& g = gs(rt());
  g.firsthint = 1;
  g.firstzoom = 1;
  g.tuto = 1;
  g.banner = 0;
  g.daygame = 1;
  g.sonido = 1;
  g.musica = 1;
  g.vibrar = 1;
  g.up = 0;
  g.lose = 0;
  g.hint = 0;
  g.ok = 0;
  g.no = 0;
  g.back = backmode::kNavigate;
  g.review = 1;
  g.cinter = 0;
  g.level = 1;
  g.zoom = 0;
  // One column per level of the controller, which the splash created first.
  oControl* c = control();
  assert(c && "the controller is created before the loader's first step");
  // Where asserts are compiled out, a null controller still yields a grid of kLevels columns.
  g.grid = Grid(c ? c->level : kLevels, kGridRows);
  schedule("load", 1);
}

void oCargar::loadLanguageAndSave() {
  // The language index is set first because the dialogs' words and the analytics event both read
  // it. Either service may be null and is then skipped.
  gs(rt()).idioma = deviceLanguageIndex(rt().svc().device);
  if (Dialogs* d = rt().svc().dialogs) d->setWords(boxWords(gs(rt()).idioma));
  // Sent at every start, before the save file is read.
  if (Analytics* a = rt().svc().analytics) a->event("Idioma", std::to_string(gs(rt()).idioma));
  loadSave(rt());
  destroy();
}

}  // namespace ts
