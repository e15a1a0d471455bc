#pragma once

#include "content/kit/model.h"

namespace content {

/// A square picture of the model from the front, a little from above and aside, on a transparent ground. It
/// is drawn without a GPU.
engine::Bitmap PaintIcon(const Model& model, int size);

/// Stands for a fuel or a cleaning fluid in the shop.
Model MakeDrum(Color color, char32_t pictogram);

}  // namespace content
