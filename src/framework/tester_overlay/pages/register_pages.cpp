#include "framework/tester_overlay/pages/register_pages.h"

#include "framework/foundation/tester/register_foldout.h"
#include "framework/tester_overlay/pages/basic_app_info_foldout.h"
#include "framework/tester_overlay/pages/basic_inspector_foldout.h"
#include "framework/tester_overlay/pages/cleanup_foldout.h"
#include "framework/tester_overlay/pages/custom_parameters.h"
#include "framework/tester_overlay/pages/module_info_foldout.h"
#include "framework/tester_overlay/pages/page_factory_maker.h"
#include "framework/tester_overlay/pages/time_foldout.h"

namespace Quorvel::VazezaDID {

void RegisterToolPages(base::TypeRegistry& registry) {
    constexpr DefaultVisibilityAttribute hiddenByDefault{.enabledByDefault = false};
    RegisterFactoryMaker<PageFactoryMaker>(registry);
    RegisterFoldout<ModuleInfo::VazezaDID::ModuleInfoFoldout>(registry);
    RegisterFoldout<BasicAppInfoFoldout>(registry);
    RegisterFoldout<BasicInspectorFoldout>(registry, hiddenByDefault);
    RegisterFoldout<CleanupFoldout>(registry);
    RegisterFoldout<CustomParameters>(registry, hiddenByDefault);
    RegisterFoldout<TimeFoldout>(registry);
}

}  // namespace Quorvel::VazezaDID
