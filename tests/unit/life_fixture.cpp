#include "life_fixture.hpp"

#include "life/life_common.hpp"

namespace ff::testing {
namespace {

// A clip that waits on frame 1 and counts each time it is played.
ClipKind counting(std::string id, int frames = 2) {
  KindBuilder b(std::move(id));
  b.frames(frames);
  b.stopsOn(1);
  b.script(2, [](Clip& c) { c.setVar("shown", c.var("shown", 0) + 1); });
  // With the default of 2 frames this shares frame 2 with the count and runs after it. Going back
  // to 1 lets the next play count again.
  b.script(frames, [](Clip& c) { c.stopAt(1); });
  return b.build();
}

const char* kPopups[] = {"ikanmin", "brtmin", "brtplus"};
// Indexed by pond - 1; the first pond's clips carry no suffix.
const char* kSuffixes[] = {"", "_2", "_3"};

}  // namespace

LifeFarm::LifeFarm(int level, bool withHolders, const char* dayLength) {
  // Made before registerKinds() runs; 1 and 3 match the pond counts used below.
  if (dayLength) life::dayClock(library_, level == 1 ? 1 : 3, dayLength);
  life::registerKinds(library_);
  library_.add(KindBuilder("t.field").textField().build());
  library_.add(counting("t.notice"));
  for (const char* base : kPopups) {
    std::string b = base;
    library_.add(KindBuilder("t.popup.inner." + b).child(b + "2", "t.field", 1, 1).build());
    KindBuilder outer("t.popup." + b);
    outer.frames(2).stopsOn(1).script(2, [](Clip& c) {
      c.setVar("shown", c.var("shown", 0) + 1);
      c.stopAt(1);
    });
    // Spans both frames, so the text inside survives the move to frame 2 and back.
    outer.child(b + "1", "t.popup.inner." + b, 1, 2);
    library_.add(outer.build());
  }
  // The fish sale: frame 35 is the closing entry, frame 36 settles an emptied pond's holder.
  for (int pond = 1; pond <= 3; ++pond) {
    std::string s = kSuffixes[pond - 1];
    KindBuilder sale("t.sale" + s);
    // A sale played from frame 1 rests on 28, so it takes another play, or a jump past 28, to
    // reach the count on 35.
    sale.frames(36).stopsOn(1).stopsOn(28);
    sale.script(35, [](Clip& c) { c.setVar("shown", c.var("shown", 0) + 1); });
    sale.script(36, [s](Clip& c) {
      c.parent().child("statlapar" + s).stopAt(1);
      c.stopAt(1);
    });
    library_.add(sale.build());
  }

  KindBuilder farm("farm");
  farm.child("jmluang", "t.field", 1, 1).text("1000");
  farm.child("goal1t", "t.field", 1, 1).text("0");
  farm.child("gameover", "t.notice", 1, 1);
  farm.child("gameover2", "t.notice", 1, 1);
  farm.child("tutkasihpakan", "t.notice", 1, 1);
  farm.child("daymc", kinds::dayDial(level), 1, 1);
  const int ponds = level == 1 ? 1 : 3;
  for (int pond = 1; pond <= ponds; ++pond) {
    std::string s = kSuffixes[pond - 1];
    farm.child("jmlikan" + s, "t.field", 1, 1).text("0");
    farm.child("brtikan" + s, "t.field", 1, 1).text("0");
    farm.child("maxmc" + s, "t.notice", 1, 1).hidden();
    for (const char* base : kPopups) farm.child(std::string(base) + s, std::string("t.popup.") + base, 1, 1);
    farm.child("jualiikanmc" + s, "t.sale" + s, 1, 1);
    if (!withHolders) continue;
    farm.child("statlapar" + s, kinds::hungerHolder(level, pond), 1, 1);
    farm.child("statair" + s, kinds::waterHolder(level, pond), 1, 1);
    if (level > 1) farm.child("statsakit" + s, kinds::sicknessHolder(level, pond), 1, 1);
  }
  library_.add(farm.build());
  // A strict link, so a misspelt kind name throws here.
  library_.link(true);
  stage_ = std::make_unique<Stage>(library_, platform_.platform);
  stage_->launch("farm");
}

std::string LifeFarm::popup(const std::string& outer) const {
  // Inner names carry no pond suffix: "ikanmin_2" reads "ikanmin_2/ikanmin1/ikanmin2".
  std::string base = outer.substr(0, outer.find('_'));
  return text(outer + "/" + base + "1/" + base + "2");
}

void LifeFarm::rewind(std::string_view holder, int k) {
  Clip& h = at(holder);
  h.playFrom(h.frame() - k);
  // Reads the frame afresh, because the first move may land elsewhere than asked: 120 rewound by
  // 300 lands on 1 and goes on to 2, while 205 by 40 gives 165, then 166.
  h.playFrom(h.frame() + 1);
}

}  // namespace ff::testing
