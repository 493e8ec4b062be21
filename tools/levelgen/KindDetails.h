// The detail edits each kind of object is drawn for: a part left out, one of
// its small things more, a state changed (lit, open, asleep, flag up), an
// accessory put on, a marking the kind really has, or a symbol it shows (a
// clock's hands, a sign's picture). Each drawing in objects/ reads the item's
// detail fields through the helpers below and shows the change in its own
// style; nothing is laid over a finished drawing.
#pragma once
#include <cstdint>

#include "tools/levelgen/Item.h"

namespace ts::levelgen {

enum class Detail : uint8_t { Part, Count, State, Accessory, Marking, Symbol };
inline constexpr int kDetailKinds = 6;
// The report's name of a detail type: the same name for the same kind of change.
const char* detailName(Detail d);

// Bit (1 << Detail) for each detail type the kind's drawing shows.
uint8_t detailsOf(Kind k);
inline bool hasDetail(Kind k, Detail d) { return detailsOf(k) & (1u << static_cast<int>(d)); }
int detailTypesOf(Kind k);

class Rng;
// One of the kind's detail types, the rarer types of the pack a little
// favoured; false when the kind has none.
bool pickDetail(Kind k, Rng& rng, Detail& out);
// The item with that detail changed.
void changeDetail(Item& item, Detail d);
// Whether the detail belongs in a scene whose objects carry these flags: a
// pine dressed for the winter feast stands only in the snow.
bool detailInSeason(Kind k, Detail d, uint8_t itemFlags);
// How readily a spot takes this kind for a detail edit (0..1): a kind whose
// only detail is a marking or a count less readily, so that those types, which
// many kinds offer, do not take over the details.

double detailAppeal(Kind k);

// What a drawing asks of its item's details.
inline bool partMissing(const Item& it) { return it.parts & 1; }
inline bool oneMore(const Item& it) { return it.count & 1; }
inline bool otherState(const Item& it) { return it.face & 1; }
inline bool wearsAccessory(const Item& it) { return it.parts & 2; }
inline bool otherMarking(const Item& it) { return it.pattern & 1; }
inline bool otherSymbol(const Item& it) { return it.pattern & 2; }

// The box of the kind's face in its unit box (x0, y0, x1, y1), or false when it has none.
bool faceBox(Kind k, double box[4]);

}  // namespace ts::levelgen
