#pragma once

#include <cstddef>
#include <cstdint>

// Entry functions of the fuzz targets, shared by libFuzzer and by the replay of the stored inputs in the
// ordinary test run. Each takes arbitrary bytes, returns 0 and aborts with a message when a promise breaks.

// Splits the input into the bytes of "tirilo.dat" and "avikon.dat", parses them as the data files' reader
// does and checks the catalogues against the bytes, then selects every level of both and names and places
// every bird.
int FuzzDataFiles(const std::uint8_t *data, std::size_t size);

// Reads the input as records of both catalogues and checks display names, picture paths and the answer list
// under every combination of the name settings.
int FuzzNames(const std::uint8_t *data, std::size_t size);

// Decodes the input as a picture: either a PictureError or an image within the pixel limit.
int FuzzPicture(const std::uint8_t *data, std::size_t size);
