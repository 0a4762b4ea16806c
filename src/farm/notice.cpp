// A notice of the farm screen: hidden on frame 1; played, it shows on frame 2 and waits for its
// OK button; OK plays it on to frame 3, which does its closing work and hides it again. Played
// while it waits, it closes just as if OK had been pressed.
#include "data/farm_layout.hpp"
#include "data/farm_notices.hpp"
#include "data/instance_names.hpp"
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

void addNotice(KindLibrary& lib, const data::FarmNotice& row) {
  KindBuilder b(noticeKind(row.instance));
  b.frames(data::kNoticeFrames);
  b.look(Look{0, 0, static_cast<float>(data::kNoticeW), static_cast<float>(data::kNoticeH), pictures::kNotice, kCream,
              row.words, 20});
  b.child(data::names::kOkButton, kOkButtonKind, 1, data::kNoticeFrames, data::kNoticeOkX, data::kNoticeOkY);
  b.stopsOn(1, [](Clip& c) { c.setVisible(false); });
  b.stopsOn(data::kNoticeShows, [](Clip& c) {
    c.setVisible(true);
    Clip* notice = &c;
    c.child(data::names::kOkButton).onClick([notice] { notice->play(); });  // on to its closing frame
  });
  switch (row.close) {
    case data::NoticeClose::Plain: break;
    case data::NoticeClose::PlayDialog:
      b.script(data::kNoticeCloses, [dialog = row.dialog](Clip& c) { c.parent().child(dialog).play(); });
      break;
    case data::NoticeClose::LeaveLevel:
      b.script(data::kNoticeCloses, [](Clip& c) { c.root().playFrom(data::kStepRoute); });
      break;
  }
  b.script(data::kNoticeCloses, [](Clip& c) { c.stopAt(1); });
  lib.add(b.build());
}

}  // namespace

void registerNotices(KindLibrary& library) {
  for (const auto& row : data::kFarmNotices) addNotice(library, row);
}

}  // namespace ff::farm
