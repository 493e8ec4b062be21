// The words on the buttons of the game's boxes, in each of the nine
// languages: the boxes stand in for the phone's own dialogs, whose buttons
// speak the device's language. Every other word of the game stays as it is.
#pragma once
#include "engine/ui/Dialogs.h"

namespace ts {

// Yes, No and OK in language `idioma` (0..8); English for any other index.
BoxWords boxWords(int idioma);

}  // namespace ts
