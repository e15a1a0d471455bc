#pragma once

#include "content/kit/model.h"

namespace content {

/// The memory that painting icons of one size works in. It serves icon after icon: fresh memory of this size
/// comes from the system page by page, at a cost like that of the painting. Its memory is taken where it is
/// made, which may outlast the thread that paints.
struct IconCanvas {
    explicit IconCanvas(int size);

    int size;
    std::vector<engine::Vec4> colors;
    std::vector<float> depths;
};

/// A square picture of the model from the front, a little from above and aside, on a transparent ground. It
/// is drawn without a GPU.
engine::Bitmap PaintIcon(const Model& model, int size);
/// The same into `icon`, which is `canvas.size` pixels square. Only `canvas` and `icon` are changed.
void PaintIcon(const Model& model, IconCanvas& canvas, engine::Bitmap& icon);

/// Stands for a fuel or a cleaning fluid in the shop.
Model MakeDrum(Color color, char32_t pictogram);

}  // namespace content
