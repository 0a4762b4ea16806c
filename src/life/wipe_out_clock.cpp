// The wipe-out clock of the last starvation stage: its share of the fish (all of them) dies and
// the weight goes to 0.
// On the three-pond farms it then ends the game when the money is short and the other two
// ponds hold no fish; otherwise it plays its holder on to the closing frame.
#include "data/bankruptcy.hpp"
#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"
#include "life/life_common.hpp"

namespace ff::life {

std::string wipeOutClock(KindLibrary& library, int pond, int share, int seconds, bool bankruptcyTest) {
  const std::string id = "life.clock.wipeout.P" + std::to_string(pond) + "." + std::to_string(share) + "pc." +
                         std::to_string(seconds) + "s" + (bankruptcyTest ? ".test" : "");
  ClockPlan plan = fixedClock(id, seconds);
  plan.complete = {[pond, share, bankruptcyTest](Clip& c) {
    Clip& farm = c.parent().parent();
    takeFishShare(farm, pond, share);
    farm.child(pondName(data::kFishWeight, pond)).setNumber(0);
    if (bankruptcyTest) {  // the pond must be filled again and stocked: a fill and a bag
      bool othersEmpty = true;
      for (const auto& other : data::kPonds)
        if (other.pond != pond && !(farm.child(pondName(data::kFishCount, other.pond)).number() == 0))
          othersEmpty = false;
      if (farm.child(data::kMoney).number() < data::kWipeOutBankruptBelow && othersEmpty) {
        farm.child(data::names::kMoneyGoneNotice).play();
        return;
      }
    }
    c.parent().play();
  }};
  return addClock(library, std::move(plan));
}

}  // namespace ff::life
