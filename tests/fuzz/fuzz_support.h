// Shared steps of the reader fuzz targets.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "images/imagefile.h"

namespace brennic::imgfile::fuzz {

// Lowers the pixel limit so that hostile sizes stay cheap, and silences the
// library's debug messages. Call once.
void SetUp();

// Converts a palette image to RGB (reading every pixel through its palette),
// releases it and checks that no marked block is left behind.
void Consume(ImageWindow* window);

// Releases an RGB buffer of the photo's reads and checks its size is sane.
void ConsumeRgb(unsigned char* rgb, const t_fileopts& opts);

// The leak check alone.
void CheckBlocks();

}  // namespace brennic::imgfile::fuzz
