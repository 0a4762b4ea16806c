#pragma once
// The two goals of levels 3 to 6: build a pond, and keep a total harvest profit of at least
// the level's target.
#include <array>
#include <string_view>

namespace ff::data {

struct GoalCopy {
  int level;
  double profitTarget;          // goal 2 is met once the kept profit reaches this
  std::string_view goal1Words;  // what the goal displays say to the player
  std::string_view goal2Words;
};

inline constexpr std::array<GoalCopy, 4> kGoals{{
    {3, 500, "Goal 1: build a pond", "Goal 2: keep 500 profit"},
    {4, 1500, "Goal 1: build a pond", "Goal 2: keep 1500 profit"},
    {5, 3000, "Goal 1: build a pond", "Goal 2: keep 3000 profit"},
    {6, 10000, "Goal 1: a pond before day 30", "Goal 2: keep 10000 profit"},
}};

// Frame counts of the two tick animations; each sets its goal's flag on its last frame.
inline constexpr int kGoal1TickFrames = 38;
inline constexpr int kGoal2TickFrames = 80;

// The goal displays, their ticks and goal 2's kept profit, in the display's coordinates; the
// kept profit's text is drawn centred on its line.
inline constexpr double kGoalW = 280, kGoal1H = 50, kGoal2H = 95;
inline constexpr double kGoalTickSize = 44;
inline constexpr double kGoal1TickX = 230, kGoal1TickY = 3;
inline constexpr double kGoal2TickX = 12, kGoal2TickY = 46;
inline constexpr double kKeptProfitX = 150, kKeptProfitY = 70;
inline constexpr double kKeptProfitW = 120, kKeptProfitH = 32, kKeptProfitRise = -16;

}  // namespace ff::data
