#pragma once

#include "Anatomy.h"

// The proportions of the birds of water, shore and open country, long-necked or long-legged.
namespace waterbirds {
// The proportions of the duck plan.
Anatomy Duck();
// The proportions of the goose plan.
Anatomy Goose();
// The proportions of the swan plan.
Anatomy Swan();
// The proportions of the grebe plan.
Anatomy Grebe();
// The proportions of the rail plan.
Anatomy Rail();
// The proportions of the heron plan.
Anatomy Heron();
// The proportions of the stork plan.
Anatomy Stork();
// The proportions of the gull plan.
Anatomy Gull();
// The proportions of the tern plan.
Anatomy Tern();
// The proportions of the wader plan.
Anatomy Wader();
// The proportions of the plover plan.
Anatomy Plover();
// The proportions of the flamingo plan.
Anatomy Flamingo();
// The proportions of the ratite plan.
Anatomy Ratite();
} // namespace waterbirds
