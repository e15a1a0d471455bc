/*
 * Holds one ad unit's selector settings with their defaults, and offers them in two forms.
 * ToString gives a short summary that leaves out patterns still at their initial value, while
 * Fields walks through the settings by name for a visitor.
 */
#pragma once

#include <string>

#include "base/format.h"

namespace Quorvel::CrossPromo {

/// The ad selector's settings for one unit, delivered with its queue.
struct SelectorData {
    static constexpr const char* InitialDefaultPattern = "mmmm";
    static constexpr const char* InitialPayerPattern = "mcm";

    std::string adUnit;
    std::string defaultPattern = InitialDefaultPattern;
    bool payerPatternOn = false;
    std::string payerPattern = InitialPayerPattern;
    bool ecpmOn = false;
    float ecpmThreshold = 0;
    int timeoutMs = 0;
    bool loopPayerPattern = false;
    bool persistData = true;
    bool useOpenRtbInNoFill = true;
    float openRtbBidFloor = 0;

    std::string ToString() const {
        std::string text;
        // The comparison is by content, so a pattern delivered with the same text as the initial
        // one is left out too. An untouched object gives just "Timeout: 0, ".
        if (defaultPattern != InitialDefaultPattern) text += "D: " + defaultPattern + ", ";
        if (payerPattern != InitialPayerPattern) text += "Payer: " + payerPattern + ", ";
        if (ecpmOn) text += base::Format("eCPM: {0}, ", ecpmThreshold);
        return text + base::Format("Timeout: {0}, ", timeoutMs);
    }

    // The visitor gets non-const references, so it can fill the settings as well as read them. A
    // new setting has to be added here to be seen by visitors.
    void Fields(auto& f) {
        f("adUnit", adUnit);
        f("defaultPattern", defaultPattern);
        f("payerPatternOn", payerPatternOn);
        f("payerPattern", payerPattern);
        f("ecpmOn", ecpmOn);
        f("ecpmThreshold", ecpmThreshold);
        f("timeoutMs", timeoutMs);
        f("loopPayerPattern", loopPayerPattern);
        f("persistData", persistData);
        f("useOpenRtbInNoFill", useOpenRtbInNoFill);
        f("openRtbBidFloor", openRtbBidFloor);
    }
};

}  // namespace Quorvel::CrossPromo
