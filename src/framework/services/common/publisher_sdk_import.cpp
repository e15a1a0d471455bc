/*
 * Reconciles the Android and iOS values of one key into a single value for the caller, and refuses
 * when both are present but differ.
 */
#include "framework/services/common/publisher_sdk_import.h"

#include "framework/foundation/logger/log.h"

namespace Quorvel::Config {

bool IPublisherSdkConfigurationImporter::Import(std::string_view sectionName, const std::string& key,
                                                const std::function<void(const std::string&)>& take) const {
    const std::string android = GetValueAndroid(key);
    const std::string ios = GetValueIos(key);
    if (!android.empty() && !ios.empty() && android != ios) {
        Log::ErrorFormat(
            "{0} error importing configuration from plist. Value of '{1}' in AndroidParameters '{2}' is not "
            "equal to value in iOS plist '{3}'. Make sure they are the same and import again.",
            sectionName, key, android, ios);
        return false;
    }
    // One distinct value at most is left here: an empty Android text with "x" on iOS gives "x".
    // With both empty, `take` is not called and the import still succeeds.
    const std::string& value = android.empty() ? ios : android;
    if (!value.empty()) take(value);
    return true;
}

}  // namespace Quorvel::Config
