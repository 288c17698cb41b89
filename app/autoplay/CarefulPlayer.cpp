// The careful trader's plans. The road comes in stretches: rows of stalls, then three
// rows of buyers. Rows are the traders of one road tile; at most one trader of a row
// can be visited (they stand on opposite sides).
#include "app/autoplay/CarefulPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr float kRowGap = 5;  // traders closer than this along the road share a row
constexpr int kBuyerRowsPerStretch = 3;
constexpr int kMargin = 1;  // a fruit is bought only to be sold for at least this much more
constexpr float kFar = std::numeric_limits<float>::infinity();

template <class T>
struct Row {
  float ahead = 0;
  std::vector<const T*> traders;
};

template <class T>
std::vector<Row<T>> Rows(const std::vector<T>& seen, float from, float to) {
  std::vector<const T*> sorted;
  for (const T& t : seen)
    if (t.ahead > from && t.ahead < to) sorted.push_back(&t);
  std::sort(sorted.begin(), sorted.end(), [](const T* a, const T* b) { return a->ahead < b->ahead; });
  std::vector<Row<T>> rows;
  for (const T* t : sorted) {
    if (rows.empty() || t->ahead - rows.back().ahead > kRowGap) rows.push_back({t->ahead, {}});
    rows.back().traders.push_back(t);
  }
  return rows;
}

float SideOf(float x) { return x > 0 ? kSideLane : -kSideLane; }

// One way to sell at a buyer row: to the buyer at `lane`, or by a buyer not yet
// readable (lane NaN) who is expected to pay `price` for `wants`.
struct Offer {
  float lane;
  int price, wants;
};

using RowOffers = std::vector<Offer>;

// The buyer rows of the selling stretch starting at `from`, up to the next stall
// row; rows not in sight yet are filled with what buyers have paid so far.
std::vector<RowOffers> SellingStretch(const Sight& s, const TradeMemory& m, float from, float to) {
  std::vector<RowOffers> stretch;
  const BuyerExperience& e = m.buyers();
  const Offer guess{std::nanf(""), int(std::lround(e.meanPrice())), int(e.meanWant())};
  for (const Row<SeenBuyer>& row : Rows(s.buyers, from, to)) {
    if (int(stretch.size()) == kBuyerRowsPerStretch) break;
    RowOffers offers;
    bool unreadable = false;
    for (const SeenBuyer* b : row.traders) {
      if (!b->price)
        unreadable = true;
      else if (b->wants > 0)
        offers.push_back({SideOf(b->x), *b->price, b->wants});
    }
    if (unreadable && offers.empty()) offers.push_back(guess);
    stretch.push_back(offers);
  }
  if (to == kFar)
    while (int(stretch.size()) < kBuyerRowsPerStretch) stretch.push_back({{guess}});
  return stretch;
}

float NearestAhead(const std::vector<Row<SeenStall>>& rows, float after) {
  for (const auto& r : rows)
    if (r.ahead > after) return r.ahead;
  return kFar;
}

}  // namespace

void CarefulPlayer::StartLevel() {
  walkers_.Forget();
  stallId_ = heldOnArrival_ = budgetOnArrival_ = lastBudget_ = 0;
}

int CarefulPlayer::Budget(const Sight& s) {
  if (s.budget) lastBudget_ = *s.budget;
  const SeenStall* stall = StallAt(s);
  if (!stall) {
    stallId_ = 0;
    return lastBudget_;
  }
  if (stall->id != stallId_) stallId_ = stall->id, heldOnArrival_ = s.held, budgetOnArrival_ = lastBudget_;
  int unpaid = lastBudget_ == budgetOnArrival_ ? s.held - heldOnArrival_ : 0;
  return lastBudget_ - unpaid * stall->price.value_or(0);
}

float CarefulPlayer::Lane(const Sight& s, const TradeMemory& m) {
  walkers_.Update(s);
  auto stalls = Rows(s.stalls, -kStallReach, kFar);
  auto buyers = Rows(s.buyers, -kBuyerReach, kFar);
  float nextStall = stalls.empty() ? kFar : stalls[0].ahead;
  float nextBuyer = buyers.empty() ? kFar : buyers[0].ahead;
  float lane = nextStall < nextBuyer ? BuyingLane(s, m) : SellingLane(s, m);
  return s.held > 0 ? walkers_.SafeLane(s, lane) : lane;
}

float CarefulPlayer::BuyingLane(const Sight& s, const TradeMemory& m) {
  auto buyers = Rows(s.buyers, -kBuyerReach, kFar);
  float sellFrom = buyers.empty() ? kFar : buyers[0].ahead - 0.1f;
  auto stalls = Rows(s.stalls, -kStallReach, sellFrom);
  // What the selling stretch will take, best prices first, less the fruit carried.
  std::vector<int> demand;
  auto allStalls = Rows(s.stalls, -kStallReach, kFar);
  for (const RowOffers& row : SellingStretch(s, m, sellFrom, NearestAhead(allStalls, sellFrom))) {
    const Offer* best = nullptr;
    for (const Offer& o : row)
      if (!best || o.price > best->price) best = &o;
    if (best) demand.insert(demand.end(), best->wants, best->price);
  }
  std::sort(demand.rbegin(), demand.rend());
  demand.erase(demand.begin(), demand.begin() + std::min<size_t>(demand.size(), s.held));
  // The cheapest stall of each row, cheapest rows served first while the budget lasts.
  struct Supply {
    const SeenStall* stall;
    int row;
  };
  std::vector<Supply> supply;
  for (int r = 0; r < int(stalls.size()); ++r) {
    const SeenStall* cheapest = nullptr;
    for (const SeenStall* t : stalls[r].traders)
      if (t->price && t->fruit > 0 && (!cheapest || *t->price < *cheapest->price)) cheapest = t;
    if (cheapest) supply.push_back({cheapest, r});
  }
  std::stable_sort(supply.begin(), supply.end(),
                   [](const Supply& a, const Supply& b) { return *a.stall->price < *b.stall->price; });
  int budget = Budget(s);
  size_t next = 0;
  for (const Supply& offer : supply) {
    int price = *offer.stall->price, take = 0;
    while (take < offer.stall->fruit && next < demand.size() && demand[next] >= price + kMargin && budget >= price)
      ++take, ++next, budget -= price;
    if (offer.row == 0 && take > 0) return SideOf(offer.stall->x);
  }
  return 0;
}

float CarefulPlayer::SellingLane(const Sight& s, const TradeMemory& m) const {
  const int carried = std::min<int>(s.held, int(m.paid().size()));
  if (carried == 0) return 0;
  const std::vector<int> paid(m.paid().end() - carried, m.paid().end());
  auto stalls = Rows(s.stalls, -kStallReach, kFar);
  std::vector<RowOffers> stretch = SellingStretch(s, m, -kBuyerReach, stalls.empty() ? kFar : stalls[0].ahead);
  // Best profit from row r on with k fruit left (the top ones, paid[k-1] on top).
  std::function<int(size_t, int, float*)> best = [&](size_t r, int k, float* lane) -> int {
    if (r == stretch.size() || k == 0) return 0;
    int top = best(r + 1, k, nullptr);
    if (lane) *lane = 0;
    for (const Offer& o : stretch[r]) {
      int n = std::min(o.wants, k), profit = 0;
      for (int i = k - n; i < k; ++i) profit += o.price - paid[i];
      if (profit <= 0) continue;
      int total = profit + best(r + 1, k - n, nullptr);
      if (total > top) {
        top = total;
        if (lane) *lane = std::isnan(o.lane) ? 0 : o.lane;
      }
    }
    return top;
  };
  float lane = 0;
  best(0, carried, &lane);
  return lane;
}
