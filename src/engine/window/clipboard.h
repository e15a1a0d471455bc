#pragma once

#include <string>

namespace engine {

/// Where copied text waits to be pasted.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    /// Empty when it holds nothing, or nothing that is text.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

/// The program's own, for tests and a game without a window: nothing else sees it.
class MemoryClipboard final : public IClipboard {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }

private:
    std::string text;
};

/// The desktop's, shared with other programs. Only while a window is open, and on the thread that polls it.
class SystemClipboard final : public IClipboard {
public:
    std::string Text() const override;
    /// A failure is only a warning, and leaves the clipboard as it was.
    void SetText(const std::string& text) override;
};

}  // namespace engine
