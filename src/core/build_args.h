// The version of the data set that this build downloads, and where that lies on the data server.
#pragma once

#include <string>
#include <string_view>

namespace Core::BuildArgs {

inline constexpr char DataVersion[] = "1.5";
// The project's code word, which the manifest's URLs contain.
inline constexpr char ReplaceString[] = "zandor42";
inline constexpr char DataSuffix[] = "/Production/{0}";

// Puts this build's data folder behind every occurrence of the code word.
std::string GetDataLinkForEnvVersion(std::string_view url);

}  // namespace Core::BuildArgs
