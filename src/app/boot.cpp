#include "app/boot.h"

#include "app/registrations.h"
#include "engine/localization/localization.h"

namespace app {

void Boot() {
    RegisterAll();
    // Before the scene, whose hooks look strings up.
    engine::Strings().Load("strings", {"en", "de", "es"});
}

}  // namespace app
