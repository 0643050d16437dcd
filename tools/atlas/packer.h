// Lays boxes out on as few and as small pages as it can.
#pragma once

#include <cstddef>
#include <vector>

namespace atlas {

struct Box {
  std::size_t Id = 0;
  int Width = 0;
  int Height = 0;
  int X = 0;
  int Y = 0;
};

struct Page {
  int Width = 0;
  int Height = 0;
  std::vector<Box> Boxes;
};

// No side of a page exceeds `limit`, except that a box too large for that gets a page to itself.
std::vector<Page> Pack(std::vector<Box> boxes, int limit);

}  // namespace atlas
