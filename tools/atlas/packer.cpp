#include "atlas/packer.h"

#include <algorithm>
#include <limits>
#include <span>

namespace atlas {
namespace {

constexpr int WidthStep = 16;

// Drops each box as low as it goes onto the skyline of the ones before it. Those that fit nowhere are
// added to `leftOver`.
Page Fill(const std::vector<Box>& boxes, int width, int height, std::vector<Box>& leftOver) {
  Page page;
  std::vector<int> skyline(width, 0);
  for (Box box : boxes) {
    box.Y = std::numeric_limits<int>::max();
    for (int x = 0; x + box.Width <= width; ++x) {
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = std::ranges::max(std::span(skyline).subspan(x, box.Width));
      if (y < box.Y) {
        box.X = x;
        box.Y = y;
      }
    }
    if (box.Y > height - box.Height) {
      leftOver.push_back(box);
      continue;
    }
    std::fill_n(skyline.begin() + box.X, box.Width, box.Y + box.Height);
    page.Width = std::max(page.Width, box.X + box.Width);
    page.Height = std::max(page.Height, box.Y + box.Height);
    page.Boxes.push_back(box);
  }
  return page;
}

// The same boxes at whichever width wastes the least texture memory.
Page Tighten(const Page& page, int limit) {
  Page best = page;
  for (int width = limit - WidthStep; width > 0; width -= WidthStep) {
    std::vector<Box> leftOver;
    const Page tried = Fill(page.Boxes, width, limit, leftOver);
    if (leftOver.empty() && tried.Width * tried.Height < best.Width * best.Height) best = tried;
  }
  return best;
}

}  // namespace

std::vector<Page> Pack(std::vector<Box> boxes, int limit) {
  std::ranges::stable_sort(boxes, std::greater{}, &Box::Height);
  std::vector<Page> pages;
  std::vector<Box> waiting;
  for (const Box& box : boxes) {
    if (box.Width > limit || box.Height > limit) {
      pages.push_back({box.Width, box.Height, {box}});
    } else {
      waiting.push_back(box);
    }
  }
  while (!waiting.empty()) {
    std::vector<Box> leftOver;
    pages.push_back(Tighten(Fill(waiting, limit, limit, leftOver), limit));
    waiting = std::move(leftOver);
  }
  return pages;
}

}  // namespace atlas
