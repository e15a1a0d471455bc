#pragma once

#include "engine/platform/clipboard.h"

namespace engine {

/// The desktop's, shared with other programs. Only while a window is open, and on the thread that polls it.
class SystemClipboard final : public IClipboard {
public:
    std::string Text() const override;
    /// A failure is only a warning, and leaves the clipboard as it was.
    void SetText(const std::string& text) override;
};

}  // namespace engine
