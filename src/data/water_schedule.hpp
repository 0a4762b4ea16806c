#pragma once
// The water schedule holders: two timelines (four and five stages), two series of clocks, and
// one row per level and pond saying which timeline and series the pond runs.
#include <array>
#include <span>

namespace ff::data {

// A water stage: its caption frame (writes the loss percent), its resting frame and its share.
struct WaterStage {
  int first;
  int rest;
  int share;
};

struct WaterForm {
  std::span<const WaterStage> stages;
  int loopFrame;   // goes back to loopTarget and plays
  int loopTarget;
};

inline constexpr WaterStage kFourStages[] = {
    {2, 241, 1}, {242, 481, 2}, {482, 720, 3}, {721, 840, 5}};
inline constexpr WaterStage kFiveStages[] = {
    {2, 240, 0}, {241, 480, 1}, {481, 720, 2}, {721, 959, 3}, {960, 1079, 5}};

inline constexpr WaterForm kFourStageHolder{kFourStages, 841, 721};
inline constexpr WaterForm kFiveStageHolder{kFiveStages, 1080, 721};

// Seconds of each water clock by loss share; -1 where a series has no clock of that share.
struct WaterSeries {
  char name;
  std::array<int, 6> secondsByShare;  // index = share 0..5
};
inline constexpr WaterSeries kWaterSeriesA{'A', {48, 38, 30, 24, -1, 20}};
inline constexpr WaterSeries kWaterSeriesB{'B', {-1, 24, 20, 20, -1, 16}};

struct WaterCopy {
  int level;
  int pond;
  const WaterForm* form;
  const WaterSeries* series;
};

// Levels 1 and 2 never start their water holders; they stand idle with a complete schedule.
// Level 5 runs the five-stage holder on every pond.
inline constexpr std::array<WaterCopy, 16> kWaterHolders{{
    {1, 1, &kFourStageHolder, &kWaterSeriesA},
    {2, 1, &kFourStageHolder, &kWaterSeriesA},
    {2, 2, &kFourStageHolder, &kWaterSeriesA},
    {2, 3, &kFourStageHolder, &kWaterSeriesA},
    {3, 1, &kFourStageHolder, &kWaterSeriesA},
    {3, 2, &kFourStageHolder, &kWaterSeriesA},
    {3, 3, &kFourStageHolder, &kWaterSeriesA},
    {4, 1, &kFiveStageHolder, &kWaterSeriesA},
    {4, 2, &kFiveStageHolder, &kWaterSeriesA},
    {4, 3, &kFiveStageHolder, &kWaterSeriesA},
    {5, 1, &kFiveStageHolder, &kWaterSeriesA},
    {5, 2, &kFiveStageHolder, &kWaterSeriesA},
    {5, 3, &kFiveStageHolder, &kWaterSeriesA},
    {6, 1, &kFourStageHolder, &kWaterSeriesB},
    {6, 2, &kFourStageHolder, &kWaterSeriesB},
    {6, 3, &kFourStageHolder, &kWaterSeriesB},
}};

inline constexpr const char* kWaterCaptionStart = "0";

}  // namespace ff::data
