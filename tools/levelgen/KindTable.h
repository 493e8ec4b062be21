// Tables with one row for each kind of object (its traits, its drawing, its
// details) are indexed by Kind: each must hold every kind, in Kind's order.
#pragma once
#include <cstddef>

#include "tools/levelgen/Item.h"

namespace ts::levelgen {

// For a static_assert beside the table: rows are anything with a `kind`.
template <class Row, size_t N>
constexpr bool oneRowPerKindInOrder(const Row (&rows)[N]) {
  if (N != static_cast<size_t>(Kind::Count)) return false;
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(rows[i].kind) != i) return false;
  return true;
}

}  // namespace ts::levelgen
