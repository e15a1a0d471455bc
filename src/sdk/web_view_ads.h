#pragma once

#include <functional>
#include <string>

// The publisher's web views. Each show takes an ad id, the path of a local page, and a JSON object whose
// member names are replaced in the page by their values.
namespace sdk {

/// Called on the main thread, and never inside a call to the web view.
using WebViewAdEventListener =
    std::function<void(const std::string& adId, const std::string& eventId, const std::string& data)>;

class IWebView {
public:
    virtual ~IWebView() = default;
    /// Replaces the earlier one.
    virtual void SetAdEventListener(WebViewAdEventListener listener) = 0;
};

/// Reports "shown", "click", "override" and "unloaded".
class IWebViewBanner : public virtual IWebView {
public:
    virtual void Initialize() = 0;
    virtual void ShowBanner(const std::string& adId, const std::string& pagePath,
                            const std::string& replacements) = 0;
    /// Takes the banner off the screen and keeps it loaded.
    virtual void HideBanner() = 0;
    virtual void UnloadBanner() = 0;
};

/// Reports "shown", "click", "impression" and "hidden", as do the two below.
class IWebViewInterstitial : public virtual IWebView {
public:
    virtual void ShowInterstitial(const std::string& adId, const std::string& pagePath,
                                  const std::string& replacements) = 0;
};

/// The data of its "hidden" says whether the reward was earned.
class IWebViewRewarded : public virtual IWebView {
public:
    virtual void ShowRewarded(const std::string& adId, const std::string& pagePath,
                              const std::string& replacements) = 0;
};

class IWebViewMoreGames : public virtual IWebView {
public:
    virtual void ShowMoreGames(const std::string& adId, const std::string& pagePath,
                               const std::string& replacements) = 0;
};

}  // namespace sdk
