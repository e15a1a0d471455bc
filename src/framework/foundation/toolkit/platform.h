#pragma once

#include <string_view>

// The platform that this build is for, as a number in a resource of the build.
namespace Quorvel::Platform {

inline constexpr int MissingPlatformFile = -2;
inline constexpr int Unknown = 0;
inline constexpr int iOS = 1;
inline constexpr int tvOS = 2;
inline constexpr int Android = 3;
inline constexpr int Amazon = 4;
inline constexpr int Windows = 5;
inline constexpr int WSAPlayer = Windows;
inline constexpr int macOS = 7;
inline constexpr int WindowsStandalone = 8;
inline constexpr int Linux = 9;
inline constexpr int WebGL = 10;
inline constexpr int SamsungTV = 11;
inline constexpr int Switch = 12;
inline constexpr int DedicatedServer = 13;
inline constexpr int PS4 = 14;
inline constexpr int PS5 = 15;
inline constexpr int XboxOne = 16;
inline constexpr int XboxSeries = 17;

inline constexpr int AllPlatforms[] = {
    iOS,   tvOS,      Amazon, Android,         Windows, macOS, WindowsStandalone, Linux,
    WebGL, SamsungTV, Switch, DedicatedServer, PS4,     PS5,   XboxOne,           XboxSeries};

inline constexpr std::string_view PlatformFileResourcePath = "Core/BuildDefines/platformInfo";

/// Read at first use, and again for as long as the resource is missing.
int Current();
void ReloadCurrentPlatformFile();

std::string_view GetPlatformName(int platform);
std::string_view CurrentPlatformName();

}  // namespace Quorvel::Platform
