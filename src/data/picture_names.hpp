#pragma once
// Picture names that clip looks use and the desktop renderer draws. A picture may look at the
// clip's current frame (the dial's step, a gauge's level, a star count). An unknown name is
// drawn as a plain rounded panel in the look's colour with its caption.
namespace ff::pictures {
inline constexpr const char* kPanel = "panel";        // rounded panel, colour, caption
inline constexpr const char* kButton = "button";      // a button with its caption
inline constexpr const char* kText = "text";          // a text field: its text, fontSize, colour
inline constexpr const char* kBackground = "background";  // full-stage backdrop, colour
inline constexpr const char* kPondDry = "pond.dry";
inline constexpr const char* kPondBuilt = "pond.built";
inline constexpr const char* kPondWater = "pond.water";      // full water
inline constexpr const char* kPondWaterLow = "pond.water.low";
inline constexpr const char* kPondFish = "pond.fish";        // fish in the pond
inline constexpr const char* kPondClosed = "pond.closed";    // a plot the level never builds
inline constexpr const char* kPondMark = "pond.mark";        // the ring round the pond a dialog serves, caption
inline constexpr const char* kExcavator = "excavator";       // pond construction
inline constexpr const char* kSplash = "splash";
inline constexpr const char* kTruck = "truck";
inline constexpr const char* kSack = "sack";                 // feed
inline constexpr const char* kBottle = "bottle";             // medicine
inline constexpr const char* kSeedBag = "seedbag";           // fish seed
inline constexpr const char* kFishLoad = "fishload";         // fish for sale
inline constexpr const char* kDropZone = "dropzone";
inline constexpr const char* kDial = "dial";                 // day dial, frame = step
inline constexpr const char* kClock = "clock";
inline constexpr const char* kGauge = "gauge";               // stock gauge, frame = level
inline constexpr const char* kOutcome = "outcome";           // a level's result: frames 1-2 failed, 3-4 passed
inline constexpr const char* kHarvest = "harvest";           // a harvest report's crate, the same on every frame
inline constexpr const char* kStar = "star";                 // one star
inline constexpr const char* kMood = "mood";                 // mood picture, frame = mood
inline constexpr const char* kReadout = "readout";           // a panel of labelled rows, caption "row|row"
inline constexpr const char* kReadoutAfter = "readout.after";  // the same, its labels after the figures
inline constexpr const char* kSkyDay = "sky.day";            // a picture of the daytime sky
inline constexpr const char* kSkyNight = "sky.night";        // a picture of the night sky
inline constexpr const char* kMarker = "marker";             // "new" or "max" marker, caption
inline constexpr const char* kNotice = "notice";             // a notice panel, caption
inline constexpr const char* kHint = "hint";                 // a tutorial hint, caption
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kFish = "fish";
inline constexpr const char* kFeedTool = "tool.feed";
inline constexpr const char* kMedicineTool = "tool.medicine";
inline constexpr const char* kTitle = "title";               // big caption
inline constexpr const char* kBanner = "banner";             // the ad banner stand-in
}  // namespace ff::pictures
