#pragma once

#include <string_view>

// Names of the framework's files and folders, shared with the tools that prepare a build.
namespace Quorvel::Constants {

inline constexpr std::string_view ConfigFilename = "config.json";
inline constexpr std::string_view CompressedConfigFilename = "compressed_config.bytes";
inline constexpr std::string_view CoreResourcesPath = "Core/Resources/Core/";
inline constexpr std::string_view CoreSharedResourcesPath = "Core/Resources/Core/Shared/";
inline constexpr std::string_view SharedResourcesRelativePath = "Core/Shared/";
inline constexpr std::string_view CoreGeneratedCodePath = "Core/GeneratedCode/";
inline constexpr std::string_view SettingsPath = "Core/Settings";

}  // namespace Quorvel::Constants
