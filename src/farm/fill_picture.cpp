// A pond fill picture: the water rising in a pond. Its first moving frame hides the pond's fill
// button; its end frame (data/water_actions.hpp) shows the full pond (an empty pond) or hides
// the lowered water (a stocked pond) and stops there until the harvest sends it back. Played
// again on its end frame it runs out its tail and waits idle on frame 1.
#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/picture_names.hpp"
#include "data/water_actions.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

ClipKind buildFillPicture(std::string id, int pond, bool stocked) {
  KindBuilder b(std::move(id));
  b.frames(data::kFillPictureFrames);
  b.look(Look{0, 0, static_cast<float>(data::kSiteW), static_cast<float>(data::kSiteH), pictures::kPondWater,
              kWaterBlue, "", 0});
  b.stopsOn(1, [](Clip& c) { c.setVisible(false); });
  b.script(data::kFillPictureStarts, [pond](Clip& c) {
    c.setVisible(true);
    c.parent().child(pondName(data::names::kFillButton, pond)).setVisible(false);
  });
  b.stopsOn(data::kFillPictureEnds, [pond, stocked](Clip& c) {
    if (stocked)
      c.parent().child(pondName(data::names::kPondLowWater, pond)).setVisible(false);
    else
      c.parent().child(pondName(data::names::kPondWater, pond)).setVisible(true);
  });
  return b.build();
}

}  // namespace

void registerFillPictures(KindLibrary& library) {
  for (int pond = 1; pond <= data::kMaxPonds; ++pond) {
    library.add(buildFillPicture(emptyFillPictureKind(pond), pond, false));
    library.add(buildFillPicture(stockedFillPictureKind(pond), pond, true));
  }
}

}  // namespace ff::farm
