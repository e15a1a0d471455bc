#pragma once

#include <string>
#include <vector>

namespace engine {

/// Hands links to the desktop's opener as one argument, with no shell between, and never waits for it.
class LinkOpener {
public:
    /// A failure is only a warning: the game goes on without the browser.
    void Open(const std::string& url);
    /// Collects the openers that have ended.
    void Reap();

private:
    std::vector<int> processes;
};

}  // namespace engine
