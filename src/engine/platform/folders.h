// Where the application's files lie. No path ends in a separator.
#pragma once

#include <string>

namespace engine::Folders {

// The player's own folder. It may not exist yet.
const std::string& Writable();
// The shipped data, which holds the next two. By default it is found beside the program.
const std::string& Data();
std::string Resources();
std::string Streaming();

// Both last until the end of the run.
void SetWritable(std::string path);
void SetData(std::string path);
// The system's place for this user's data of the named application.
std::string UserDataFolder(const std::string& application);

}  // namespace engine::Folders
