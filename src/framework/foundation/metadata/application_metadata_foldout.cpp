/*
 * Fills a tester page with the application's identifiers from three sources: the engine, the
 * metadata service and the configuration.
 */
#include "framework/foundation/metadata/application_metadata_foldout.h"

#include "engine/platform/application.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/foundation/tester/element_factory.h"

namespace Quorvel::VazezaDID {

void ApplicationMetadataFoldout::FillContent(IElementFactory& factory) {
    factory.AddCopiableValue("App identifier", engine::App().info.identifier);

    const auto* metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    // The service's identifier stays empty until its `OnInitialize` has run, so the label below
    // stands alike for an absent service, one that has not started and a blank identifier.
    if (metadata && !metadata->StoreApplicationIdentifier().empty()) {
        factory.AddCopiableValue("StoreApplicationIdentifier", metadata->StoreApplicationIdentifier());
    } else {
        factory.AddLabel("StoreApplicationIdentifier: No metadata service or value not set");
    }

    const auto section =
        Core::Config().GetConfigNode<Metadata::Configuration::ApplicationMetadataConfigNode>();
    factory.AddCopiableValue("AppStore Id (meta)", section->appStoreId);
}

}  // namespace Quorvel::VazezaDID
