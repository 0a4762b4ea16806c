// A stock gauge: four pictures of the feed or medicine in stock. Its poller reads the stock on
// the farm (its grand-parent) every two frames and sends the gauge to the matching picture.
#include "data/picture_names.hpp"
#include "data/stock_gauges.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

int pictureFor(double stock, const data::StockGauge& row) {
  if (stock > row.upper) return 4;
  if (stock > 0 && stock <= row.lower) return 2;
  if (stock > row.lower && stock <= row.upper) return 3;
  return 1;
}

void addGauge(KindLibrary& lib, const data::StockGauge& row) {
  const std::string poller = gaugeKind(row.instance) + ".poller";
  KindBuilder p(poller);
  p.frames(data::kPollerFrames);
  p.script(1, [row](Clip& c) {
    Clip& gauge = c.parent();
    gauge.stopAt(pictureFor(gauge.parent().child(row.stock).number(), row));
  });
  p.script(data::kPollerFrames, [](Clip& c) { c.playFrom(1); });
  lib.add(p.build());

  KindBuilder g(gaugeKind(row.instance));
  g.frames(data::kGaugePictures);
  g.look(Look{0, 0, static_cast<float>(data::kGaugeW), static_cast<float>(data::kGaugeH), pictures::kGauge, kGold,
              row.caption, 17});
  g.child("poller", poller, 1, data::kGaugePictures, 0, 0);
  lib.add(g.build());
}

}  // namespace

void registerStockGauges(KindLibrary& library) {
  for (const auto& row : data::kStockGauges) addGauge(library, row);
}

}  // namespace ff::farm
