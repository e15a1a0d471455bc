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

}  // namespace engine
