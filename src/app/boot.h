#pragma once

namespace app {

/// Brings the whole game up in the current runtime. It needs no window, GPU or sound device; the first
/// `engine::RunFrame` after it loads the save. Throws `AssetError` for a missing or malformed asset.
void Boot();

}  // namespace app
