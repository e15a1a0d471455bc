#include "app/registrations.h"

namespace app {
namespace {

void InstallStandIns() {}

}  // namespace

void RegisterAll() {
    InstallStandIns();
}

}  // namespace app
