// The farm screen of a level: it holds the level's fields, ponds, buttons and every clip that
// acts on them. Its one script, the set-up, hides what later actions reveal and connects the
// buttons; after that the screen only answers clicks.
#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/picture_names.hpp"
#include "data/pond_fields.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

using data::FarmLevel;
using data::PondLayout;

constexpr const char* kBackdropKind = "farm.backdrop";
constexpr const char* kSiteKind = "farm.pic.site";
constexpr const char* kClosedSiteKind = "farm.pic.site.closed";  // a plot the level never builds
constexpr const char* kBuiltKind = "farm.pic.built";
constexpr const char* kWaterKind = "farm.pic.water";
constexpr const char* kLowWaterKind = "farm.pic.lowwater";
constexpr const char* kMaxMarkerKind = "farm.pic.max";
constexpr const char* kStatusKind = "farm.pic.status";
constexpr const char* kFeedPanelKind = "farm.pic.feedpanel";
constexpr const char* kMedicinePanelKind = "farm.pic.medicinepanel";
constexpr const char* kDayKind = "farm.pic.day";
constexpr const char* kNightKind = "farm.pic.night";
constexpr const char* kFishStatusKind = "farm.pic.fishstatus";
constexpr const char* kMoneyLabelKind = "farm.pic.moneylabel";
constexpr const char* kCounterKind = "farm.field.counter";
// Indexed in step with the bag captions in registerPictures and with data::names::kFishPictures in
// placePond, so all three lists need the same length and order: index 0 is one bag, index 2 is
// three.
constexpr std::array<const char*, 3> kFishPictureKinds{"farm.pic.fish1", "farm.pic.fish2", "farm.pic.fish3"};

// A pond's water actions (each with the pond's suffix).
constexpr const char* kFirstFill = "isiair";
// The 2 belongs to the base name; the pond's own suffix is still added by pondName.
constexpr const char* kRefill = "isiair2";
constexpr const char* kDrain = "buangair";

constexpr const char* kBuildButtonKind = "farm.btn.build";
constexpr const char* kFillButtonKind = "farm.btn.fill";
constexpr const char* kDrainButtonKind = "farm.btn.drain";
constexpr const char* kBuyFishButtonKind = "farm.btn.buyfish";
constexpr const char* kSellButtonKind = "farm.btn.sell";
constexpr const char* kBuyFeedButtonKind = "farm.btn.buyfeed";
constexpr const char* kBuyMedicineButtonKind = "farm.btn.buymedicine";

// Each entry is both the base of the instance name and the key of the kind (see popUpKind). The
// order decides where placePondPopUps puts each counter, so moving an entry moves it on the
// screen.
constexpr std::array<const char*, 4> kPondPopUps{data::names::kFishBought, data::kFishDown, data::kWeightUp,
                                                 data::kWeightDown};
// Placed on every farm but the tutorial one. The tutorial paths of buildPond and fillPond return
// or branch off before they would ask for the first of these.
constexpr std::array<const char*, 5> kRefusalNotices{
    data::names::kShortOfMoneyNotice, data::names::kNoMoneyForFeedNotice, data::names::kNoMoneyForMedicineNotice,
    data::names::kFeedStoreFullNotice, data::names::kMedicineStoreFullNotice};
constexpr std::array<const char*, 8> kHints{
    data::names::kBuildHint,    data::names::kFillHint,    data::names::kSeedBagHint, data::names::kBuyFeedHint,
    data::names::kFeedSackHint, data::names::kFeedingHint, data::names::kSellHint,    data::names::kFishLoadHint};

// A look whose w x h box starts at the clip's origin.
Look boxAtOrigin(double w, double h, const char* picture, uint32_t colour, const char* caption = "", float font = 0) {
  // The two zeros are the box's offset from the clip's origin. A colour of 0 counts as none given,
  // and a font of 0 lets a text field take its size from the height of its box.
  return Look{0, 0, static_cast<float>(w), static_cast<float>(h), picture, colour, caption, font};
}

void registerPictures(KindLibrary& lib) {
  addLook(lib, kBackdropKind, boxAtOrigin(kStageWidth, kStageHeight, pictures::kBackground, kGrass));
  addLook(lib, kSiteKind, boxAtOrigin(data::kSiteW, data::kSiteH, pictures::kPondDry, kSoil));
  // The closed plot has the same box as the open one, so placePond can pick either kind without
  // changing the place.
  addLook(lib, kClosedSiteKind, boxAtOrigin(data::kSiteW, data::kSiteH, pictures::kPondClosed, kSoil));
  addLook(lib, kBuiltKind, boxAtOrigin(data::kSiteW, data::kSiteH, pictures::kPondBuilt, kSoil));
  // The pond pictures share the site's box, so hiding one state and showing another changes the
  // pond without shifting it.
  addLook(lib, kWaterKind, boxAtOrigin(data::kSiteW, data::kSiteH, pictures::kPondWater, kWaterBlue));
  addLook(lib, kLowWaterKind,
          boxAtOrigin(data::kSiteW, data::kSiteH, pictures::kPondWaterLow, kWaterBlue, "Water let out"));
  const std::array<const char*, 3> bags{"1 bag of fish", "2 bags of fish", "3 bags of fish"};
  for (size_t i = 0; i < kFishPictureKinds.size(); ++i)
    addLook(lib, kFishPictureKinds[i],
            boxAtOrigin(data::kSiteW, data::kSiteH, pictures::kPondFish, kWaterBlue, bags[i]));
  addLook(lib, kMaxMarkerKind,
          boxAtOrigin(data::kTopWeightMarkerW, data::kTopWeightMarkerH, pictures::kMarker, kGold, "Max weight", 14));
  // The bar splits the caption into two rows. kReadoutAfter sets them against the right edge,
  // which leaves the left of the panel to the count and weight fields that placePond lays over it.
  addLook(lib, kStatusKind,
          boxAtOrigin(data::kStatusW, data::kStatusH, pictures::kReadoutAfter, kCream, "Fish|g each", 18));
  addLook(lib, kFeedPanelKind,
          boxAtOrigin(data::kStockPanelW, data::kStockPanelH, pictures::kPanel, kCream, "In store", 18));
  addLook(lib, kMedicinePanelKind,
          boxAtOrigin(data::kStockPanelW, data::kStockPanelH, pictures::kPanel, kCream, "In store", 18));
  addLook(lib, kDayKind, boxAtOrigin(data::kDayBadgeW, data::kDayBadgeH, pictures::kSkyDay, 0));
  addLook(lib, kNightKind, boxAtOrigin(data::kDayBadgeW, data::kDayBadgeH, pictures::kSkyNight, 0));
  addLook(lib, kFishStatusKind, boxAtOrigin(data::kDayBadgeW, data::kDayBadgeH, pictures::kFish, kWaterBlue));
  addLook(lib, kMoneyLabelKind,
          boxAtOrigin(data::kMoneyLabelW, data::kMoneyLabelH, pictures::kCoin, kGold, "Money", 14));
  // Serves the cycle counters as well as the goal flags. The "0" is only the kind's own text: each
  // placement below sets its start text and hides the field, which then just holds a value.
  addTextFieldKind(lib, kCounterKind,
                   boxAtOrigin(data::kCounterFieldW, data::kCounterFieldH, pictures::kText, kInk, "", 16), "0");

  // One kind of button serves all ponds. Which pond a button acts on comes from its instance name
  // and from the handler that setUp gives it, not from its kind.
  addButton(lib, kBuildButtonKind, "Build pond");
  addButton(lib, kFillButtonKind, "Fill");
  addButton(lib, kDrainButtonKind, "Drain");
  addButton(lib, kBuyFishButtonKind, "Buy fish");
  addButton(lib, kSellButtonKind, "Sell fish");
  addButton(lib, kBuyFeedButtonKind, "Buy feed");
  addButton(lib, kBuyMedicineButtonKind, "Buy medicine");
}

// --- what the buttons do -------------------------------------------------------------------

// Levels 2 to 6 test the money; the tutorial farm builds whatever the money.
void buildPond(Clip& farm, const FarmLevel& row, int pond) {
  const PondLayout& names = data::pondLayout(pond);
  // Money equal to kBuildNeeds is enough. It is only tested here, not taken. The tutorial test has
  // to stay in this condition, because the tutorial farm does not place the short-of-money notice
  // that the other branch plays.
  if (row.tutorial || farm.child(data::kMoney).number() >= data::kBuildNeeds)
    farm.child(names.buildClip).play();
  else
    farm.child(data::names::kShortOfMoneyNotice).play();
}

// The fill button: a first fill for a pond without fish, a refill for a stocked one.
void fillPond(Clip& farm, const FarmLevel& row, int pond) {
  // The tutorial farm uses the names without a suffix and asks for neither money nor fish. It must
  // return here, since it has no refill clip and no stocked fill picture to play.
  if (row.tutorial) {
    farm.child(kFirstFill).play();
    farm.child(data::names::kEmptyPondFill).play();
    return;
  }
  const double fish = farm.child(pondName(data::kFishCount, pond)).number();
  const double money = farm.child(data::kMoney).number();
  // On a farm with quickFirstWater, pond 1 skips frame 1 of its water action. This holds for a
  // refill as much as for a first fill, since both go through start; the other ponds play from
  // where they stand.
  const bool quick = row.quickFirstWater && pond == 1;
  auto start = [quick](Clip& action) {
    if (quick)
      action.playFrom(2);
    else
      action.play();
  };
  // Both branches ask for the same money, so the last one is reached only when money is short,
  // whatever the fish count. With 0 fish and exactly kFillNeeds the first fill starts; with 5 fish
  // and the same money the refill does.
  if (fish <= 0 && money >= data::kFillNeeds) {
    start(farm.child(pondName(kFirstFill, pond)));
    farm.child(pondName(data::names::kEmptyPondFill, pond)).play();
  } else if (fish > 0 && money >= data::kFillNeeds) {
    // The action and its picture are separate clips and have to be started together; only the
    // action gets the quick start.
    start(farm.child(pondName(kRefill, pond)));
    farm.child(pondName(data::names::kStockedPondFill, pond)).play();
  } else {
    farm.child(data::names::kShortOfMoneyNotice).play();
  }
}

// The drain button lets the pond's water out.
void drainPond(Clip& farm, int pond) { farm.child(pondName(kDrain, pond)).play(); }

void connect(Clip& farm, const std::string& button, std::function<void(Clip&)> handler) {
  Clip* screen = &farm;  // the buttons go with their farm screen
  // The closure owns the moved handler and outlives setUp, so a handler must capture its values by
  // copy. A reference to the loop's pond would dangle by the first click.
  farm.child(button).onClick([screen, handler = std::move(handler)] { handler(*screen); });
}

// The set-up: the farm screen's only script.
void setUp(Clip& farm, const FarmLevel& row) {
  // Runs over every plot, buildable or not, because placePond and placePondButtons create the same
  // children for all of them. A name added to the list below has to be placed on each farm, the
  // tutorial one included.
  for (int pond = 1; pond <= row.ponds; ++pond) {
    const PondLayout& names = data::pondLayout(pond);
    farm.child(names.builtPicture).setVisible(false);
    for (const char* base : {data::names::kPondWater, data::names::kFillButton, data::names::kDrainButton,
                             data::names::kStatusPanel, data::kFishCount, data::kFishWeight,
                             data::names::kBuyFishButton, data::names::kSellFishButton, data::names::kFishPictures[0],
                             data::names::kFishPictures[1], data::names::kFishPictures[2], data::kTopWeightMarker})
      farm.child(pondName(base, pond)).setVisible(false);
    // The low water picture is placed only outside the tutorial, so this needs the same test as
    // placePond.
    if (!row.tutorial) farm.child(pondName(data::names::kPondLowWater, pond)).setVisible(false);
  }
  for (const char* name : {data::names::kMedicineStock, data::names::kFeedStock, data::names::kMedicinePanel,
                           data::names::kFeedPanel, data::names::kBuyMedicineButton, data::names::kBuyFeedButton})
    farm.child(name).setVisible(false);
  // Plots past the buildable ones lose their build button. With 3 ponds and 2 buildable only pond
  // 3 is touched; with both equal the loop does not run.
  for (int pond = row.buildable + 1; pond <= row.ponds; ++pond)
    farm.child(data::pondLayout(pond).buildButton).setVisible(false);

  // Connect the buttons.
  const FarmLevel* r = &row;
  // Hidden buttons are connected as well, so an action that reveals one later has nothing to set
  // up. The handlers keep r after this function returns, which is why it must point at a row that
  // stays alive.
  for (int pond = 1; pond <= row.ponds; ++pond) {
    const PondLayout& names = data::pondLayout(pond);
    connect(farm, names.buildButton, [r, pond](Clip& f) { buildPond(f, *r, pond); });
    connect(farm, pondName(data::names::kFillButton, pond), [r, pond](Clip& f) { fillPond(f, *r, pond); });
    // The tutorial farm does have a drain button, hidden above, but no drain clip for it to play,
    // so it stays unconnected.
    if (!row.tutorial)
      connect(farm, pondName(data::names::kDrainButton, pond), [pond](Clip& f) { drainPond(f, pond); });
    connect(farm, pondName(data::names::kBuyFishButton, pond),
            [pond](Clip& f) { f.child(pondName(data::names::kFishTruckDialog, pond)).play(); });
    connect(farm, pondName(data::names::kSellFishButton, pond),
            [pond](Clip& f) { f.child(pondName(data::names::kFishSaleDialog, pond)).play(); });
  }
  // Feed and medicine are bought for the whole farm, so each has one dialog whose name takes no
  // pond, outside the loop.
  connect(farm, data::names::kBuyFeedButton, [](Clip& f) { f.child(data::names::kFeedTruckDialog).play(); });
  connect(farm, data::names::kBuyMedicineButton, [](Clip& f) { f.child(data::names::kMedicineTruckDialog).play(); });
}

// --- the children -------------------------------------------------------------------------

void placeField(KindBuilder& b, const std::string& name, const char* kind, data::FarmPos at, const char* text) {
  // The text given here is the start value of this one instance; the kind, shared by several
  // fields, keeps its own.
  b.child(name, kind, 1, 1, at.x, at.y).text(text);
}

// Children added later lie over earlier ones, so the order of the calls is the stacking order. The
// pond's buttons and pop-ups are left to their own functions, which run after the farm's tools and
// panels are placed.
void placePond(KindBuilder& b, const FarmLevel& row, int pond) {
  const int level = row.level;
  const PondLayout& p = data::pondLayout(pond);
  // Stands for "not the tutorial" and switches on refill, drain, low water and sickness. The
  // number of ponds comes from row.ponds, not from this flag.
  const bool threePonds = !row.tutorial;
  auto name = [pond](const char* base) { return pondName(base, pond); };
  const data::FarmPos site = p.site;

  // Pictures, lowest first.
  b.child("", pond > row.buildable ? kClosedSiteKind : kSiteKind, 1, 1, site.x, site.y);
  // Every plot gets the built picture, a closed one too, because setUp hides it on all plots by
  // name.
  b.child(p.builtPicture, kBuiltKind, 1, 1, site.x, site.y);
  b.child(name(data::names::kEmptyPondFill), emptyFillPictureKind(pond), 1, 1, site.x, site.y);
  if (threePonds) b.child(name(data::names::kStockedPondFill), stockedFillPictureKind(pond), 1, 1, site.x, site.y);
  b.child(name(data::names::kPondWater), kWaterKind, 1, 1, site.x, site.y);
  // The loop is bounded by the list of names but also indexes the list of kinds, so a fourth name
  // without a fourth kind would read past the end.
  for (size_t i = 0; i < data::names::kFishPictures.size(); ++i)
    b.child(name(data::names::kFishPictures[i]), kFishPictureKinds[i], 1, 1, site.x, site.y);
  if (threePonds) b.child(name(data::names::kPondLowWater), kLowWaterKind, 1, 1, site.x, site.y);
  // Added after the water and fish pictures so that they do not cover it. Its place is an offset
  // from the site, so it follows a plot that is moved in the layout.
  b.child(name(data::kTopWeightMarker), kMaxMarkerKind, 1, 1, site.x + data::kTopWeightMarkerAt.x,
          site.y + data::kTopWeightMarkerAt.y);

  // Building and water.
  b.child(p.buildClip, buildClipKind(level, pond), 1, 1, site.x + data::kBuildClipAt.x, site.y + data::kBuildClipAt.y);
  // The kind is made for one level and one pond, while the instance name carries only the pond.
  // The click handlers can therefore find the clip by the same name on any level.
  b.child(name(kFirstFill), firstFillKind(level, pond), 1, 1, site.x + data::kWaterClipAt.x,
          site.y + data::kWaterClipAt.y);
  if (threePonds) {
    b.child(name(kRefill), refillKind(level, pond), 1, 1, site.x + data::kWaterClipAt.x, site.y + data::kWaterClipAt.y);
    b.child(name(kDrain), drainKind(level, pond), 1, 1, site.x + data::kWaterClipAt.x, site.y + data::kWaterClipAt.y);
  }

  // Schedule holders.
  b.child(name(data::names::kHungerStatus), kinds::hungerHolder(level, pond), 1, 1, p.holders.x, p.holders.y);
  // The holders stand in a row from p.holders: hunger at no step, water at one, sickness at two.
  b.child(name(data::names::kWaterStatus), kinds::waterHolder(level, pond), 1, 1, p.holders.x + p.holderStep.x,
          p.holders.y + p.holderStep.y);
  if (threePonds)
    b.child(name(data::names::kSicknessStatus), kinds::sicknessHolder(level, pond), 1, 1,
            p.holders.x + 2 * p.holderStep.x, p.holders.y + 2 * p.holderStep.y);

  // Status panel.
  b.child(name(data::names::kStatusPanel), kStatusKind, 1, 1, p.status.x, p.status.y);
  // The fields come after the status panel, so that its solid card does not cover the figures, and
  // take their place from it, so that they move along with it.
  placeField(b, name(data::kFishCount), kSmallFieldKind,
             {p.status.x + data::kFishCountAt.x, p.status.y + data::kFishCountAt.y}, data::kStartFishCount);
  placeField(b, name(data::kFishWeight), kSmallFieldKind,
             {p.status.x + data::kFishWeightAt.x, p.status.y + data::kFishWeightAt.y}, data::kStartWeight);

  // These fields store numbers rather than show them, so they can all lie on one spot. They are
  // hidden where they are placed, so setUp does not need to know that some farms lack them.
  if (row.cycleCounters)
    for (const char* counter : {data::names::kSaleCounter, data::names::kFeedingsCounter, data::names::kDosesCounter,
                                data::names::kFillsCounter})
      b.child(data::cycleCounter(counter, pond), kCounterKind, 1, 1, p.status.x, p.status.y)
          .text(data::kStartCounter)
          .hidden();
}

// Kept apart from placePond so that buildFarmScreen can add the buttons of all ponds after the
// tools.
void placePondButtons(KindBuilder& b, int pond) {
  const PondLayout& p = data::pondLayout(pond);
  auto name = [pond](const char* base) { return pondName(base, pond); };
  // The build button's name comes from the layout, as the build clip's does; the other four are a
  // base name plus the pond's suffix. setUp has to look each one up the same way.
  b.child(p.buildButton, kBuildButtonKind, 1, 1, p.buildHome.x, p.buildHome.y);
  b.child(name(data::names::kFillButton), kFillButtonKind, 1, 1, p.fillButton.x, p.fillButton.y);
  b.child(name(data::names::kDrainButton), kDrainButtonKind, 1, 1, p.drainButton.x, p.drainButton.y);
  b.child(name(data::names::kBuyFishButton), kBuyFishButtonKind, 1, 1, p.buyFishHome.x, p.buyFishHome.y);
  b.child(name(data::names::kSellFishButton), kSellButtonKind, 1, 1, p.sellHome.x, p.sellHome.y);
}

void placePondPopUps(KindBuilder& b, int pond) {
  const PondLayout& p = data::pondLayout(pond);
  // Fills a grid two wide: the remainder gives the column and the whole division the row. Index 3
  // lands one step right and one step down, index 2 at the left of the second row.
  for (size_t i = 0; i < kPondPopUps.size(); ++i)
    b.child(pondName(kPondPopUps[i], pond), popUpKind(kPondPopUps[i]), 1, 1,
            p.popUps.x + static_cast<double>(i % 2) * data::kPopUpDx,
            p.popUps.y + static_cast<double>(i / 2) * data::kPopUpDy);
}

// Puts together one level's screen. The instance names given here are the ones that setUp and the
// click handlers ask for, so a renamed child must be renamed there too.
ClipKind buildFarmScreen(const FarmLevel& row) {
  const int level = row.level;
  const bool threePonds = !row.tutorial;
  KindBuilder b(kinds::farmScreen(level));
  // The screen has no picture itself. The backdrop is its first child, so everything else lies
  // over it.
  b.look(Look{});
  b.child("", kBackdropKind, 1, 1, 0, 0);

  for (int pond = 1; pond <= row.ponds; ++pond) placePond(b, row, pond);

  // The day dial and the day and night pictures.
  b.child(data::names::kDayDial, kinds::dayDial(level), 1, 1, data::kDayDialPlace.x, data::kDayDialPlace.y);
  // Both badges are placed and left visible; GameLook::opacity fades the one that does not match
  // the time.
  b.child(data::names::kDayBadge, kDayKind, 1, 1, data::kDayPlace.x, data::kDayPlace.y);
  b.child(data::names::kNightBadge, kNightKind, 1, 1, data::kNightPlace.x, data::kNightPlace.y);
  if (row.tutorial) b.child("statikan", kFishStatusKind, 1, 1, data::kFishStatusPlace.x, data::kFishStatusPlace.y);

  // Money and stock.
  b.child("", kMoneyLabelKind, 1, 1, data::kMoneyPlace.x + data::kMoneyLabelAt.x,
          data::kMoneyPlace.y + data::kMoneyLabelAt.y);
  // The start money is text, but buildPond and fillPond read the field as a number, so the row
  // must hold plain digits.
  placeField(b, data::kMoney, kFieldKind, data::kMoneyPlace, row.money);
  // Panels first, then gauges and figures: panel draws a solid card that would hide whatever was
  // added before it.
  b.child(data::names::kFeedPanel, kFeedPanelKind, 1, 1, data::kFeedPanelPlace.x, data::kFeedPanelPlace.y);
  b.child(data::names::kMedicinePanel, kMedicinePanelKind, 1, 1, data::kMedicinePanelPlace.x,
          data::kMedicinePanelPlace.y);
  b.child(data::names::kFeedGauge, gaugeKind(data::names::kFeedGauge), 1, 1, data::kFeedGaugePlace.x,
          data::kFeedGaugePlace.y);
  b.child(data::names::kMedicineGauge, gaugeKind(data::names::kMedicineGauge), 1, 1, data::kMedicineGaugePlace.x,
          data::kMedicineGaugePlace.y);
  placeField(b, data::names::kFeedStock, kFieldKind, data::kFeedStockPlace, data::kStartStock);
  placeField(b, data::names::kMedicineStock, kFieldKind, data::kMedicineStockPlace, data::kStartStock);

  // Pond tools, under the buttons so that the buttons stay pressable over the ponds.
  b.child(data::names::kFeedingTool, feedingToolKind(level), 1, 1, data::kFeedingToolPlace.x,
          data::kFeedingToolPlace.y);
  if (threePonds)
    b.child(data::names::kMedicineTool, medicineToolKind(level), 1, 1, data::kMedicineToolPlace.x,
            data::kMedicineToolPlace.y);

  // Buttons.
  for (int pond = 1; pond <= row.ponds; ++pond) placePondButtons(b, pond);
  // The medicine button is placed on the tutorial farm as well, since setUp hides and connects it
  // without asking which farm it is.
  b.child(data::names::kBuyFeedButton, kBuyFeedButtonKind, 1, 1, data::kBuyFeedHome.x, data::kBuyFeedHome.y);
  b.child(data::names::kBuyMedicineButton, kBuyMedicineButtonKind, 1, 1, data::kBuyMedicineHome.x,
          data::kBuyMedicineHome.y);

  // Pop-up counters.
  struct FarmPopUp {
    // Gives both the instance name and, through popUpKind, the kind, so each name listed below
    // also needs a kind registered under it.
    const char* name;
    data::FarmPos place;
  };
  for (const FarmPopUp& p : {FarmPopUp{data::names::kMoneyDown, data::kMoneySpentPlace},
                             FarmPopUp{data::names::kMoneyUp, data::kMoneyEarnedPlace},
                             FarmPopUp{data::names::kFeedBought, data::kFeedBoughtPlace},
                             FarmPopUp{data::names::kFeedUsed, data::kFeedUsedPlace},
                             FarmPopUp{data::names::kMedicineBought, data::kMedicineBoughtPlace},
                             FarmPopUp{data::names::kMedicineUsed, data::kMedicineUsedPlace}})
    b.child(p.name, popUpKind(p.name), 1, 1, p.place.x, p.place.y);
  for (int pond = 1; pond <= row.ponds; ++pond) placePondPopUps(b, pond);

  // Goals.
  if (row.cycleCounters) {
    // Each goal has a hidden field for its flag and a clip of its own on the same spot. All of it
    // goes with row.cycleCounters, like the counters in placePond.
    b.child(data::names::kFirstGoalText, kCounterKind, 1, 1, data::kFirstGoalPlace.x, data::kFirstGoalPlace.y)
        .text(data::kStartGoalFlag)
        .hidden();
    b.child(data::names::kSecondGoalText, kCounterKind, 1, 1, data::kSecondGoalPlace.x, data::kSecondGoalPlace.y)
        .text(data::kStartGoalFlag)
        .hidden();
    b.child(data::names::kFirstGoal, kinds::goal1(level), 1, 1, data::kFirstGoalPlace.x, data::kFirstGoalPlace.y);
    b.child(data::names::kSecondGoal, kinds::goal2(level), 1, 1, data::kSecondGoalPlace.x, data::kSecondGoalPlace.y);
    b.child("goalwatcher", kinds::goalWatcher(level), 1, 1, 0, 0);
  }

  // Market dialogs, each at the farm's origin.
  b.child(data::names::kFeedTruckDialog, kinds::feedTruck(level), 1, 1, 0, 0);
  b.child(data::names::kMedicineTruckDialog, kinds::medicineTruck(level), 1, 1, 0, 0);
  // Each pond has its own purchase and sale dialog, so the clip that a button plays already knows
  // its pond by its kind. They come after the buttons and so open over them.
  for (int pond = 1; pond <= row.ponds; ++pond) {
    b.child(pondName(data::names::kFishTruckDialog, pond), kinds::fishTruck(level, pond), 1, 1, 0, 0);
    b.child(pondName(data::names::kFishSaleDialog, pond), kinds::fishSale(level, pond), 1, 1, 0, 0);
  }

  // Notices, then the hints of the tutorial farm, then the result panels on top.
  const data::FarmPos n = data::kNoticeSpot;
  // All notices share one spot, so of two shown at once the one added later covers the other.
  if (threePonds)
    for (const char* notice : kRefusalNotices) b.child(notice, noticeKind(notice), 1, 1, n.x, n.y);
  b.child(data::names::kMoneyGoneNotice, noticeKind(data::names::kMoneyGoneNotice), 1, 1, n.x, n.y);
  // Only a farm with a day limit gets this notice, so code that plays it has to keep to the same
  // condition.
  if (row.dayLimit) b.child(data::names::kGoalMissedNotice, noticeKind(data::names::kGoalMissedNotice), 1, 1, n.x, n.y);
  if (row.tutorial)
    for (const char* hint : kHints) b.child(hint, hintKind(hint), 1, 1, data::kHintSpot.x, data::kHintSpot.y);
  b.child(data::names::kResult, kinds::resultPanel(level), 1, 1, data::kResultPanel.x, data::kResultPanel.y);
  // Lies on the same spot as the level's result and is added after it, so it covers that panel
  // when both are shown.
  if (row.cycleCounters)
    b.child(data::names::kFinalResult, kinds::finalResult(level), 1, 1, data::kResultPanel.x, data::kResultPanel.y);

  // The script keeps the address of the row, not a copy, and runs long after this function has
  // returned.
  b.script(1, [r = &row](Clip& c) { setUp(c, *r); });
  return b.build();
}

}  // namespace

void registerFarmScreens(KindLibrary& library) {
  registerPictures(library);
  // The rows are taken by reference on purpose: each screen's script and click handlers hold a
  // pointer into this table, and a copy made by the loop would be gone after its pass.
  for (const FarmLevel& row : data::kFarmLevelRows) library.add(buildFarmScreen(row));
}

}  // namespace ff::farm
