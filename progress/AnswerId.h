#pragma once

#include <string>

// A new random 128-bit key as 32 hexadecimal digits: an answer's identity, which survives copying the store
// to another computer. Written here as the standard library has no UUIDs; std::random_device draws from the
// system's entropy, so two computers do not draw the same key.
std::string NewAnswerId();
