/*
 * Names the edits for people to read and tells from a kind's catalogue entry and its detail table
 * which edits it can show.
 */
#include "tools/levelgen/Edit.h"

#include "tools/levelgen/KindDetails.h"
#include "tools/levelgen/ObjectCatalog.h"

namespace ts::levelgen {

const char* editName(EditKind e) {
  switch (e) {
    case EditKind::Missing: return "missing";
    case EditKind::Added: return "added";
    case EditKind::Recolour: return "recoloured";
    case EditKind::Resize: return "resized";
    case EditKind::Shape: return "changed shape";
    case EditKind::Mirror: return "mirrored";
    case EditKind::Detail: return "detail";
    case EditKind::Move: return "moved";
  }
  return "?";
}

bool canShow(Kind k, EditKind e) {
  const KindInfo& info = kindInfo(k);
  switch (e) {
    case EditKind::Recolour: return info.recolourable;
    // Another shape needs a second variant to change to.
    case EditKind::Shape: return info.variants > 1;
    case EditKind::Mirror: return info.asymmetric;
    case EditKind::Detail: return detailsOf(k) != 0;
    // Missing, Added, Resize and Move ask nothing special of the kind.
    default: return true;
  }
}

}  // namespace ts::levelgen
