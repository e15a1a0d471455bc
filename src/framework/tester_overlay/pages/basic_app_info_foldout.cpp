/*
 * Fills the page with labels and copiable values taken from the application's info when
 * FillContent runs, so later changes do not appear until it is filled again.
 */
#include "framework/tester_overlay/pages/basic_app_info_foldout.h"

#include "engine/platform/application.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/utility/application.h"

namespace Quorvel::VazezaDID {

void BasicAppInfoFoldout::FillContent(IElementFactory& factory) {
    const engine::ApplicationInfo& info = engine::App().info;
    factory.AddLabel("Current region: " + info.region);
    factory.AddLabel("SystemLanguage :" + info.language);
    factory.AddLabel("Platform: " + info.platform);
    // Left out when no installer is known, so the page shows no caption without a value.
    if (!info.installerName.empty()) factory.AddLabel("Installer: " + info.installerName);
    factory.AddLabel("Company name: " + info.companyName);
    factory.AddCopiableValue("Product Name", info.productName);
    // The engine is built with the program, so it has the program's version.
    factory.AddCopiableValue("Engine Version", info.version);
    factory.AddCopiableValue("Operating system", info.operatingSystem);
    factory.AddCopiableValue("Version:", info.version);
    // Comes from the framework's own application object, while the values above come from the
    // engine's info.
    factory.AddCopiableValue("Persistent Data Path", Engine::Application::Current().PersistentDataPath);
    factory.AddCopiableValue("Console log path", "the standard error stream");
}

}  // namespace Quorvel::VazezaDID
