#pragma once

#include <functional>
#include <string>

#include "engine/image/bitmap.h"

namespace campaign_art {

/// Encodes `frameCount` pictures, asked for by their share of the clip, as an MP4 or a GIF file according to
/// the path's extension. Throws `base::Error`.
void WriteClip(const std::string& path, int frameCount, int framesPerSecond,
               const std::function<engine::Bitmap(float)>& draw);

}  // namespace campaign_art
