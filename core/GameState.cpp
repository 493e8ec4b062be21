/*
 * Keeps the game-wide integers in step with the kGameFields table: the constructor, the lookups
 * and the automation state loop over its rows, so a value without a row gets no first-run value
 * and is not reported. The Runtime owns the state; makeGameState() creates it and gs() fetches it.
 */
#include "core/GameState.h"

#include <cassert>

#include "engine/Runtime.h"

namespace ts {

GameState& gs(const Runtime& rt) { return rt.record<GameState>(); }

void makeGameState(Runtime& rt) { rt.makeRecord<GameState>(); }

void resetGameState(Runtime& rt) {
  GameState& g = gs(rt);
  const bool savingOff = g.savingOff;
  // The assignment resets the other members too, nivel, grid and toldSaveFailure among them, so
  // savingOff has to be carried across by hand.
  g = GameState{};
  g.savingOff = savingOff;
}

GameState::GameState() {
  for (const GameField& f : kGameFields) this->*f.member = f.firstRun;
}

const GameField& gameField(int GameState::*member) {
  for (const GameField& f : kGameFields)
    if (f.member == member) return f;
  assert(false && "every game-wide value has its row in kGameFields");
  return kGameFields[0];
}

const GameField* savedField(const std::string& key) {
  // The null test comes first because comparing a string with a null pointer is undefined.
  for (const GameField& f : kGameFields)
    if (f.saveKey && key == f.saveKey) return &f;
  return nullptr;
}

void GameState::writeState(nlohmann::json& s) const {
  nlohmann::json g = nlohmann::json::object();
  for (const GameField& f : kGameFields) g[f.name] = this->*f.member;
  // `l`, the hint's candidate list, lives only within the hint's own event:
  // between frames it is always empty.
  g["l"] = 0;
  s["globals"] = g;
  nlohmann::json n = nlohmann::json::array();
  for (int i = 1; i <= kLevels; ++i) n.push_back(nivel[i]);
  s["nivel"] = n;
  nlohmann::json cols = nlohmann::json::array();
  for (int c = 0; c < kLevels; ++c) {
    nlohmann::json col = nlohmann::json::array();
    for (int r = 0; r < kGridRows; ++r) col.push_back(grid.get(c, r));
    cols.push_back(col);
  }
  s["grid"] = cols;
}

}  // namespace ts
