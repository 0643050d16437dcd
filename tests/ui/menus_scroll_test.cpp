// The scroll widgets on a small pager of their own: which of two nested views a drag moves, and where the
// pager settles.
#include <gtest/gtest.h>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene.h"
#include "menus_game.h"
#include "ui/scroll/nested_scroll_rect.h"
#include "ui/scroll/scroll_rect_extensions.h"
#include "ui/scroll/snap_to_closest_item.h"

namespace menus_test {
namespace {

using Core::ChainOption;
using Core::NestedScrollRect;
using Core::SnapToClosestItem;
using engine::Handle;
using engine::Node;
using engine::PointerEvent;
using engine::ScrollView;
using engine::Vec2;

// Pager, pages and list share this size, so one page fills the pager exactly.
constexpr Vec2 PageSize{800, 1400};

// The thresholds are taken from the screen when the view is made, so they are set before that.
class ListWithThresholds : public NestedScrollRect {
 public:
  ListWithThresholds(Vec2 ignoreSelf, Vec2 ignoreParent) {
    IgnoreSelfRatioThreshold = ignoreSelf;
    IgnoreParentRatioThreshold = ignoreParent;
  }
};

// With the default height, 600 of the rows' 2000 lie beyond the 1400 high view, which leaves the
// list room to scroll.
struct ListSettings {
  float Height = 2000;
  Vec2 IgnoreSelf{0};
  Vec2 IgnoreParent{0};
};

// Three pages side by side; the middle one holds a list that scrolls up and down.
class ScrollTest : public testing::Test, public MenusGame {
 protected:
  // Builds the pager directly under the scene's root, starts it on its first page, and makes the
  // pager the parent to which the list hands on drags.
  explicit ScrollTest(int pageCount = 3, const ListSettings& settings = {}) {
    Node& pager = engine::Scene::Root().AddChild("TestPager").SetSize(PageSize);
    // As wide as all pages together: 2400 for three, exactly 800 for one, which then leaves
    // nothing to scroll.
    Node& pages = pager.AddChild("Pages").SetSize({PageSize.x * static_cast<float>(pageCount), PageSize.y});
    _pager = pager.Add<ScrollView>();
    _pager->Content = pages;
    _pager->Vertical = false;
    // Without inertia, neither widget glides on after the release, so what moves later is the
    // snap's doing.
    _pager->HasInertia = false;
    _snap = pager.Add<SnapToClosestItem>();
    _snap->_snapTarget = pager;
    _snap->_scrollViewContentRoot = pages;
    // Logs the page index of each snap as it starts; an empty log means that none was begun.
    _snap->OnStartSnapToItem.Add([this](Node& item) { _snapsStarted.push_back(item.SiblingIndex()); });
    // Centres the row of pages on its parent: offsets of -800, 0 and 800 for three pages, and 0
    // for a single one.
    for (int i = 0; i < pageCount; ++i)
      pages.AddChild("Page" + std::to_string(i))
          .SetSize(PageSize)
          .SetOffset({PageSize.x * (static_cast<float>(i) - (static_cast<float>(pageCount) - 1) / 2), 0});
    _pager->SetNormalizedX(0);

    // Integer division gives page 1 of three and page 0 of one.
    Node& page = *pages.Children()[pageCount / 2];
    Node& list = page.AddChild("List").SetSize(PageSize);
    _list = list.Add<ListWithThresholds>(settings.IgnoreSelf, settings.IgnoreParent);
    _list->Content = list.AddChild("Rows").SetSize({PageSize.x, settings.Height});
    _list->Horizontal = false;
    _list->HasInertia = false;
    _list->ChainOptions = ChainOption::InvokeParent;
    _list->AddParent(_pager.Get());
    _driver.Frames(1);
  }

  // Falls as the pager moves on to later pages, so a drag to the left makes it smaller.
  float PagerX() const { return _pager->Content->LocalPosition().x; }
  float ListY() const { return _list->Content->LocalPosition().y; }

  // A press, drag movements to each of `to` in turn, and the release at the last.
  void DragList(Vec2 from, std::initializer_list<Vec2> to) {
    // The handlers are called directly, so the outcome does not depend on what lies under the
    // pointer.
    PointerEvent event{.Position = from, .PressPosition = from};
    _list->OnBeginDrag(event);
    for (const Vec2 point : to) {
      // Taken before Position is overwritten, or it would be zero: from {270, 500} to {272, 490}
      // it is {2, -10}.
      event.Delta = point - event.Position;
      event.Position = point;
      _list->OnDrag(event);
    }
    _list->OnEndDrag(event);
  }

  Handle<ScrollView> _pager;
  Handle<SnapToClosestItem> _snap;
  Handle<NestedScrollRect> _list;
  std::vector<int> _snapsStarted;
};

class SidewaysScrollTest : public ScrollTest {
 protected:
  // The list gives up a drag that goes far enough sideways, and shuts the pager out of one that
  // goes far enough up or down.
  SidewaysScrollTest() : ScrollTest(3, {.IgnoreSelf = {0.05f, 0}, .IgnoreParent = {0, 0.03f}}) {}
};

TEST_F(SidewaysScrollTest, ADragPastTheSelfThresholdMovesThePagerWhichThenSnaps) {
  const float listY = ListY(), pagerX = PagerX();
  // The first step is only 2 sideways and 10 down; the next two carry the pointer 150 to the left
  // of the press.
  DragList({270, 500}, {{272, 490}, {200, 490}, {120, 490}});
  EXPECT_LT(PagerX(), pagerX);
  // The first movement, short of the threshold, was the list's own.
  EXPECT_NE(ListY(), listY);
  EXPECT_EQ(_snapsStarted.size(), 1u);
}

TEST_F(SidewaysScrollTest, ADragPastTheParentThresholdStaysWithTheListWhereverItTurns) {
  const float listY = ListY(), pagerX = PagerX();
  // Goes 100 down first, then 230 to the left. That is further than the drag that moves the pager
  // in the test above, so only the early choice of the list can hold the pager still.
  DragList({270, 500}, {{270, 450}, {270, 400}, {100, 380}, {40, 380}});
  EXPECT_FLOAT_EQ(PagerX(), pagerX);
  EXPECT_NE(ListY(), listY);
  EXPECT_TRUE(_snapsStarted.empty());
}

class ShortListScrollTest : public ScrollTest {
 protected:
  // Rows of 600 in a view of 1400 leave the list nothing to scroll.
  ShortListScrollTest() : ScrollTest(3, {.Height = 600}) {}
};

TEST_F(ShortListScrollTest, AListShorterThanItsViewHandsEveryDragToThePagerWithoutItsSnap) {
  const float pagerX = PagerX();
  DragList({400, 500}, {{380, 500}, {300, 500}});
  // Gives a snap the time to begin, so that the empty log means something.
  _driver.Frames(60);
  EXPECT_LT(PagerX(), pagerX);
  EXPECT_TRUE(_snapsStarted.empty());
}

TEST_F(ShortListScrollTest, UnlessItIgnoresItsLimits) {
  _list->IgnoreLimitState = true;
  const float pagerX = PagerX();
  DragList({400, 500}, {{380, 500}, {300, 500}});
  EXPECT_FLOAT_EQ(PagerX(), pagerX);
}

TEST_F(ScrollTest, PullingTheListBeyondAnEndCountsOnlyPastTheThresholds) {
  _list->IgnoreDragWhenReachingTheLimit = true;
  const std::pair<float, bool> positions[] = {
      {-0.025f, true}, {-0.02f, false}, {0.5f, false}, {1.04f, false}, {1.05f, true}};
  for (const auto& [position, isInLimit] : positions) {
    _list->SetNormalizedY(position);
    EXPECT_EQ(_list->IsInTheLimitArea(), isInLimit) << position;
  }
  _list->IgnoreDragWhenReachingTheLimit = false;
  // Far beyond the end, yet not counted, because the option is off.
  _list->SetNormalizedY(-0.5f);
  EXPECT_FALSE(_list->IsInTheLimitArea());
}

struct Pull {
  const char* End;
  // A normalized position: 1 is the top end, 0 the bottom.
  float StartsAt;
  // The first vertical step of the pull, in the pointer's units; its sign leads out over the end.
  float Towards;
};

void PrintTo(const Pull& pull, std::ostream* out) { *out << "beyond the " << pull.End; }

// A list that reaches only a little beyond its view, so that a short pull takes it past an end.
class PullPastTheEndTest : public ScrollTest, public testing::WithParamInterface<Pull> {
 protected:
  // Leaves 20 to scroll, which a pull of 120 overshoots at once.
  PullPastTheEndTest() : ScrollTest(3, {.Height = PageSize.y + 20}) {}
};

TEST_P(PullPastTheEndTest, HandsTheRestOfTheDragToThePagerWithoutItsSnap) {
  _list->IgnoreDragWhenReachingTheLimit = true;
  _list->SetNormalizedY(GetParam().StartsAt);
  const float pagerX = PagerX();
  const float y = 500 + GetParam().Towards;
  // At the top, y runs 500, 380, 260 and back to 380 while x goes from 270 to 60: first the pull
  // past the end, then the sideways part.
  DragList({270, 500}, {{270, y}, {270, 500 + 2 * GetParam().Towards}, {150, y}, {60, y}});
  EXPECT_LT(PagerX(), pagerX) << "the sideways part of the drag moved the pager";
  EXPECT_TRUE(_snapsStarted.empty());

  // Within its ends the same drag stays with the list.
  _list->SetNormalizedY(0.5f);
  // The first drag has displaced the pager. From the middle page it could move either way, so
  // standing still is a real result.
  _pager->SetNormalizedX(0.5f);
  const float middle = PagerX();
  DragList({270, 500}, {{270, y}, {270, 500 + 2 * GetParam().Towards}, {150, y}, {60, y}});
  EXPECT_FLOAT_EQ(PagerX(), middle);
}

INSTANTIATE_TEST_SUITE_P(Ends, PullPastTheEndTest,
                         testing::Values(Pull{"top", 1, -120}, Pull{"bottom", 0, 120}));

// No frame runs between the calls, so each step counts from where the pager stands, not from the
// target of the step before. From page 2, one on wraps to 0; from page 0, one back wraps to 2 and
// one on gives 1.
TEST_F(ScrollTest, SteppingWithoutADragWrapsRoundTheEnds) {
  _pager->SetNormalizedX(1);
  _snap->SnapToItemWithoutDrag(1);
  _pager->SetNormalizedX(0);
  _snap->SnapToItemWithoutDrag(-1);
  _snap->SnapToItemWithoutDrag(1);
  EXPECT_EQ(_snapsStarted, (std::vector<int>{0, 2, 1}));
}

TEST_F(ScrollTest, SnappingByIndexSettlesOnThatItemAndIgnoresOneBeyondTheEnd) {
  // Three pages have the indexes 0 to 2, so 3 is the first one beyond.
  _snap->SnapToItemWithoutDragByIndex(3);
  EXPECT_TRUE(_snapsStarted.empty());
  std::vector<int> arrivals;
  _snap->OnSnapToItem.Add([&arrivals](Node& item) { arrivals.push_back(item.SiblingIndex()); });
  _snap->SnapToItemWithoutDragByIndex(2);
  // The snap travels over several frames; its start and its arrival are reported separately, once
  // each.
  Settle();
  EXPECT_EQ(_snapsStarted, std::vector<int>{2});
  EXPECT_EQ(arrivals, std::vector<int>{2});
  EXPECT_FLOAT_EQ(_pager->NormalizedPosition().x, 1);
  EXPECT_EQ(_snap->FindClosestItemToSnapTarget()->SiblingIndex(), 2);
}

TEST_F(ScrollTest, CentringAVerticalListAtOnceArrivesBeforeItReturns) {
  Node& row = _list->Content->AddChild("Row").SetSize({PageSize.x, 100}).SetOffset({0, 700});
  bool hasArrived = false;
  // With a duration of 0 the callback has to run inside the call, as no frame passes before the
  // check.
  Core::ScrollRectExtensions::CenterOnItem(_list, row, 0, [&](Node&) { hasArrived = true; });
  EXPECT_TRUE(hasArrived);
  EXPECT_FLOAT_EQ(_list->NormalizedPosition().y,
                  Core::ScrollRectExtensions::CalculateNormalizedPosition(*_list, &row, false));
}

class OnePageScrollTest : public ScrollTest {
 protected:
  OnePageScrollTest() : ScrollTest(1) {}
};

TEST_F(OnePageScrollTest, APagerOfOnePageStopsScrollingSidewaysAndNeverSnaps) {
  // Establishes that scrolling sideways was on, so that finding it off below is the snap's work.
  ASSERT_TRUE(_pager->Horizontal);
  const PointerEvent event{.Position = {200, 500}, .PressPosition = {400, 500}, .Delta = {-200, 0}};
  // Sent to the snap widget itself, bypassing the list and its choice between the two views.
  _snap->OnDrag(event);
  _snap->OnEndDrag(event);
  EXPECT_FALSE(_pager->Horizontal);
  EXPECT_TRUE(_snapsStarted.empty());
}

}  // namespace
}  // namespace menus_test
