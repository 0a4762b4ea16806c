// A splash animation over a pond: played by its tool after a feeding or a dose, it runs its
// frames (data/pond_tools.hpp) once with its sounds and waits again on frame 1. The tutorial farm's feeding splash
// ends by asking the player to sell.
#include "data/picture_names.hpp"
#include "data/pond_tools.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

ClipKind buildSplash(std::string id, data::SplashForm form) {
  const bool medicine = form == data::SplashForm::Medicine;
  KindBuilder b(std::move(id));
  b.frames(data::kSplashFrames);
  b.look(Look{0, 0, static_cast<float>(data::kSplashW), static_cast<float>(data::kSplashH), pictures::kSplash,
              medicine ? kCream : kWaterBlue, medicine ? "Medicine" : "Fed", 12});
  b.stopsOn(1, [](Clip& c) { c.setVisible(false); });
  b.script(2, [medicine](Clip& c) {
    c.setVisible(true);
    playEffect(c, data::kSplashSound);
    if (medicine) playEffect(c, data::kMedicineSound);
  });
  if (!medicine) b.script(data::kSplashSecondSound, [](Clip& c) { playEffect(c, data::kSplashSound); });
  b.script(data::kSplashFrames, [form](Clip& c) {
    if (form == data::SplashForm::FeedingWithSellHint) c.parent().parent().child(data::names::kSellHint).play();
    c.stopAt(1);
  });
  return b.build();
}

}  // namespace

void registerSplashes(KindLibrary& library) {
  library.add(buildSplash(kFeedSplashKind, data::SplashForm::Feeding));
  library.add(buildSplash(kFeedHintSplashKind, data::SplashForm::FeedingWithSellHint));
  library.add(buildSplash(kMedicineSplashKind, data::SplashForm::Medicine));
}

}  // namespace ff::farm
