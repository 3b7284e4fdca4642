#pragma once

#include "Anatomy.h"

// The proportions of the birds of prey, each family by the outline field guides teach it.
namespace raptors {
// A buzzard's: compact and broad, a large round head, a short broad tail the long wings nearly reach.
Anatomy Buzzard();
// A hawk's: short rounded wings that cover little of the long narrow tail.
Anatomy Hawk();
// A falcon's: slim, the long pointed wings reaching close to the tail's tip.
Anatomy Falcon();
// A kite's: long wings angled at the wrist and a long, deeply forked tail.
Anatomy Kite();
// An eagle's: massive, with a deep hooked bill, broad wings fingered at the tips and feathered legs.
Anatomy Eagle();
// A vulture's: bulky with a small bare head, the broadest wings, long-fingered, and a short tail.
Anatomy Vulture();
} // namespace raptors
