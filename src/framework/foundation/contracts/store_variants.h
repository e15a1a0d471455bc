#pragma once

#include "base/enum.h"

// The stores and platforms for which a build can be configured.
namespace Quorvel::StoreVariants {

BOOST_DEFINE_ENUM_CLASS(Store, invalid, ios, google_play, amazon, samsung, huawei, xiaomi, steam, azerion,
                        epic_android, one_store, nintendo, windows, webgl, bemobi, now_gg, epic, crazy_games)

BOOST_DEFINE_ENUM_CLASS(StorePlatform, Unknown, Any, None, Apple, Android, WebGL, NintendoSwitch,
                        DesktopWindows, DesktopMac, Steam)

}  // namespace Quorvel::StoreVariants
