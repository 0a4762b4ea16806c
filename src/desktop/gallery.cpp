/*
 * Lays sample pictures out as tiles on one 1600 by 900 stage. A table gives each tile its picture,
 * size, colour, caption and the frame to show; the loop turns each row into a kind of its own,
 * adds it to the library and places it on the root, moving left to right and starting a new row
 * when the current one is full. A heading and a money field follow. The root is built last, once
 * its children have been placed on it.
 */
#include "desktop/gallery.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "data/picture_names.hpp"
#include "platform/runtime/scene.hpp"

namespace ff::desktop {

void buildGallery(KindLibrary& library) {
  namespace pic = ff::pictures;
  // One sample: `frames` is the length given to its kind and `frame`, counted from 1, the one it
  // rests on. Both matter to pictures that draw a level or a mood from their frame.
  struct Tile {
    const char* picture;
    float w, h;
    uint32_t color;
    const char* caption;
    int frames, frame;
  };
  // Ids and child names come from a tile's position here, so a row put in the middle renumbers the
  // later tiles and shifts their places. A new sample at the end moves no other tile.
  const std::vector<Tile> tiles = {
      {pic::kPondDry, 220, 130, 0, "", 1, 1},
      {pic::kPondBuilt, 220, 130, 0, "", 1, 1},
      {pic::kPondWater, 220, 130, 0, "", 1, 1},
      {pic::kPondWaterLow, 220, 130, 0, "", 1, 1},
      {pic::kPondFish, 220, 130, 0, "", 3, 3},
      {pic::kExcavator, 160, 130, 0, "", 12, 4},
      {pic::kTruck, 220, 120, 0, "Feed", 1, 1},
      {pic::kTruck, 220, 120, 0x3498DBFF, "Fish seed", 1, 1},
      {pic::kSack, 90, 110, 0, "FEED", 1, 1},
      {pic::kBottle, 70, 110, 0, "", 1, 1},
      {pic::kSeedBag, 90, 110, 0, "", 1, 1},
      {pic::kFishLoad, 120, 100, 0, "", 1, 1},
      {pic::kDropZone, 180, 120, 0, "Drop here", 1, 1},
      {pic::kDial, 120, 120, 0, "", 12, 5},
      {pic::kClock, 90, 90, 0, "", 1, 1},
      {pic::kGauge, 36, 120, 0, "", 3, 2},
      {pic::kGauge, 150, 30, 0, "", 5, 5},
      {pic::kOutcome, 210, 70, 0, "", 4, 3},
      {pic::kOutcome, 210, 70, 0, "", 4, 2},
      {pic::kHarvest, 150, 80, 0, "", 4, 2},
      {pic::kStar, 70, 70, 0, "", 1, 1},
      {pic::kMood, 110, 110, 0, "", 6, 3},
      {pic::kMood, 110, 110, 0, "", 6, 4},
      {pic::kMood, 110, 110, 0, "", 6, 2},
      {pic::kMood, 110, 110, 0, "", 6, 5},
      {pic::kMarker, 70, 32, 0, "NEW", 1, 1},
      {pic::kMarker, 70, 32, 0x27AE60FF, "MAX", 1, 1},
      {pic::kNotice, 300, 110, 0, "Not enough money", 1, 1},
      {pic::kHint, 300, 120, 0, "Drag a sack onto the truck's drop zone", 1, 1},
      {pic::kCoin, 60, 60, 0, "", 1, 1},
      {pic::kSkyDay, 60, 60, 0, "", 1, 1},
      {pic::kSkyNight, 60, 60, 0, "", 1, 1},
      {pic::kFish, 110, 60, 0, "", 1, 1},
      {pic::kFeedTool, 100, 90, 0, "", 1, 1},
      {pic::kMedicineTool, 70, 100, 0, "", 1, 1},
      {pic::kSplash, 120, 100, 0, "", 10, 4},
      {pic::kButton, 96, 48, 0, "Build pond", 1, 1},
      {pic::kButton, 80, 48, 0x3498DBFF, "Fill", 1, 1},
      {pic::kButton, 80, 48, 0x27AE60FF, "OK", 1, 1},
      {pic::kTitle, 270, 70, 0xFFD54FFF, "Fish Farm", 1, 1},
      {"no.such.picture", 160, 70, 0x95A5A6FF, "Unknown", 1, 1},
      {pic::kCoin, 150, 40, 0, "Money", 1, 1},
      {pic::kGauge, 50, 45, 0, "Feed", 4, 3},
      {pic::kReadout, 120, 50, 0xC0DCF0FF, "Water|% lost", 1, 1},  // a panel with its rows
      {pic::kClock, 72, 24, 0, "", 1, 1},
      {pic::kPondFish, 220, 130, 0, "2 bags of fish", 1, 1},
  };
  KindBuilder root("gallery");
  root.look(Look{0, 0, 1600, 900, pic::kBackground, 0x7CC36AFF, "", 0});
  float x = 20, y = 160, rowH = 0;
  int n = 0;
  for (const Tile& t : tiles) {
    // Tiles keep 20 clear of the right edge. The first five, 220 wide with gaps of 24, leave x at
    // 1240; the 160 wide sixth ends at 1400, but the next 220 from 1424 would end at 1644, so it
    // opens a row at y = 160 + 130 + 24 = 314.
    if (x + t.w > 1580) {
      x = 20;
      y += rowH + 24;
      rowH = 0;
    }
    std::string id = "gallery.tile" + std::to_string(n);
    KindBuilder k(id);
    k.frames(t.frames);
    k.look(Look{0, 0, t.w, t.h, t.picture, t.color, t.caption, 0});
    k.stopAt(1);
    int frame = t.frame;
    // The frame is captured by value, since the script outlives this turn of the loop.
    if (t.frames > 1) k.script(1, [frame](Clip& c) { c.stopAt(frame); });
    library.add(k.build());
    root.child("tile" + std::to_string(n), id, 1, 1, x, y);
    x += t.w + 24;
    // The tallest tile so far sets how far down the next row starts.
    rowH = std::max(rowH, t.h);
    ++n;
  }
  KindBuilder heading("gallery.heading");
  heading.look(Look{0, 0, 800, 90, pic::kTitle, 0xFFFFFFFF, "Picture board", 0});
  library.add(heading.build());
  root.child("heading", "gallery.heading", 1, 1, 400, 50);
  KindBuilder money("gallery.money");
  money.textField("1500").look(Look{0, 0, 200, 50, pic::kText, 0x3A2A1AFF, "", 36});
  library.add(money.build());
  root.child("money", "gallery.money", 1, 1, 1360, 60);
  root.stopAt(1);
  library.add(root.build());
}

}  // namespace ff::desktop
