// The ways one object can differ between the two copies.
#pragma once

#include "tools/levelgen/Item.h"

namespace ts::levelgen {

enum class EditKind { Missing, Added, Recolour, Resize, Shape, Mirror, Detail, Move };
inline constexpr int kPlainEditKinds = 7;  // all but Move, which only the fixed rows ask for
inline constexpr int kEditKinds = 8;

const char* editName(EditKind e);
// Whether an object of kind k can show the edit at all.
bool canShow(Kind k, EditKind e);

}  // namespace ts::levelgen
