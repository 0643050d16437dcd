// The sprites and templates that content may name.
#pragma once

#include <map>
#include <set>

#include "pack/source.h"

namespace pack {

// Each operation refuses the given place when what it asks for is missing.
class Assets {
 public:
  // `atlasFolder` holds the built atlas indexes.
  Assets(const std::string& atlasFolder, std::vector<std::string> templates);

  void RequireTemplate(const Place& place, const std::string& name) const;
  void RequireSprite(const Place& place, const std::string& atlas, const std::string& name) const;
  // "<name>-1" up to "<name>-<life>". With one life, the bare name will do.
  void RequireWearSprites(const Place& place, const std::string& atlas, const std::string& name,
                          int life) const;

 private:
  bool HasSprite(const std::string& atlas, const std::string& name) const;

  std::map<std::string, std::set<std::string>> _sprites;
  std::vector<std::string> _templates;
};

}  // namespace pack
